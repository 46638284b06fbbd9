// The pieces of B-spline point evaluation that the single-point evaluator and the display walk
// share, so that both produce the same bits: the Cox-de Boor triangle, the span clamp and the
// (rational) sum over the span. Internal to the curve kernels.
#pragma once

#include <cmath>

#include "shapes/curves/rbs_eval.h"

namespace tarn::rbs {

// Basis functions N[0..M] (N[r] is N_{i-M+r}) of degree M <= kCap at t, by the triangular
// recurrence; Ti points at knot T[i] of the span T[i] <= t < T[i+1] and is read at offsets
// 1 - M .. M.
template <int kCap>
inline void BasisFuns(int M, const float* Ti, float t, float* N) {
    float left[kCap + 1];
    float right[kCap + 1];
    N[0] = 1;
    for (int j = 1; j <= M; ++j) {
        left[j] = t - Ti[1 - j];
        right[j] = Ti[j] - t;
        float saved = 0;
        for (int r = 0; r < j; ++r) {
            const float temp = N[r] / (right[r + 1] + left[j - r]);
            N[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        N[j] = saved;
    }
}

// The span the evaluation uses for the search result i: i itself when M <= i <= K (always, for
// a parameter within the curve's domain); otherwise the nearest non-empty span of M..K, whose
// polynomial is then extended (a span outside M..K would need knots and control points the
// curve does not have).
inline int ClampSpan(const rbsData& c, int i) {
    const float* T = c.kntsP;
    if (i < c.M) {
        i = c.M;
        while (i < c.K && T[i + 1] <= T[i]) ++i;
    } else if (i > c.K) {
        i = c.K;
        while (i > c.M && T[i + 1] <= T[i]) --i;
    }
    return i;
}

inline bool IsRational(const rbsData& c) { return c.polynomial != 1 && c.wghtsP != nullptr; }

// The sums over the span: sum N[r] P_r (polynomial), or sum w_r N[r] P_r and, in d, the
// denominator sum w_r N[r] (rational). P and w are the span's control points and weights.
struct spanSum {
    float x, y, z, d;
};
template <bool kRational>
inline spanSum SpanSum(int M, const float* N, const point3* P, const float* w) {
    float x = 0, y = 0, z = 0, d = 0;
    for (int r = 0; r <= M; ++r) {
        const float wn = kRational ? w[r] * N[r] : N[r];
        x += wn * P[r].x;
        y += wn * P[r].y;
        z += wn * P[r].z;
        if (kRational) d += wn;
    }
    return {x, y, z, d};
}

// True when a rational sum gives no point (denominator below 1e-6 in magnitude).
inline bool ZeroDenominator(float d) { return std::fabs(d) < 1e-6f; }

// The curve point from the span's basis functions. False (and the origin) when the rational
// denominator is zero.
inline bool SpanPoint(int M, bool rational, const float* N, const point3* P, const float* w,
                      point3& out) {
    if (!rational) {
        const spanSum s = SpanSum<false>(M, N, P, w);
        out = {s.x, s.y, s.z};
        return true;
    }
    const spanSum s = SpanSum<true>(M, N, P, w);
    if (ZeroDenominator(s.d)) {
        out = {0, 0, 0};
        return false;
    }
    out = {s.x / s.d, s.y / s.d, s.z / s.d};
    return true;
}

// --- form 6: the uniform cubic B-spline matrix ---
// Control index of a form 6 segment: wrapped modulo K on a closed curve.
inline int Form6Index(const rbsData& c, int index) { return c.closed == 1 ? index % c.K : index; }

// Weights of P_k .. P_k+3 at u for the position (before the division by 6).
struct cubicWeights {
    float b0, b1, b2, b3;
};
inline cubicWeights Form6Weights(float u) {
    const float v = 1 - u;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return {v * v * v, 3 * u3 - 6 * u2 + 4, -3 * u3 + 3 * u2 + 3 * u + 1, u3};
}
inline float Form6Coord(const cubicWeights& b, float p0, float p1, float p2, float p3) {
    return b.b0 * p0 + b.b1 * p1 + b.b2 * p2 + b.b3 * p3;
}

}  // namespace tarn::rbs
