#include "shapes/surfaces/pms_patch.h"

#include <cmath>
#include <string>

#include "shapes/curves/find_interval.h"
#include "shapes/surfaces/psf_body.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// s^k and its first two derivatives for k = 0..d.
struct powers {
    float p[4] = {1, 0, 0, 0};
    float d1[4] = {0, 0, 0, 0};
    float d2[4] = {0, 0, 0, 0};
};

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
                if (second) cvv += a[4 * l + k] * t.d2[l];
            }
            r.c[q][k] = c;
            r.cv[q][k] = cv;
            r.cvv[q][k] = cvv;
        }
    }
}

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
    if (x < T[0]) {
        x = T[0];
        return 0;
    }
    if (x >= T[n]) {
        x = T[n];
        return n - 1;
    }
    while (seg + 1 < n && x >= T[seg + 1]) ++seg;
    while (seg > 0 && x < T[seg]) --seg;
    return seg;
}

int Locate(int n, const float* T, float& x, const char* name, const char* variable) {
    lastInterval = 0;
    const int i = FindInterval(n, T, x);
    if (i == -2) {
        if (name) SetStatusMessage(std::string(variable) + " was to left of interval in " + name + "!");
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
    at.s = u - s.TU[at.i];
    at.t = v - s.TV[at.j];
    return at;
}

void PatchDerivs(const pmsurfData& s, const patchSpot& at, int order, vector3* out) {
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

void PmsurfGrid(const pmsurfData& s, float u0, float u1, float v0, float v1, int ures, int vres,
                point3* points, vector3* vertexNormals, vector3* facetNormals) {
    const int d = PmsurfDegree(s.ctyp);
    if (d == 0) return;
    const float du = (u1 - u0) / static_cast<float>(ures);
    const float dv = (v1 - v0) / static_cast<float>(vres);
    const bool reversed = u1 < u0;
    // Pass 0: the grid points and their normals; pass 1: the cell centres' normals.
    for (int pass = 0; pass < 2; ++pass) {
        const int rows = pass == 0 ? vres + 1 : vres;
        const int cols = pass == 0 ? ures + 1 : ures;
        float v = pass == 0 ? v0 : v0 + dv / 2;
        int j = 0;
        for (int row = 0; row < rows; ++row, v += dv) {
            float vc = v;
            j = Walk(s.N, s.TV, vc, j);
            const powers pt = Powers(d, vc - s.TV[j]);
            rowCoefs r;
            int collapsed = -1;
            int i = 0;
            float u = pass == 0 ? u0 : u0 + du / 2;
            for (int col = 0; col < cols; ++col, u += du) {
                float uc = u;
                i = Walk(s.M, s.TU, uc, i);
                if (i != collapsed) {
                    Collapse(s, i, j, d, pt, false, r);
                    collapsed = i;
                }
                const powers ps = Powers(d, uc - s.TU[i]);
                vector3 su = Combine(d, r.c, ps.d1);
                if (reversed) su = Negate(su);
                const vector3 sv = Combine(d, r.cv, ps.p);
                if (pass == 0) {
                    const int k = row * cols + col;
                    points[k] = Combine(d, r.c, ps.p);
                    UnitCross(su, sv, vertexNormals[k]);
                } else {
                    UnitCross(su, sv, facetNormals[row * cols + col]);
                }
            }
        }
    }
}

}  // namespace tarn
