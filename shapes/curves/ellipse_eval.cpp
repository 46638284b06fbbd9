#include "shapes/curves/ellipse_eval.h"

#include <cmath>

namespace tarn {

point3 EllipsePoint(float a, float b, float t) {
    return {static_cast<float>(a * std::cos(double(t))),
            static_cast<float>(b * std::sin(double(t))), 0};
}

vector3 EllipseTangent(float a, float b, float t, bool reversed) {
    const vector3 v{static_cast<float>(-a * std::sin(double(t))),
                    static_cast<float>(b * std::cos(double(t))), 0};
    return reversed ? Negate(v) : v;
}

void EllipseDerivs(float a, float b, float t, bool reversed, int d, vector3* derivs) {
    derivs[0] = EllipsePoint(a, b, t);
    if (d >= 1) derivs[1] = EllipseTangent(a, b, t, reversed);
    // Differentiating the point twice gives its negative. Order 3 negates the stored tangent, so
    // it inherits the sign flip of a reversed curve, while the even orders have none.
    if (d >= 2) derivs[2] = Negate(derivs[0]);
    if (d >= 3) derivs[3] = Negate(derivs[1]);
}

bool EllipsePts(float a, float b, float t0, float t1, int n, const pointSink& out) {
    if (n < 1 || out.pts == nullptr) return false;
    const bool fullTurn = std::fabs(std::fabs(t1 - t0) - kTwoPi) < 1e-6f;
    point3 first{};
    for (int i = 0; i <= n; ++i) {
        const point3 p = i == n && fullTurn ? first : EllipsePoint(a, b, WalkParam(t0, t1, n, i));
        if (i == 0) first = p;
        out.Put(i, p);
    }
    return true;
}

bool EllipseEnterPts(float a, float b, float t0, float t1, int n, const pointSink& out) {
    if (n < 1 || out.pts == nullptr) return false;
    StepWalk(t0, t1, n, out, [a, b](float t) { return EllipsePoint(a, b, t); });
    return true;
}

}  // namespace tarn
