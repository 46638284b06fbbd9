#include "shapes/surfaces/rbs_surf.h"

#include <algorithm>
#include <cmath>

#include "shapes/curves/find_interval.h"
#include "shapes/surfaces/psf_body.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr int kCap = kMaxRbsurfDegree;
constexpr int kMaxGridRes = 4096;
constexpr int kMaxControl = kMaxRbsurfKnotIndex + 1;  // K + 1 at most

// The span of t among T[0..K+M+1]: t clamped to the knots, the span to the non-empty spans of
// M..K. The text is shown (once per call) when t lies more than 1e-6 outside.
int Span(int K, int M, const float* T, float& t, bool report) {
    const int n = K + M + 1;
    int i = FindInterval(n, T, t);
    if (i == -2 || i == -1) {
        const bool outside = i == -2 ? T[0] - t > 1e-6f : t - T[n] > 1e-6f;
        if (report && outside) SetStatusMessage("B-spline parameter out of bounds in EvalBspline!");
        t = i == -2 ? T[0] : T[n];
        i = i == -2 ? FindInterval(n, T, t) : n - 1;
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
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    for (int k = 0; k <= nd; ++k)
        for (int j = 0; j <= kCap; ++j) ders[k][j] = 0;
    for (int j = 0; j <= p; ++j) ders[0][j] = ndu[j][p];
    const int n = std::min(nd, p);
    for (int r = 0; r <= p; ++r) {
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
    lastInterval = 0;
    const int iu = Span(s.K1, s.M1, s.U, u, report);
    lastInterval = 0;
    const int iv = Span(s.K2, s.M2, s.V, v, report);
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

// The basis of one grid line: the first control index of its span, the values and the first
// derivatives of the M + 1 basis functions there.
struct lineBasis {
    int first;
    float n0[kCap + 1];
    float n1[kCap + 1];
};

struct hpoint {
    float x, y, z, w;
};

// Work arrays of the grid walk (like the curve evaluators' state, not re-entrant).
lineBasis columnPoints[kMaxGridRes + 1];
lineBasis columnCentres[kMaxGridRes];
hpoint weighted[kMaxControl * kMaxControl];

// The bases of n grid lines, parameters t_0 = a (or a + step / 2 with centres) plus the
// running float sum of the step.
void LineBases(int K, int M, const float* T, float a, float b, int count, bool centres,
               lineBasis* out) {
    const float step = (b - a) / static_cast<float>(count);
    const int n = centres ? count : count + 1;
    float t = centres ? a + step / 2 : a;
    lastInterval = 0;
    for (int i = 0; i < n; ++i, t += step) {
        float x = t;
        const int span = Span(K, M, T, x, false);
        double ders[3][4];
        BasisDerivs(span, x, M, 1, T, ders);
        out[i].first = span - M;
        for (int r = 0; r <= kCap; ++r) {
            out[i].n0[r] = static_cast<float>(ders[0][r]);
            out[i].n1[r] = static_cast<float>(ders[1][r]);
        }
    }
}

// One grid line along u at a fixed v: the control columns collapsed with the v basis, then
// per point the u basis of its column. Writes points and normals (points may be null).
template <bool kRational, int kM1>
void GridRow(const rbsurfData& s, int m1, const lineBasis& vb, const lineBasis* columns, int count,
             bool reversed, point3* points, vector3* normals) {
    const int m1Used = kM1 >= 0 ? kM1 : m1;
    const int stride = s.K1 + 1;
    hpoint q[kMaxControl], qv[kMaxControl];
    for (int c = 0; c <= s.K1; ++c) {
        hpoint a{0, 0, 0, 0}, b{0, 0, 0, 0};
        for (int r = 0; r <= s.M2; ++r) {
            const hpoint& p = weighted[(vb.first + r) * stride + c];
            const float n0 = vb.n0[r], n1 = vb.n1[r];
            a = {a.x + n0 * p.x, a.y + n0 * p.y, a.z + n0 * p.z, a.w + n0 * p.w};
            b = {b.x + n1 * p.x, b.y + n1 * p.y, b.z + n1 * p.z, b.w + n1 * p.w};
        }
        q[c] = a;
        qv[c] = b;
    }
    for (int i = 0; i < count; ++i) {
        const lineBasis& ub = columns[i];
        const hpoint* Q = q + ub.first;
        const hpoint* QV = qv + ub.first;
        float ax = 0, ay = 0, az = 0, aw = 0;
        float ux = 0, uy = 0, uz = 0, uw = 0;
        float vx = 0, vy = 0, vz = 0, vw = 0;
        for (int r = 0; r <= m1Used; ++r) {
            const float n0 = ub.n0[r], n1 = ub.n1[r];
            ax += n0 * Q[r].x;
            ay += n0 * Q[r].y;
            az += n0 * Q[r].z;
            ux += n1 * Q[r].x;
            uy += n1 * Q[r].y;
            uz += n1 * Q[r].z;
            vx += n0 * QV[r].x;
            vy += n0 * QV[r].y;
            vz += n0 * QV[r].z;
            if (kRational) {
                aw += n0 * Q[r].w;
                uw += n1 * Q[r].w;
                vw += n0 * QV[r].w;
            }
        }
        if (kRational && std::fabs(aw) >= 1e-12f) {
            const float inv = 1 / aw;
            ax *= inv;
            ay *= inv;
            az *= inv;
            ux = (ux - uw * ax) * inv;
            uy = (uy - uw * ay) * inv;
            uz = (uz - uw * az) * inv;
            vx = (vx - vw * ax) * inv;
            vy = (vy - vw * ay) * inv;
            vz = (vz - vw * az) * inv;
        }
        if (reversed) {
            ux = -ux;
            uy = -uy;
            uz = -uz;
        }
        if (points) points[i] = {ax, ay, az};
        UnitCross({ux, uy, uz}, {vx, vy, vz}, normals[i]);
    }
}

template <bool kRational>
void Rows(const rbsurfData& s, const lineBasis& vb, const lineBasis* columns, int count,
          bool reversed, point3* points, vector3* normals) {
    if (s.M1 == 3)
        GridRow<kRational, 3>(s, 3, vb, columns, count, reversed, points, normals);
    else
        GridRow<kRational, -1>(s, s.M1, vb, columns, count, reversed, points, normals);
}

}  // namespace

void RbsurfGrid(const rbsurfData& s, float u0, float u1, float v0, float v1, int ures, int vres,
                point3* points, vector3* vertexNormals, vector3* facetNormals) {
    if (ures < 1 || vres < 1 || ures > kMaxGridRes || vres > kMaxGridRes) return;
    const bool rational = Rational(s);
    const int count = (s.K1 + 1) * (s.K2 + 1);
    for (int k = 0; k < count; ++k) {
        const point3& p = s.P[k];
        const float w = rational ? s.W[k] : 1.0f;
        weighted[k] = {w * p.x, w * p.y, w * p.z, w};
    }
    LineBases(s.K1, s.M1, s.U, u0, u1, ures, false, columnPoints);
    LineBases(s.K1, s.M1, s.U, u0, u1, ures, true, columnCentres);
    const bool reversed = u1 < u0;
    const float dv = (v1 - v0) / static_cast<float>(vres);
    lineBasis vb;
    // Rows of grid points, then rows of cell centres.
    for (int pass = 0; pass < 2; ++pass) {
        const int rows = pass == 0 ? vres + 1 : vres;
        const int cols = pass == 0 ? ures + 1 : ures;
        float v = pass == 0 ? v0 : v0 + dv / 2;
        lastInterval = 0;
        for (int j = 0; j < rows; ++j, v += dv) {
            float x = v;
            const int span = Span(s.K2, s.M2, s.V, x, false);
            double ders[3][4];
            BasisDerivs(span, x, s.M2, 1, s.V, ders);
            vb.first = span - s.M2;
            for (int r = 0; r <= kCap; ++r) {
                vb.n0[r] = static_cast<float>(ders[0][r]);
                vb.n1[r] = static_cast<float>(ders[1][r]);
            }
            const lineBasis* columns = pass == 0 ? columnPoints : columnCentres;
            point3* rowPoints = pass == 0 ? points + static_cast<std::size_t>(j) * cols : nullptr;
            vector3* rowNormals =
                (pass == 0 ? vertexNormals : facetNormals) + static_cast<std::size_t>(j) * cols;
            if (rational)
                Rows<true>(s, vb, columns, cols, reversed, rowPoints, rowNormals);
            else
                Rows<false>(s, vb, columns, cols, reversed, rowPoints, rowNormals);
        }
    }
}

}  // namespace tarn
