// What every parametric-curve evaluator shares: the derivative array `curveDerivs`, the float
// step of the display walk, and `pointSink`, the caller's buffer that a batch walk fills.
#pragma once

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

// Orders 0 to 3: entry k is the k-th derivative at the last parameter given to a Derivs
// evaluator, in the curve's own coordinates. Callers read it immediately after the call.
inline constexpr int kMaxCurveDerivs = 4;
extern vector3 curveDerivs[kMaxCurveDerivs];

// The step of an n-interval walk from a to b: (b - a) / n rounded to a float once. The walk adds
// it to a running float parameter, so point n lies at a + n step, not exactly at b.
float DisplayStep(float a, float b, int n);

// The next m parameters of a walk: out[i] is the running float parameter t after i additions
// of step, exactly as repeated `t += step` gives it; t is left at the value after the last.
// Runs on which every addition rounds by the same amount are filled as t + j s without the
// serial chain of additions.
void WalkParams(float& t, float step, float* out, int m);

// Where a batch walk writes its n + 1 points: point i goes to pts[first + i * stride], mapped by
// toWorld (points with the full transform) when that is set, else in own coordinates.
struct pointSink {
    point3* pts = nullptr;
    int first = 0;
    int stride = 1;
    const frame* toWorld = nullptr;

    void Put(int i, const point3& p) const {
        pts[first + i * stride] = toWorld != nullptr ? ApplyToPoint(*toWorld, p) : p;
    }
};

// The contiguous own-coordinate buffer pts[0..n].
inline pointSink OwnPoints(point3* pts) { return pointSink{pts, 0, 1, nullptr}; }

// The default display walk of a curve: point i = eval(t_i) with t_0 = a, t_{i+1} = t_i + step.
template <class evalFn>
void StepWalk(float a, float b, int n, const pointSink& out, evalFn eval) {
    const float step = DisplayStep(a, b, n);
    float t = a;
    for (int i = 0; i <= n; ++i) {
        out.Put(i, eval(t));
        t += step;
    }
}

}  // namespace tarn
