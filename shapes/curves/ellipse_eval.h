// Evaluation of the ellipse (a cos t, b sin t, 0) with semi-axes a along x and b along y; the
// circle is the ellipse with a = b = r.
#pragma once

#include "geometry/vector3.h"
#include "shapes/curves/curve_walk.h"

namespace tarn {

point3 EllipsePoint(float a, float b, float t);
// (-a sin t, b cos t, 0), negated when reversed (ub < lb).
vector3 EllipseTangent(float a, float b, float t, bool reversed);
// Entries 0..d (d capped at 3): point, tangent, minus the point, minus the tangent.
void EllipseDerivs(float a, float b, float t, bool reversed, int d, vector3* derivs);

// The display walk over n intervals (n >= 1) from t0 to t1: angles from t0 by the float step
// (t1 - t0) / n; point n is an exact copy of point 0 on a full turn (||t1 - t0| - 2 pi| < 1e-6),
// else the point at the next accumulated angle.
bool EllipsePts(float a, float b, float t0, float t1, int n, const pointSink& out);
// The world walk of EnterPts: every point at its accumulated angle, no full-turn copy.
bool EllipseEnterPts(float a, float b, float t0, float t1, int n, const pointSink& out);

}  // namespace tarn
