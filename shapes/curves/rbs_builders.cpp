/*
 * Fills a bsplineSetup for a cubic through one shared step and then adds the knots and domain of
 * the clamped, open uniform or closed uniform kind. The shared step must come first, because it
 * checks n and resets the whole setup. When it fails, the setup is left untouched.
 */
#include "shapes/curves/rbs_builders.h"

#include "shapes/curves/rbs_eval.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

bool Common(int n, int formNo, int closed, int periodic, bsplineSetup& out) {
    if (n < 4) {
        Message("Cubic B-spline has less than 4 control points!");
        return false;
    }
    // K + M + 1 = (n - 1) + 3 + 1 = n + 3 must not exceed 40, hence at most 37 points.
    if (!RbsLimitsOk(n - 1, 3, "Rbspline arrays too small!")) return false;
    out = bsplineSetup{};
    out.formNo = formNo;
    out.K = n - 1;
    out.M = 3;
    out.closed = closed;
    out.polynomial = 1;
    out.periodic = periodic;
    out.weights.assign(n, 1.0f);
    return true;
}

void IntegerKnots(int n, bsplineSetup& out) {
    out.knots.resize(n + 4);
    for (int i = 0; i < n + 4; ++i) out.knots[i] = float(i);
}

}  // namespace

bool ClampedBsplineSetup(int n, bsplineSetup& out) {
    if (!Common(n, 0, 0, 0, out)) return false;
    // For n = 6 this gives 0 0 0 0 1 2 3 3 3 3, which is n + 4 = 10 knots; for n = 4 the loop adds
    // nothing.
    out.knots.assign(4, 0.0f);
    for (int i = 1; i <= n - 4; ++i) out.knots.push_back(float(i));
    out.knots.insert(out.knots.end(), 4, float(n - 3));
    out.lb = 0;
    out.ub = float(n - 3);
    return true;
}

bool UniformBsplineSetup(int n, bsplineSetup& out) {
    if (!Common(n, 6, 0, 1, out)) return false;
    IntegerKnots(n, out);
    out.lb = 3;
    out.ub = float(n);
    out.setDomain = true;
    return true;
}

bool ClosedBsplineSetup(int n, bsplineSetup& out) {
    if (!Common(n, 6, 1, 1, out)) return false;
    IntegerKnots(n, out);
    out.lb = 3;
    // One unit per segment, K = n - 1 in all: n = 5 gives [3, 7], four segments over four distinct
    // points.
    out.ub = float(n + 2);
    out.setDomain = true;
    out.markClosed = true;
    return true;
}

}  // namespace tarn
