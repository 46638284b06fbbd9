#include "shapes/curves/ellipse_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace tarn {
namespace {

TEST(EllipsePts, FullTurnClosesExactly) {
    std::vector<point3> pts(13);
    ASSERT_TRUE(EllipsePts(2, 1, 0, kTwoPi, 12, OwnPoints(pts.data())));
    // A last point computed from the accumulated angle would be near the first but not identical,
    // so a tolerance would hide a lost closing copy.
    EXPECT_EQ(std::memcmp(&pts[0], &pts[12], sizeof(point3)), 0);
    EXPECT_FLOAT_EQ(pts[0].x, 2);
    EXPECT_NEAR(pts[3].y, 1, 1e-6);
}

TEST(EllipsePts, ArcEndsAtItsEndAngle) {
    std::vector<point3> pts(13);
    ASSERT_TRUE(EllipsePts(2, 1, 0, 3.141593f, 12, OwnPoints(pts.data())));
    // The last point is the single-point evaluation at the end angle, near (-2, 0).
    const point3 end = EllipsePoint(2, 1, 3.141593f);
    EXPECT_EQ(pts[12].x, end.x);
    EXPECT_EQ(pts[12].y, end.y);
    EXPECT_NEAR(pts[12].x, -2, 1e-5);
    EXPECT_NEAR(pts[12].y, 0, 1e-5);
    EXPECT_NE(std::memcmp(&pts[0], &pts[12], sizeof(point3)), 0);
    std::vector<point3> world(13);
    ASSERT_TRUE(EllipseEnterPts(2, 1, 0, kTwoPi, 12, OwnPoints(world.data())));
    EXPECT_NE(std::memcmp(&world[0], &world[12], sizeof(point3)), 0);  // no full-turn copy
    EXPECT_NEAR(world[12].x, 2, 1e-5);
}

TEST(EllipseDerivs, CycleAndReversal) {
    vector3 d[4];
    EllipseDerivs(3, 2, 0.5f, false, 3, d);
    const point3 p = EllipsePoint(3, 2, 0.5f);
    const vector3 t = EllipseTangent(3, 2, 0.5f, false);
    EXPECT_FLOAT_EQ(d[0].x, p.x);
    EXPECT_FLOAT_EQ(d[1].y, t.y);
    EXPECT_FLOAT_EQ(d[2].x, -p.x);
    EXPECT_FLOAT_EQ(d[3].y, -t.y);
    EXPECT_FLOAT_EQ(EllipseTangent(3, 2, 0.5f, true).x, -t.x);
}

}  // namespace
}  // namespace tarn
