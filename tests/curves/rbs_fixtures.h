// Curves for the B-spline tests: a builder's fields with their control points, and the
// rational quadratic unit circle.
#pragma once

#include <cmath>
#include <vector>

#include "shapes/curves/rbs_builders.h"
#include "shapes/curves/rbs_eval.h"

namespace tarn {

struct builtSpline {
    bsplineSetup setup;
    std::vector<point3> cpts;
    bool ok = false;

    rbsData Data() const {
        return {setup.formNo,
                setup.K,
                setup.M,
                setup.planar,
                setup.closed,
                setup.polynomial,
                setup.knots.data(),
                setup.weights.data(),
                cpts.data()};
    }
};

enum class builder { clamped, uniform, closed };

inline builtSpline Build(builder kind, std::vector<point3> pts) {
    builtSpline s;
    s.cpts = std::move(pts);
    const int n = int(s.cpts.size());
    if (kind == builder::clamped) s.ok = ClampedBsplineSetup(n, s.setup);
    if (kind == builder::uniform) s.ok = UniformBsplineSetup(n, s.setup);
    if (kind == builder::closed) s.ok = ClosedBsplineSetup(n, s.setup);
    return s;
}

// Nine control points on the square around the unit circle, weights 1 and sqrt(1/2).
struct unitCircle {
    float knots[12] = {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1};
    float weights[9];
    point3 cpts[9] = {{1, 0, 0},   {1, 1, 0},  {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0},
                      {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}};
    unitCircle() {
        for (int i = 0; i < 9; ++i) weights[i] = i % 2 == 0 ? 1.0f : std::sqrt(0.5f);
    }
    rbsData Data() const { return {0, 8, 2, 1, 1, 0, knots, weights, cpts}; }
};

// The parameters of a display walk from a to b with n steps: the walk ends 1e-6 short of b and
// works each parameter from its index, a + (b - 1e-6 - a) i / n rounded once.
inline std::vector<float> WalkParams(float a, float b, int n) {
    std::vector<float> t(n + 1);
    for (int i = 0; i <= n; ++i)
        t[i] = static_cast<float>(double(a) + (double(b) - 1e-6 - double(a)) * i / n);
    return t;
}

}  // namespace tarn
