#include "shapes/curves/rbs_eval.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shapes/curves/find_interval.h"
#include "shapes/curves/rbs_basis.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr int kCap = kMaxRbsKnotIndex;  // degree and knot-index room of the work arrays

// --- form 6 ---
int Wrap(const rbsData& c, int index) { return rbs::Form6Index(c, index); }

// b0 P_seg + b1 P_seg+1 + b2 P_seg+2 + b3 P_seg+3, z dropped for a curve in the x-y plane.
vector3 Combine(const rbsData& c, int seg, float b0, float b1, float b2, float b3) {
    const point3& p0 = c.cptsP[Wrap(c, seg)];
    const point3& p1 = c.cptsP[Wrap(c, seg + 1)];
    const point3& p2 = c.cptsP[Wrap(c, seg + 2)];
    const point3& p3 = c.cptsP[Wrap(c, seg + 3)];
    const float z = c.planar == 2 ? 0 : b0 * p0.z + b1 * p1.z + b2 * p2.z + b3 * p3.z;
    return {b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
            b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y, z};
}

vector3 Sixth(const vector3& v) { return {v.x / 6, v.y / 6, v.z / 6}; }

// --- de Boor evaluation with derivatives ---
// Homogeneous coefficients (w x, w y, w z, w).
struct hpoint {
    double v[4];
};

// Value at t of the degree-p spline with coefficients c[0..p] and local knots V[0..2p+1]
// (V[p] <= t < V[p+1]); c is consumed.
hpoint DeBoor(int p, const double* V, hpoint* c, double t) {
    // j runs downwards because c[j] needs c[j - 1] from the previous round. Each divisor covers
    // V[p] to V[p + 1], so it is nonzero when that span is not empty.
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            const double alpha = (t - V[j]) / (V[j + p + 1 - r] - V[j]);
            for (int k = 0; k < 4; ++k) c[j].v[k] = (1 - alpha) * c[j - 1].v[k] + alpha * c[j].v[k];
        }
    }
    return c[p];
}

// Derivatives 0..d (d <= 3) of the homogeneous curve at t on span i: the coefficients of each
// order are the differences of the previous order's.
void EvalBspl(const rbsData& c, bool rational, int i, float t, int d, hpoint* out) {
    // Needs M <= i <= K, so that the 2M + 2 knots and M + 1 control points from g onwards exist.
    // The copy puts T[i] at U[M].
    const int M = c.M;
    const int g = i - M;
    double U[2 * kCap + 2];
    hpoint Q[kCap + 1];
    hpoint work[kCap + 1];
    for (int j = 0; j <= 2 * M + 1; ++j) U[j] = c.kntsP[g + j];
    for (int j = 0; j <= M; ++j) {
        const double w = rational ? c.wghtsP[g + j] : 1.0;
        const point3& p = c.cptsP[g + j];
        Q[j] = {{w * p.x, w * p.y, w * p.z, w}};
    }
    for (int k = 0; k <= d; ++k) {
        const int p = M - k;
        // Orders above the degree vanish.
        if (p < 0) {
            out[k] = {{0, 0, 0, 0}};
            continue;
        }
        // DeBoor overwrites its coefficients, and Q is still needed for the next order's
        // differences.
        std::copy(Q, Q + p + 1, work);
        // Order k has degree p = M - k and drops k knots at each end; V[p] is then U[M], still the
        // start of the span.
        out[k] = DeBoor(p, U + k, work, t);
        for (int j = 0; j < p; ++j) {
            // Starts at or before U[M] and ends at or after U[M + 1], so a non-empty span gives a
            // nonzero divisor. With M = 3, k = 0, j = 0 it is U[4] - U[1].
            const double span = U[k + j + p + 1] - U[k + j + 1];
            for (int m = 0; m < 4; ++m) Q[j].v[m] = p * (Q[j + 1].v[m] - Q[j].v[m]) / span;
        }
    }
}

vector3 Xyz(const hpoint& h, double s = 1) {
    return {static_cast<float>(h.v[0] * s), static_cast<float>(h.v[1] * s),
            static_cast<float>(h.v[2] * s)};
}

// C = A / w and its derivatives up to order d <= 2 by the quotient rule.
bool RationalDerivs(const hpoint* h, bool reversed, int d, vector3* derivs) {
    const double w = h[0].v[3];
    // A vanishing weight sum yields zero vectors after the message but still counts as success, as
    // in EvalRbs.
    if (std::fabs(w) < 1e-6) {
        Message("Denominator was 0 in NextPoint!");
        for (int k = 0; k <= d; ++k) derivs[k] = {0, 0, 0};
        return true;
    }
    double C[3], C1[3];
    for (int m = 0; m < 3; ++m) C[m] = h[0].v[m] / w;
    derivs[0] = {float(C[0]), float(C[1]), float(C[2])};
    if (d < 1) return true;
    const double w1 = h[1].v[3];
    // From A = w C follows C' = (A' - w' C) / w.
    for (int m = 0; m < 3; ++m) C1[m] = (h[1].v[m] - w1 * C[m]) / w;
    // Running the curve backwards flips odd orders; the second derivative below keeps its sign.
    const double sign = reversed ? -1 : 1;
    derivs[1] = {float(sign * C1[0]), float(sign * C1[1]), float(sign * C1[2])};
    if (d < 2) return true;
    const double w2 = h[2].v[3];
    double C2[3];
    for (int m = 0; m < 3; ++m) {
        C2[m] = h[2].v[m] / w - 2 * w1 * h[1].v[m] / (w * w) +
                (2 * w1 * w1 / w - w2) * h[0].v[m] / (w * w);
    }
    derivs[2] = {float(C2[0]), float(C2[1]), float(C2[2])};
    return true;
}

}  // namespace

// For a cubic the limit means K <= 36. Negative values are not caught here but in RbsValid.
bool RbsLimitsOk(int K, int M, const char* message) {
    // 64-bit sum: K and M may come from a forged record.
    if (M <= kMaxRbsKnotIndex && std::int64_t(K) + M + 1 <= kMaxRbsKnotIndex) return true;
    Message(message);
    return false;
}

// The order matters: RbsKnotsUsable reads K + M + 2 knots, so the sizes and the pointer are tested
// before it.
bool RbsValid(const rbsData& c) {
    return c.M >= 0 && c.K >= c.M && c.M <= kMaxRbsKnotIndex &&
           std::int64_t(c.K) + c.M + 1 <= kMaxRbsKnotIndex && c.kntsP != nullptr &&
           c.cptsP != nullptr && RbsKnotsUsable(c.K, c.M, c.kntsP);
}

bool RbsKnotsUsable(int K, int M, const float* knots) {
    bool spanned = false;
    for (int i = 0; i <= K + M + 1; ++i) {
        if (!std::isfinite(knots[i])) return false;
        if (i > 0 && knots[i] < knots[i - 1]) return false;
        // i from M + 1 to K + 1 visits the spans M to K by their right ends. With K = 4, M = 3 and
        // knots 0 0 0 0 1 2 2 2 2, i = 4 already finds one.
        if (i > M && i <= K + 1 && knots[i] > knots[i - 1]) spanned = true;
    }
    return spanned;
}

bool Form6Segment(const rbsData& c, float t, int& seg, float& u) {
    constexpr int M = 3;
    // Written as !(t >= 0) so that NaN is refused as well.
    if (c.formNo != 6 || c.M != M || c.cptsP == nullptr || !(t >= 0)) return false;
    const bool closed = c.closed == 1;
    if (closed ? c.K < 1 : c.K < M) return false;
    // Open with K = 5: top is 5, t = 4.25 gives seg 1 and u = 0.25, and t = 6 gives seg 2 and u =
    // 1. A closed curve has K + 1 segments here, the last wrapping onto the same control points as
    // the first.
    const int top = closed ? c.K + M : c.K;  // the last segment
    if (t > float(top + 1)) return false;
    const float e = std::floor(t);
    if (e < M) return false;
    if (e <= float(top)) {
        seg = static_cast<int>(e) - M;
        u = t - e;
        return true;
    }
    seg = top - M;  // t is exactly top + 1: the end of the last segment
    u = 1;
    return true;
}

point3 Form6Point(const rbsData& c, int seg, float u) {
    const rbs::cubicWeights b = rbs::Form6Weights(u);
    const point3& p0 = c.cptsP[Wrap(c, seg)];
    const point3& p1 = c.cptsP[Wrap(c, seg + 1)];
    const point3& p2 = c.cptsP[Wrap(c, seg + 2)];
    const point3& p3 = c.cptsP[Wrap(c, seg + 3)];
    const float z = c.planar == 2 ? 0 : rbs::Form6Coord(b, p0.z, p1.z, p2.z, p3.z) / 6;
    return {rbs::Form6Coord(b, p0.x, p1.x, p2.x, p3.x) / 6,
            rbs::Form6Coord(b, p0.y, p1.y, p2.y, p3.y) / 6, z};
}

void Form6Derivs(const rbsData& c, int seg, float u, int d, vector3* derivs) {
    const float v = 1 - u;
    const float u2 = u * u;
    derivs[0] = Form6Point(c, seg, u);
    if (d >= 1) {
        derivs[1] =
            Sixth(Combine(c, seg, -3 * v * v, 9 * u2 - 12 * u, -9 * u2 + 6 * u + 3, 3 * u2));
    }
    // The factor 6 from differentiating twice cancels the division by 6, so Sixth is not applied
    // here or to the third order.
    if (d >= 2) derivs[2] = Combine(c, seg, v, 3 * u - 2, 1 - 3 * u, u);
    if (d >= 3) derivs[3] = Combine(c, seg, -1, 3, -3, 1);
}

bool EvalRbs(const rbsData& c, float t, point3& out) {
    int seg;
    float u;
    if (Form6Segment(c, t, seg, u)) {
        out = Form6Point(c, seg, u);
        return true;
    }
    if (!RbsLimitsOk(c.K, c.M, "rbspline arrays not large enough!") || !RbsValid(c)) return false;
    rangeReport report;
    report.left = "t was to left of valid interval in EvalRbs!";
    report.right = "t was to right of valid interval in EvalRbs!";
    int last = 0;
    const int i = rbs::ClampSpan(c, FindSpan(c.K + c.M + 1, c.kntsP, t, report, last));
    float N[kCap + 1];
    rbs::BasisFuns<kCap>(c.M, c.kntsP + i, t, N);
    const int g = i - c.M;
    const float* w = c.wghtsP != nullptr ? c.wghtsP + g : nullptr;
    if (!rbs::SpanPoint(c.M, rbs::IsRational(c), N, c.cptsP + g, w, out)) {
        Message("Denominator was 0 in NextPoint!");
    }
    return true;
}

bool RbsDerivs(const rbsData& c, bool reversed, float t, int d, vector3* derivs) {
    d = std::max(d, 0);
    int seg;
    float u;
    if (Form6Segment(c, t, seg, u)) {
        Form6Derivs(c, seg, u, d, derivs);
        if (d > 3) Message("d > 3  in rbspline::Derivs!");
        return true;
    }
    if (!RbsLimitsOk(c.K, c.M, "rbspline arrays not large enough!") || !RbsValid(c)) return false;
    const bool rational = rbs::IsRational(c);
    if (rational && d > 2) {
        Message("Derivatives of order > 2 not yet implemented!");
        return false;
    }
    d = std::min(d, kMaxCurveDerivs - 1);
    rangeReport report;
    report.left = report.right = "B-spline parameter out of bounds in EvalBspl!";
    report.leftTolerant = true;
    int last = 0;
    const int i = rbs::ClampSpan(c, FindSpan(c.K + c.M + 1, c.kntsP, t, report, last));
    hpoint h[kMaxCurveDerivs];
    EvalBspl(c, rational, i, t, d, h);
    if (rational) return RationalDerivs(h, reversed, d, derivs);
    for (int k = 0; k <= d; ++k) derivs[k] = Xyz(h[k], reversed && k % 2 == 1 ? -1 : 1);
    return true;
}

// Leaves out unchanged on failure. The vector is not normalised, and on form 6 it keeps the
// forward direction even when reversed.
bool RbsTangent(const rbsData& c, bool reversed, float t, vector3& out) {
    vector3 derivs[kMaxCurveDerivs];
    if (!RbsDerivs(c, reversed, t, 1, derivs)) return false;
    out = derivs[1];
    return true;
}

// An even order, so reversed does not alter the result; a curve of degree 1 on the general path
// gives zero if polynomial.
bool RbsSecondDeriv(const rbsData& c, bool reversed, float t, vector3& out) {
    vector3 derivs[kMaxCurveDerivs];
    if (!RbsDerivs(c, reversed, t, 2, derivs)) return false;
    out = derivs[2];
    return true;
}

}  // namespace tarn
