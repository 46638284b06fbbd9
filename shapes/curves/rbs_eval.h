// Evaluation of rational B-spline curves: control points P_0..P_K, degree M, knots
// T[0..K+M+1], weights w_0..w_K (ignored for polynomial curves).
//
// Points come from the Cox-de Boor triangle on the span of t (`NextPoint`); derivatives from a
// de Boor evaluation on the span (`EvalBspl`), combined by the quotient rule for rational
// curves. Form 6 is a uniform cubic on the integer knots 0, 1, 2, ...: its points and
// derivatives come straight from the cubic B-spline matrix, knots and weights unread.
// The display walk `RbsPts` finds each span incrementally and shares the span's knots and
// control points between the points on it; every point it writes is bitwise the point the
// single-point evaluator `EvalRbs` gives at the same parameter.
//
// The basis work arrays hold 41 entries: M <= 40 and K + M + 1 <= 40. Nothing here allocates.
#pragma once

#include "geometry/vector3.h"
#include "shapes/curves/curve_walk.h"

namespace tarn {

inline constexpr int kMaxRbsKnotIndex = 40;  // K + M + 1 and M at most this

// A view of a B-spline curve's fields (the arrays stay owned by the curve).
struct rbsData {
    int formNo = 0;                 // 6: uniform cubic on integer knots (fast path)
    int K = 0;                      // K + 1 control points
    int M = 0;                      // degree
    int planar = 0;                 // 2: in the x-y plane, form 6 results get z = 0
    int closed = 0;                 // 1: form 6 wraps the control indices modulo K
    int polynomial = 1;             // 1: weights ignored
    const float* kntsP = nullptr;   // K + M + 2 knots, non-decreasing
    const float* wghtsP = nullptr;  // K + 1 weights; none counts as all 1
    const point3* cptsP = nullptr;  // K + 1 control points
};

// M <= 40 and K + M + 1 <= 40; otherwise shows message (a message box) and false.
bool RbsLimitsOk(int K, int M, const char* message);
// Within the limits, 0 <= M <= K, knots and control points present and the knots usable
// (RbsKnotsUsable). No message.
bool RbsValid(const rbsData& c);
// The K + M + 2 knots are finite and non-decreasing, and at least one span of M..K is not
// empty. Without such a span every point would come from an empty span, where the basis
// recurrence divides zero by zero; falling knots give it zero or negative divisors too.
bool RbsKnotsUsable(int K, int M, const float* knots);

// --- form 6 ---
// True when t takes the uniform cubic fast path; seg is the segment's first control index
// (before wrapping) and u the local parameter in [0, 1].
bool Form6Segment(const rbsData& c, float t, int& seg, float& u);
point3 Form6Point(const rbsData& c, int seg, float u);
// Entries 0..d (d capped at 3) of the position and its derivatives; never negated.
void Form6Derivs(const rbsData& c, int seg, float u, int d, vector3* derivs);

// --- single points ---
// The curve's point at t: form 6 fast path when it applies, else the basis sum on the span of t
// (searched from the first span). Left of the knots: status line "t was to left of valid interval
// in EvalRbs!" and t := T[0]; right by 1e-6 or more: "t was to right of valid interval in
// EvalRbs!" and t := T[K+M+1] - 1e-6. A curve beyond the limits shows "rbspline arrays not
// large enough!" and false; a malformed one gives false. A rational denominator below 1e-6 in
// magnitude shows "Denominator was 0 in NextPoint!" and gives the origin.
bool EvalRbs(const rbsData& c, float t, point3& out);

// Entries 0..d of derivs at t (reversed: ub < lb, odd orders negated except on form 6).
// Rational curves handle d <= 2; d > 2 shows "Derivatives of order > 2 not yet implemented!"
// and false. Form 6 with d > 3 fills 0..3 and shows "d > 3  in rbspline::Derivs!". Out of
// the knots by more than 1e-6: status line "B-spline parameter out of bounds in EvalBspl!".
bool RbsDerivs(const rbsData& c, bool reversed, float t, int d, vector3* derivs);
bool RbsTangent(const rbsData& c, bool reversed, float t, vector3& out);
bool RbsSecondDeriv(const rbsData& c, bool reversed, float t, vector3& out);

// --- the display walk ---
// n + 1 points (n >= 1) with the step (b - a - 1e-6) / n, so the last point is at b - 1e-6.
// |a - b| < 1e-6: the point at a in every slot. Form 6 fast path when a >= 0, floor(a) >= M
// and floor(b - 1e-6) <= K (open) or K + M (closed). Out of the knots: status line "r was to
// left of valid interval in RbsPts!" / message box "r was to right of valid interval in
// RbsPts!", each at most once per walk. False (nothing written) when the general path is
// beyond the limits ("rbspline arrays not large enough!") or the curve is malformed.
bool RbsPts(const rbsData& c, float a, float b, int n, const pointSink& out);
// The world-coordinate walk of EnterPts: the same step and fast path, no special case for
// a = b, "rbspline arrays not large enough in EnterPts!", and both "r was to left of valid
// interval in EnterPts!" and "r was to right of valid interval in EnterPts!" in the message box.
bool RbsEnterPts(const rbsData& c, float a, float b, int n, const pointSink& out);

}  // namespace tarn
