#include "shapes/surfaces/pms_patch.h"

#include <cmath>
#include <string>

#include "shapes/curves/find_interval.h"
#include "shapes/surfaces/grid_kernel.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// s^k and its first two derivatives for k = 0..d.
struct powers {
    float p[4] = {1, 0, 0, 0};
    float d1[4] = {0, 0, 0, 0};
    float d2[4] = {0, 0, 0, 0};
};

// Each entry is built from the lower powers: d = 3, s = 2 gives p = 1, 2, 4, 8, d1 = 0, 1, 4, 12
// and d2 = 0, 0, 2, 12. Entries above d keep their zeros, which PowerColumns relies on when it
// copies all four.
inline powers Powers(int d, float s) {
    powers w;
    for (int k = 1; k <= d; ++k) {
        w.p[k] = w.p[k - 1] * s;
        w.d1[k] = static_cast<float>(k) * w.p[k - 1];
        if (k >= 2) w.d2[k] = static_cast<float>(k * (k - 1)) * w.p[k - 2];
    }
    return w;
}

// The patch collapsed along t: per coordinate the coefficients c_k = sum_l a_kl t^l of s^k,
// and the same with the t-derivatives of t^l.
struct rowCoefs {
    float c[3][4];
    float cv[3][4];
    float cvv[3][4];
};

inline void Collapse(const pmsurfData& s, int i, int j, int d, const powers& t, bool second,
                     rowCoefs& r) {
    // Patches are stored with i running fastest: with M = 3, patch (1, 2) starts at 16 (1 + 2 * 3)
    // = 112.
    const std::size_t base = 16 * (static_cast<std::size_t>(i) +
                                   static_cast<std::size_t>(j) * static_cast<std::size_t>(s.M));
    const float* coords[3] = {s.X + base, s.Y + base, s.Z + base};
    for (int q = 0; q < 3; ++q) {
        const float* a = coords[q];
        for (int k = 0; k <= d; ++k) {
            float c = 0, cv = 0, cvv = 0;
            for (int l = 0; l <= d; ++l) {
                c += a[4 * l + k] * t.p[l];
                cv += a[4 * l + k] * t.d1[l];
                // Without second the cvv entries come out as 0, so they must not be taken for real
                // second derivatives.
                if (second) cvv += a[4 * l + k] * t.d2[l];
            }
            r.c[q][k] = c;
            r.cv[q][k] = cv;
            r.cvv[q][k] = cvv;
        }
    }
}

// The choice of c picks the t-derivative and the choice of w the s-derivative, so one collapsed
// patch serves all the partials.
inline vector3 Combine(int d, const float (&c)[3][4], const float* w) {
    float x = 0, y = 0, z = 0;
    for (int k = 0; k <= d; ++k) {
        x += c[0][k] * w[k];
        y += c[1][k] * w[k];
        z += c[2][k] * w[k];
    }
    return {x, y, z};
}

// The remembered-segment walk of the grid: the segment FindInterval gives for x among T[0..n],
// clamped as LocatePatch clamps (left of T[0] segment 0, from T[n] on the last segment).
inline int Walk(int n, const float* T, float& x, int seg) {
    // The clamped value is written back through x, because the caller subtracts the break point
    // from it. The loops below go both ways from the previous seg, since a grid may run with
    // falling parameters.
    if (x < T[0]) {
        x = T[0];
        return 0;
    }
    // The last break point belongs to the last segment: with T = 0, 1, 3 and x = 3 the result is
    // segment 1 and local parameter 2, its far edge.
    if (x >= T[n]) {
        x = T[n];
        return n - 1;
    }
    while (seg + 1 < n && x >= T[seg + 1]) ++seg;
    while (seg > 0 && x < T[seg]) --seg;
    return seg;
}

int Locate(int n, const float* T, float& x, const char* name, const char* variable) {
    int last = 0;
    const int i = FindInterval(n, T, x, last);
    if (i == -2) {
        if (name)
            SetStatusMessage(std::string(variable) + " was to left of interval in " + name + "!");
        x = T[0];
        return 0;
    }
    if (i == -1) {
        if (name && std::fabs(x - T[n]) >= 1e-6f)
            SetStatusMessage(std::string(variable) + " was to right of interval in " + name + "!");
        x = T[n];
        return n - 1;
    }
    return i;
}

}  // namespace

int PmsurfDegree(int ctyp) {
    if (ctyp == 1 || ctyp == 2 || ctyp == 3) return ctyp;
    if (ctyp == 4 || ctyp == 6) return 3;
    return 0;
}

patchSpot LocatePatch(const pmsurfData& s, float u, float v, const char* name) {
    patchSpot at;
    at.i = Locate(s.M, s.TU, u, name, "u");
    at.j = Locate(s.N, s.TV, v, name, "v");
    // Uses u as clamped by Locate, so s stays within the segment.
    at.s = u - s.TU[at.i];
    at.t = v - s.TV[at.j];
    return at;
}

void PatchDerivs(const pmsurfData& s, const patchSpot& at, int order, vector3* out) {
    // An unknown ctyp gives degree 0: the value is then the patch's constant term alone and the
    // partials are 0.
    const int d = PmsurfDegree(s.ctyp);
    const powers ps = Powers(d, at.s), pt = Powers(d, at.t);
    rowCoefs r;
    Collapse(s, at.i, at.j, d, pt, order >= 2, r);
    out[0] = Combine(d, r.c, ps.p);
    if (order < 1) return;
    out[1] = Combine(d, r.c, ps.d1);
    out[2] = Combine(d, r.cv, ps.p);
    if (order < 2) return;
    out[3] = Combine(d, r.c, ps.d2);
    out[4] = Combine(d, r.cv, ps.d1);
    out[5] = Combine(d, r.cvv, ps.p);
}

namespace {

// The powers of the local parameter and their derivatives at the grid columns from a (or the
// cell centres from a + step / 2), the parameter a running float sum of the step; runs by
// break-point segment.
void PowerColumns(int d, int n, const float* T, float a, float b, int count, bool centres,
                  grid::columns& out) {
    // Negative when b < a, and the columns then run backwards. From 0 to 1 with count 4 the points
    // are 0, 0.25, 0.5, 0.75, 1 and the centres 0.125, 0.375, 0.625, 0.875.
    const float step = (b - a) / static_cast<float>(count);
    const int columns = centres ? count : count + 1;
    float u = centres ? a + step / 2 : a;
    out.count = columns;
    out.runs = 0;
    int seg = 0;
    for (int i = 0; i < columns; ++i, u += step) {
        // Walk clamps its argument, so it gets a copy; clamping u itself would shift the columns
        // that follow.
        float x = u;
        seg = Walk(n, T, x, seg);
        // Columns must come in order for the runs to join up: segments 0, 0, 1, 1 give two runs
        // with runStart 0, 2, 4.
        out.Key(i, seg);
        const powers p = Powers(d, x - T[seg]);
        for (int k = 0; k < grid::kMaxTerms; ++k) {
            out.n0[k][i] = p.p[k];
            out.n1[k][i] = p.d1[k];
        }
    }
}

template <int D>
TARN_GRID_INLINE void PatchRowsBody(const pmsurfData& s, float v0, float v1, int vres, float sign,
                                    grid::gridScratch& w, point3* points, vector3* vertexNormals,
                                    vector3* facetNormals) {
    const float dv = (v1 - v0) / static_cast<float>(vres);
    grid::rowBuffers& buffers = w.row;
    for (int pass = 0; pass < 2; ++pass) {
        const grid::columns& cols = pass == 0 ? w.points : w.centres;
        const int rows = pass == 0 ? vres + 1 : vres;
        float v = pass == 0 ? v0 : v0 + dv / 2;
        int j = 0;
        for (int row = 0; row < rows; ++row, v += dv) {
            float vc = v;
            j = Walk(s.N, s.TV, vc, j);
            const powers pt = Powers(D, vc - s.TV[j]);
            for (int k = 0; k < cols.runs; ++k) {
                rowCoefs r;
                Collapse(s, cols.runKey[k], j, D, pt, false, r);
                grid::hcoef C[D + 1], CV[D + 1];
                for (int q = 0; q <= D; ++q) {
                    C[q] = {r.c[0][q], r.c[1][q], r.c[2][q], 1};
                    CV[q] = {r.cv[0][q], r.cv[1][q], r.cv[2][q], 0};
                }
                if (pass == 0)
                    grid::RunValues<D, false, true>(C, CV, cols, cols.runStart[k],
                                                    cols.runStart[k + 1], buffers);
                else
                    grid::RunValues<D, false, false>(C, CV, cols, cols.runStart[k],
                                                     cols.runStart[k + 1], buffers);
            }
            const std::size_t at = static_cast<std::size_t>(row) * cols.count;
            if (pass == 0)
                grid::FinishRow<false>(buffers, cols.count, sign, points + at, vertexNormals + at);
            else
                grid::FinishRow<false>(buffers, cols.count, sign, nullptr, facetNormals + at);
        }
    }
}

// The row loop compiled for each instruction set, and the one GridRowIsa names.
template <int D>
void PatchRowsBaseline(const pmsurfData& s, float v0, float v1, int vres, float sign,
                       grid::gridScratch& w, point3* points, vector3* vertexNormals,
                       vector3* facetNormals) {
    PatchRowsBody<D>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
}

template <int D>
TARN_GRID_AVX2 void PatchRowsAvx2(const pmsurfData& s, float v0, float v1, int vres, float sign,
                                  grid::gridScratch& w, point3* points, vector3* vertexNormals,
                                  vector3* facetNormals) {
    PatchRowsBody<D>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
}

template <int D>
void PatchRows(const pmsurfData& s, float v0, float v1, int vres, float sign, grid::gridScratch& w,
               point3* points, vector3* vertexNormals, vector3* facetNormals) {
    if (w.isa == grid::gridIsa::avx2)
        PatchRowsAvx2<D>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
    else
        PatchRowsBaseline<D>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
}

}  // namespace

void PmsurfGrid(const pmsurfData& s, float u0, float u1, float v0, float v1, int ures, int vres,
                point3* points, vector3* vertexNormals, vector3* facetNormals, grid::gridIsa isa) {
    const int d = PmsurfDegree(s.ctyp);
    if (d == 0 || ures < 1 || vres < 1 || ures + 1 > grid::kMaxColumns) return;
    grid::gridScratch w(ures + 1);
    if (grid::GridIsaSupported(isa)) w.isa = isa;
    PowerColumns(d, s.M, s.TU, u0, u1, ures, false, w.points);
    PowerColumns(d, s.M, s.TU, u0, u1, ures, true, w.centres);
    const float sign = u1 < u0 ? -1.0f : 1.0f;
    if (d == 1)
        PatchRows<1>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
    else if (d == 2)
        PatchRows<2>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
    else
        PatchRows<3>(s, v0, v1, vres, sign, w, points, vertexNormals, facetNormals);
}

}  // namespace tarn
