// What every parametric-curve evaluator shares: the size of a derivative array, the
// parameters of the display walk, and `pointSink`, the caller's buffer that a batch walk fills.
#pragma once

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

// Orders 0 to 3: entry k of the caller's array that a Derivs evaluator fills is the k-th
// derivative at its parameter, in the curve's own coordinates.
inline constexpr int kMaxCurveDerivs = 4;
using curveDerivArray = vector3[kMaxCurveDerivs];

// The parameter of point i (0 <= i <= n) of an n-interval walk from a to b: a + (b - a) i / n
// worked in double and rounded to a float once, so that no point inherits the rounding of the
// points before it, however many there are. Point 0 is a and point n is b exactly; the
// parameters never decrease along a walk from a up to b (nor increase from a down to b).
float WalkParam(float a, float b, int n, int i);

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

// The default display walk of a curve: point i = eval(WalkParam(a, b, n, i)), i = 0..n.
template <class evalFn>
void StepWalk(float a, float b, int n, const pointSink& out, evalFn eval) {
    for (int i = 0; i <= n; ++i) out.Put(i, eval(WalkParam(a, b, n, i)));
}

}  // namespace tarn
