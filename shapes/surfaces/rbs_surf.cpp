#include "shapes/surfaces/rbs_surf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes/curves/find_interval.h"
#include "shapes/surfaces/grid_kernel.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr int kCap = kMaxRbsurfDegree;
constexpr int kMaxControl = kMaxRbsurfKnotIndex + 1;  // K + 1 at most

// The span of t among T[0..K+M+1]: t clamped to the knots, the span to the non-empty spans of
// M..K. The text is shown (once per call) when t lies more than 1e-6 outside. The search
// starts from last, the caller's previous interval.
int Span(int K, int M, const float* T, float& t, bool report, int& last) {
    const int n = K + M + 1;
    int i = FindInterval(n, T, t, last);
    if (i == -2 || i == -1) {
        const bool outside = i == -2 ? T[0] - t > 1e-6f : t - T[n] > 1e-6f;
        if (report && outside) SetStatusMessage("B-spline parameter out of bounds in EvalBspline!");
        t = i == -2 ? T[0] : T[n];
        i = i == -2 ? FindInterval(n, T, t, last) : n - 1;
        if (i < 0) i = n - 1;
    }
    if (i < M) {
        i = M;
        while (i < K && T[i + 1] <= T[i]) ++i;
    } else if (i > K) {
        i = K;
        while (i > M && T[i + 1] <= T[i]) --i;
    }
    return i;
}

// ders[k][r]: the k-th derivative at t of the basis function N_{i-p+r} of degree p (k <= nd,
// nd <= kMaxRbsurfOrder), on the non-empty span T[i] <= t <= T[i+1].
void BasisDerivs(int i, double t, int p, int nd, const float* T, double (&ders)[3][4]) {
    // One table serves two purposes: on and above the diagonal, column j holds the basis values of
    // degree j, and below it lie the knot differences they were divided by, which the derivatives
    // need again.
    double ndu[kCap + 1][kCap + 1];
    double left[kCap + 1], right[kCap + 1];
    double a[2][kCap + 1];
    ndu[0][0] = 1;
    for (int j = 1; j <= p; ++j) {
        left[j] = t - T[i + 1 - j];
        right[j] = T[i + j] - t;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            // The divisor is T[i+r+1] - T[i+1-j+r], which covers the span T[i]..T[i+1] and so is
            // positive. For p = 1, a span from 0 to 1 and t = 0.25, the two values become 0.75 and
            // 0.25.
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    for (int k = 0; k <= nd; ++k)
        for (int j = 0; j <= kCap; ++j) ders[k][j] = 0;
    for (int j = 0; j <= p; ++j) ders[0][j] = ndu[j][p];
    // Derivatives of an order above the degree keep the zeros set above.
    const int n = std::min(nd, p);
    for (int r = 0; r <= p; ++r) {
        // Two rows of a suffice, as the coefficients of order k depend only on those of order k -
        // 1; s1 is the previous row, s2 the one being filled, and they swap after each order.
        int s1 = 0, s2 = 1;
        a[0][0] = 1;
        for (int k = 1; k <= n; ++k) {
            double d = 0;
            const int rk = r - k, pk = p - k;
            if (r >= k) {
                a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
                d = a[s2][0] * ndu[rk][pk];
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
                d += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = -a[s1][k - 1] / ndu[pk + 1][r];
                d += a[s2][k] * ndu[r][pk];
            }
            ders[k][r] = d;
            std::swap(s1, s2);
        }
    }
    // The factors left out so far are p for the first derivative and p(p - 1) for the second: 3
    // and 6 for a cubic.
    double factor = p;
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j <= p; ++j) ders[k][j] *= factor;
        factor *= p - k;
    }
}

inline bool Rational(const rbsurfData& s) { return s.polynomial != 1 && s.W != nullptr; }

// The quotient rule for S = A / W from the homogeneous partials H[n][k] = (A, W).
struct hvec {
    double x = 0, y = 0, z = 0, w = 0;
};

constexpr double kBinomial[3][3] = {{1, 0, 0}, {1, 1, 0}, {1, 2, 1}};

}  // namespace

// T must hold K + M + 2 knots. The last test demands a domain T[M]..T[K+1] of positive length, on
// which the search in Span relies; repeated knots elsewhere are accepted.
bool RbsurfKnotsOk(int K, int M, const float* T) {
    if (M < 0 || M > kMaxRbsurfDegree || K < M || T == nullptr) return false;
    for (int k = 0; k <= K + M + 1; ++k) {
        if (!std::isfinite(T[k])) return false;
        if (k > 0 && T[k] < T[k - 1]) return false;
    }
    return T[M] < T[K + 1];
}

void RbsurfDerivs(const rbsurfData& s, float u, float v, int du, int dv, vector3 (&out)[3][3],
                  bool report) {
    du = std::min(du, kMaxRbsurfOrder);
    dv = std::min(dv, kMaxRbsurfOrder);
    int lastU = 0, lastV = 0;
    const int iu = Span(s.K1, s.M1, s.U, u, report, lastU);
    const int iv = Span(s.K2, s.M2, s.V, v, report, lastV);
    double nu[3][4], nv[3][4];
    BasisDerivs(iu, u, s.M1, du, s.U, nu);
    BasisDerivs(iv, v, s.M2, dv, s.V, nv);
    const bool rational = Rational(s);
    const int fu = iu - s.M1, fv = iv - s.M2;
    hvec h[3][3];
    for (int q = 0; q <= s.M2; ++q) {
        for (int r = 0; r <= s.M1; ++r) {
            const int index = (fv + q) * (s.K1 + 1) + fu + r;
            const point3& p = s.P[index];
            const double w = rational ? s.W[index] : 1.0;
            for (int n = 0; n <= du; ++n) {
                for (int k = 0; k <= dv; ++k) {
                    const double b = nu[n][r] * nv[k][q] * w;
                    h[n][k].x += b * p.x;
                    h[n][k].y += b * p.y;
                    h[n][k].z += b * p.z;
                    h[n][k].w += b;
                }
            }
        }
    }
    // S^(n,k) = (A^(n,k) - sum over (a, b) != (0, 0) of C(n,a) C(k,b) W^(a,b) S^(n-a,k-b)) / W.
    double S[3][3][3];
    const double w0 = rational ? h[0][0].w : 1.0;
    const bool divide = rational && std::fabs(w0) >= 1e-12;
    for (int n = 0; n <= du; ++n) {
        for (int k = 0; k <= dv; ++k) {
            double x = h[n][k].x, y = h[n][k].y, z = h[n][k].z;
            if (divide) {
                for (int a = 0; a <= n; ++a) {
                    for (int b = 0; b <= k; ++b) {
                        if (a == 0 && b == 0) continue;
                        const double c = kBinomial[n][a] * kBinomial[k][b] * h[a][b].w;
                        x -= c * S[n - a][k - b][0];
                        y -= c * S[n - a][k - b][1];
                        z -= c * S[n - a][k - b][2];
                    }
                }
                x /= w0;
                y /= w0;
                z /= w0;
            }
            S[n][k][0] = x;
            S[n][k][1] = y;
            S[n][k][2] = z;
            out[n][k] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        }
    }
}

namespace {

// The work of one grid beside the kernel's scratch: the weighted control points
// (w x, w y, w z, w) and one row's net collapsed along v, with its v derivative.
struct netScratch {
    std::vector<grid::hcoef> weighted;
    grid::hcoef collapsed[kMaxControl], collapsedV[kMaxControl];
};

// The basis values and first derivatives at the grid columns from a (or the cell centres from
// a + step / 2), the parameter a running float sum of the step; runs by knot span.
void ColumnBases(int K, int M, const float* T, float a, float b, int count, bool centres,
                 grid::columns& out) {
    const float step = (b - a) / static_cast<float>(count);
    const int n = centres ? count : count + 1;
    float t = centres ? a + step / 2 : a;
    out.count = n;
    out.runs = 0;
    int last = 0;
    for (int i = 0; i < n; ++i, t += step) {
        float x = t;
        const int span = Span(K, M, T, x, false, last);
        double ders[3][4];
        BasisDerivs(span, x, M, 1, T, ders);
        out.Key(i, span - M);
        for (int r = 0; r < grid::kMaxTerms; ++r) {
            out.n0[r][i] = static_cast<float>(ders[0][r]);
            out.n1[r][i] = static_cast<float>(ders[1][r]);
        }
    }
}

// The net collapsed along v at one row: per control column c, the sums over the row's span
// of N_q(v) P_cq and N'_q(v) P_cq.
// The three arrays (the net's weighted points and the two results) do not overlap.
void CollapseRow(const rbsurfData& s, int span, float v, const grid::hcoef* __restrict weighted,
                 grid::hcoef* __restrict collapsed, grid::hcoef* __restrict collapsedV) {
    double ders[3][4];
    BasisDerivs(span, v, s.M2, 1, s.V, ders);
    const int first = span - s.M2, stride = s.K1 + 1;
    float n0[kCap + 1], n1[kCap + 1];
    for (int r = 0; r <= s.M2; ++r) {
        n0[r] = static_cast<float>(ders[0][r]);
        n1[r] = static_cast<float>(ders[1][r]);
    }
    for (int c = 0; c <= s.K1; ++c) {
        grid::hcoef a{0, 0, 0, 0}, b{0, 0, 0, 0};
        for (int r = 0; r <= s.M2; ++r) {
            const grid::hcoef& p = weighted[(first + r) * stride + c];
            a = {a.x + n0[r] * p.x, a.y + n0[r] * p.y, a.z + n0[r] * p.z, a.w + n0[r] * p.w};
            b = {b.x + n1[r] * p.x, b.y + n1[r] * p.y, b.z + n1[r] * p.z, b.w + n1[r] * p.w};
        }
        collapsed[c] = a;
        collapsedV[c] = b;
    }
}

template <int D, bool kRational>
TARN_GRID_INLINE void GridRowsBody(const rbsurfData& s, float v0, float v1, int vres, float sign,
                                   grid::gridScratch& w, netScratch& net, point3* points,
                                   vector3* vertexNormals, vector3* facetNormals) {
    const float dv = (v1 - v0) / static_cast<float>(vres);
    grid::rowBuffers& rowValues = w.row;
    grid::hcoef* collapsed = net.collapsed;
    grid::hcoef* collapsedV = net.collapsedV;
    for (int pass = 0; pass < 2; ++pass) {
        const grid::columns& cols = pass == 0 ? w.points : w.centres;
        const int rows = pass == 0 ? vres + 1 : vres;
        float v = pass == 0 ? v0 : v0 + dv / 2;
        int last = 0;
        for (int j = 0; j < rows; ++j, v += dv) {
            float x = v;
            CollapseRow(s, Span(s.K2, s.M2, s.V, x, false, last), x, net.weighted.data(), collapsed,
                        collapsedV);
            for (int k = 0; k < cols.runs; ++k) {
                const int first = cols.runKey[k];
                if (pass == 0)
                    grid::RunValues<D, kRational, true>(collapsed + first, collapsedV + first, cols,
                                                        cols.runStart[k], cols.runStart[k + 1],
                                                        rowValues);
                else
                    grid::RunValues<D, kRational, false>(collapsed + first, collapsedV + first,
                                                         cols, cols.runStart[k],
                                                         cols.runStart[k + 1], rowValues);
            }
            const std::size_t at = static_cast<std::size_t>(j) * cols.count;
            if (pass == 0)
                grid::FinishRow<kRational>(rowValues, cols.count, sign, points + at,
                                           vertexNormals + at);
            else
                grid::FinishRow<kRational>(rowValues, cols.count, sign, nullptr, facetNormals + at);
        }
    }
}

// The row loop compiled for each instruction set, and the one GridRowIsa names.
// The grid's scratch and output arrays, handed down to the row loop.
struct gridOut {
    grid::gridScratch& w;
    netScratch& net;
    point3* points;
    vector3* vertexNormals;
    vector3* facetNormals;
};

template <int D, bool kRational>
void GridRowsBaseline(const rbsurfData& s, float v0, float v1, int vres, float sign,
                      const gridOut& o) {
    GridRowsBody<D, kRational>(s, v0, v1, vres, sign, o.w, o.net, o.points, o.vertexNormals,
                               o.facetNormals);
}

template <int D, bool kRational>
TARN_GRID_AVX2 void GridRowsAvx2(const rbsurfData& s, float v0, float v1, int vres, float sign,
                                 const gridOut& o) {
    GridRowsBody<D, kRational>(s, v0, v1, vres, sign, o.w, o.net, o.points, o.vertexNormals,
                               o.facetNormals);
}

template <int D, bool kRational>
void GridRows(const rbsurfData& s, float v0, float v1, int vres, float sign, const gridOut& o) {
    if (o.w.isa == grid::gridIsa::avx2)
        GridRowsAvx2<D, kRational>(s, v0, v1, vres, sign, o);
    else
        GridRowsBaseline<D, kRational>(s, v0, v1, vres, sign, o);
}

template <int D>
void GridRowsOfDegree(const rbsurfData& s, bool rational, float v0, float v1, int vres, float sign,
                      const gridOut& o) {
    if (rational)
        GridRows<D, true>(s, v0, v1, vres, sign, o);
    else
        GridRows<D, false>(s, v0, v1, vres, sign, o);
}

}  // namespace

void RbsurfGrid(const rbsurfData& s, float u0, float u1, float v0, float v1, int ures, int vres,
                point3* points, vector3* vertexNormals, vector3* facetNormals, grid::gridIsa isa) {
    if (ures < 1 || vres < 1 || ures + 1 > grid::kMaxColumns) return;
    const bool rational = Rational(s);
    const int count = (s.K1 + 1) * (s.K2 + 1);
    netScratch net;
    net.weighted.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const point3& p = s.P[k];
        const float w = rational ? s.W[k] : 1.0f;
        net.weighted[k] = {w * p.x, w * p.y, w * p.z, w};
    }
    grid::gridScratch w(ures + 1);
    if (grid::GridIsaSupported(isa)) w.isa = isa;
    ColumnBases(s.K1, s.M1, s.U, u0, u1, ures, false, w.points);
    ColumnBases(s.K1, s.M1, s.U, u0, u1, ures, true, w.centres);
    const float sign = u1 < u0 ? -1.0f : 1.0f;
    const gridOut o{w, net, points, vertexNormals, facetNormals};
    switch (s.M1) {
        case 0:
            return GridRowsOfDegree<0>(s, rational, v0, v1, vres, sign, o);
        case 1:
            return GridRowsOfDegree<1>(s, rational, v0, v1, vres, sign, o);
        case 2:
            return GridRowsOfDegree<2>(s, rational, v0, v1, vres, sign, o);
        default:
            return GridRowsOfDegree<3>(s, rational, v0, v1, vres, sign, o);
    }
}

}  // namespace tarn
