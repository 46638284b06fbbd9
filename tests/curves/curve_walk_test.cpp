#include "shapes/curves/curve_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace tarn {
namespace {

// The parameters of a walk are worked from their indices: each is the float nearest its exact
// value a + (b - a) i / n. With a = 0, b = 36 and n = 2^21 that value is 36 i / 2^21, exact in
// double, so the nearest float is known without the walk's own arithmetic; a running sum of
// the step would have drifted by thousands of units in the last place by the end.
TEST(WalkParam, IsTheFloatNearestTheExactParameter) {
    const int n = 1 << 21;
    for (int i = 0; i <= n; i += i < n - 4096 ? 997 : 1) {
        const double x = 36.0 * i / n;
        const float t = WalkParam(0, 36, n, i);
        const float below = std::nextafter(t, -1.0f), above = std::nextafter(t, 100.0f);
        ASSERT_LE(std::fabs(double(t) - x), std::fabs(double(below) - x)) << i;
        ASSERT_LE(std::fabs(double(t) - x), std::fabs(double(above) - x)) << i;
    }
}

// The ends are the walk's own ends, exactly; a tenth summed ten times would end at 1 + 2^-23.
TEST(WalkParam, EndsExactlyAtBothEndsAndNeverTurnsBack) {
    EXPECT_EQ(WalkParam(0, 1, 10, 0), 0.0f);
    EXPECT_EQ(WalkParam(0, 1, 10, 10), 1.0f);
    EXPECT_EQ(WalkParam(6.283185f, 0.2f, 7, 7), 0.2f);
    EXPECT_EQ(WalkParam(2.5f, 9, 0, 0), 2.5f);  // a walk of no intervals is its start
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> end(-40, 40);
    std::uniform_int_distribution<int> count(1, 5000);
    for (int k = 0; k < 200; ++k) {
        const float a = end(rng), b = end(rng);
        const int n = count(rng);
        const float sign = b < a ? -1.0f : 1.0f;
        for (int i = 1; i <= n; ++i)
            ASSERT_GE(sign * (WalkParam(a, b, n, i) - WalkParam(a, b, n, i - 1)), 0)
                << a << " " << b << " " << i;
        ASSERT_EQ(WalkParam(a, b, n, n), b);
    }
    // Inside, the floats nearest the tenths.
    EXPECT_EQ(WalkParam(0, 1, 10, 4), 0.4f);
    EXPECT_EQ(WalkParam(0, 1, 10, 7), 0.7f);
    EXPECT_EQ(WalkParam(1, 0, 10, 3), 0.7f);
}

// The default walk evaluates at the walk's parameters, its last point at b.
TEST(StepWalk, EvaluatesAtTheWalksParameters) {
    std::vector<point3> pts(11);
    StepWalk(0, 1, 10, OwnPoints(pts.data()), [](float t) { return point3{t, 0, 0}; });
    EXPECT_EQ(pts[0].x, 0.0f);
    EXPECT_EQ(pts[3].x, 0.3f);
    EXPECT_EQ(pts[10].x, 1.0f);
}

}  // namespace
}  // namespace tarn
