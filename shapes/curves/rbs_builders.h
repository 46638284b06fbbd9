// The fields of the cubic B-splines built from a list of n points: clamped (the curve runs from
// the first point to the last), uniform open and uniform closed (form 6). The builders of the
// curve classes take these fields, the points and a resolution, make the curve, set its domain
// and then its resolution.
#pragma once

#include <vector>

namespace tarn {

struct bsplineSetup {
    int formNo = 0, K = 0, M = 3, planar = 0, closed = 0, polynomial = 1, periodic = 0;
    std::vector<float> knots;    // n + 4 values
    std::vector<float> weights;  // n values, all 1
    // The domain: for the clamped spline it is the constructor's [T[M], T[K+1]]; the uniform
    // ones call SetDomain with it.
    float lb = 0, ub = 0;
    bool setDomain = false;
    bool markClosed = false;  // the curve's closed flag is set true after construction
};

// n < 4: message box "Cubic B-spline has less than 4 control points!" and false; more than 37
// points exceed the curve's limits: "Rbspline arrays too small!" and false, nothing allocated.
// Knots 0, 0, 0, 0, 1, ..., n-4, then n-3 four times; form 0, K = n - 1, polynomial.
bool ClampedBsplineSetup(int n, bsplineSetup& out);
// Knots 0, 1, ..., n+3; form 6, K = n - 1, polynomial, periodic; domain [3, n].
bool UniformBsplineSetup(int n, bsplineSetup& out);
// As the uniform one but closed; the n points end with a repeat of the first, so K = n - 1
// distinct points are wrapped; domain [3, n + 2].
bool ClosedBsplineSetup(int n, bsplineSetup& out);

}  // namespace tarn
