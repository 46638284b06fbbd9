#include "shapes/curves/curve_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace tarn {
namespace {

// WalkParams skips the serial chain of additions where it can; the values must still be those
// of repeated t += step, bit for bit, across binade boundaries, ties and tiny steps.
TEST(WalkParams, EqualsRepeatedAddition) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> start(-40, 40), logStep(-30, 2), unit(0, 1);
    struct fixed {
        float t, step;
    };
    std::vector<fixed> cases = {{0, 1e-5f},
                                {3, 3.4e-5f},
                                {1, std::ldexp(1.0f, -24)},
                                {1, 3 * std::ldexp(1.0f, -24)},
                                {0.999f, 1e-4f},
                                {31.99f, 1e-6f},
                                {2, 0},
                                {5, -1e-3f}};
    for (int i = 0; i < 2000; ++i) {
        const float sign = unit(rng) < 0.2f ? -1.0f : 1.0f;
        cases.push_back({start(rng), sign * std::pow(10.0f, logStep(rng))});
    }
    for (const fixed& c : cases) {
        const int m = 300;
        std::vector<float> fast(m), slow(m);
        float tf = c.t, ts = c.t;
        WalkParams(tf, c.step, fast.data(), m);
        for (int i = 0; i < m; ++i, ts += c.step) slow[i] = ts;
        ASSERT_EQ(std::memcmp(fast.data(), slow.data(), m * sizeof(float)), 0)
            << "t " << c.t << " step " << c.step;
        ASSERT_EQ(std::memcmp(&tf, &ts, sizeof tf), 0) << "t " << c.t << " step " << c.step;
    }
}

// A tenth is the float 0x3DCCCCCD, a little above 0.1, and ten float additions of it end one
// unit in the last place above 1 (1 + 2^-23), not at 1.
TEST(DisplayStep, RoundsOnceAndAccumulates) {
    const float step = DisplayStep(0, 1, 10);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &step, 4);
    EXPECT_EQ(bits, 0x3DCCCCCDu);
    std::vector<point3> pts(11);
    StepWalk(0, 1, 10, OwnPoints(pts.data()), [](float t) { return point3{t, 0, 0}; });
    EXPECT_EQ(pts[0].x, 0.0f);
    EXPECT_EQ(pts[10].x, 1.0f + std::ldexp(1.0f, -23));
}

}  // namespace
}  // namespace tarn
