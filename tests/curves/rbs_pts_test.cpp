#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "shapes/curves/rbs_eval.h"
#include "shapes/curves/rbspline.h"
#include "tests/curves/rbs_fixtures.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using texts = std::vector<std::string>;

std::vector<point3> Wavy(int n) {
    std::vector<point3> pts(n);
    for (int i = 0; i < n; ++i) {
        pts[i] = {float(i), std::sin(0.7f * float(i)), 0.25f * std::cos(1.3f * float(i))};
    }
    return pts;
}

std::vector<point3> Walk(const rbsData& c, float a, float b, int n) {
    std::vector<point3> pts(n + 1, point3{-99, -99, -99});
    EXPECT_TRUE(RbsPts(c, a, b, n, OwnPoints(pts.data())));
    return pts;
}

bool SameBits(const point3& a, const point3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(RbsPts, CollinearClampedCubicIsAStraightLine) {
    const std::vector<point3> pts = {
        {0, 0, 0}, {0.5f, 1, 1.5f}, {3, 6, 9}, {3.5f, 7, 10.5f}, {6, 12, 18}};
    const builtSpline s = Build(builder::clamped, pts);
    const std::vector<point3> line = Walk(s.Data(), s.setup.lb, s.setup.ub, 200);
    const vector3 dir{1, 2, 3};
    for (const point3& p : line) {
        const vector3 off = Cross(p, dir);
        EXPECT_NEAR(off.x, 0, 1e-4);
        EXPECT_NEAR(off.y, 0, 1e-4);
        EXPECT_NEAR(off.z, 0, 1e-4);
    }
    EXPECT_NEAR(line.front().x, 0, 1e-6);
    EXPECT_NEAR(line.back().x, 6, 1e-4);
}

TEST(RbsPts, RationalQuadraticCircleHasRadiusOne) {
    scriptedDialogue dialogue;
    const unitCircle c;
    const std::vector<point3> pts = Walk(c.Data(), 0, 1, 1000);
    for (const point3& p : pts) {
        EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-5);
        EXPECT_EQ(p.z, 0);
    }
    EXPECT_NEAR(pts.front().x, 1, 1e-6);
    EXPECT_TRUE(dialogue.Log().empty());
}

// The fixture's parameters of a walk, worked by hand for 0 to 1 in 4 steps: point i lies at
// (1 - 1e-6) i / 4 rounded to the nearest float (u = 2^-26, 1e-6 = 67.1 u): 0.25 - 16.8 u
// rounds to 0.25 - 17 u, 0.5 - 33.6 u to 0.5 - 34 u (floats in [0.25, 0.5) are multiples of
// 2 u), 0.75 - 50.3 u to 0.75 - 52 u and 1 - 67.1 u to 1 - 68 u (multiples of 4 u).
TEST(RbsPts, WalkParametersOfTheFixtureAreTheWalksOwn) {
    const float u = std::ldexp(1.0f, -26);
    const std::vector<float> expected = {0, 0.25f - 17 * u, 0.5f - 34 * u, 0.75f - 52 * u,
                                         1 - 68 * u};
    EXPECT_EQ(WalkParams(0, 1, 4), expected);
    // A straight clamped cubic from x = 0 to 3 shows its parameters scaled by 3 in x.
    const builtSpline line = Build(builder::clamped, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    const std::vector<point3> pts = Walk(line.Data(), 0, 1, 4);
    for (int i = 0; i <= 4; ++i) EXPECT_NEAR(pts[i].x, 3 * expected[i], 1e-5) << i;
}

// The walk shares span data and runs several points at once; every point must still be the
// single-point evaluation at the walk's parameter, bit for bit. The lane kernels run on blocks
// of 256 points that lie on one span (or one form 6 segment): the short curves and the walks of
// 5000 points give them whole blocks, at every degree from 1 to 3, polynomial and rational.
TEST(RbsPts, WalkIsBitwiseTheSinglePointEvaluation) {
    scriptedDialogue dialogue;
    const builtSpline clamped = Build(builder::clamped, Wavy(37));
    const builtSpline uniform = Build(builder::uniform, Wavy(37));
    const builtSpline closed = Build(builder::closed, Wavy(12));
    builtSpline quadratic = Build(builder::clamped, Wavy(9));
    quadratic.setup.M = 2;  // same knot count, one degree lower: K = 9
    quadratic.setup.K = 9;
    quadratic.cpts = Wavy(10);
    const std::vector<float> quarticKnots = {0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3};
    const std::vector<point3> quarticPts = Wavy(7);
    const rbsData quartic{0, 6, 4, 0, 0, 1, quarticKnots.data(), nullptr, quarticPts.data()};
    const unitCircle circle;
    const builtSpline oneSpan = Build(builder::clamped, Wavy(4));
    const builtSpline threeSpans = Build(builder::clamped, Wavy(6));
    const builtSpline twoSegments = Build(builder::uniform, Wavy(5));
    const std::vector<float> linearKnots = {0, 0, 1, 2, 3, 4, 4};
    const std::vector<point3> linearPts = Wavy(5);
    const rbsData linear{0, 4, 1, 0, 0, 1, linearKnots.data(), nullptr, linearPts.data()};
    const std::vector<float> linearWeights = {1, 2, 0.5f, 1, 3};
    const rbsData linearRational{
        0, 4, 1, 0, 0, 0, linearKnots.data(), linearWeights.data(), linearPts.data()};
    struct row {
        const char* name;
        rbsData data;
        float a, b;
    };
    const row rows[] = {
        {"clamped", clamped.Data(), clamped.setup.lb, clamped.setup.ub},
        {"clamped backwards", clamped.Data(), clamped.setup.ub, clamped.setup.lb},
        {"uniform", uniform.Data(), uniform.setup.lb, uniform.setup.ub},
        {"closed", closed.Data(), closed.setup.lb, closed.setup.ub},
        {"quadratic", quadratic.Data(), 0.5f, 6.5f},
        {"quartic", quartic, 0, 3},
        {"circle", circle.Data(), 0, 1},
        {"circle arc", circle.Data(), 0.1f, 0.6f},
        {"cubic, one span", oneSpan.Data(), oneSpan.setup.lb, oneSpan.setup.ub},
        {"cubic, three spans", threeSpans.Data(), threeSpans.setup.lb, threeSpans.setup.ub},
        {"uniform, two segments", twoSegments.Data(), twoSegments.setup.lb, twoSegments.setup.ub},
        {"linear", linear, 0, 4},
        {"linear backwards", linear, 4, 0},
        {"linear rational", linearRational, 0.5f, 3.5f},
    };
    for (const row& r : rows) {
        for (int n : {1, 7, 64, 1000, 5000}) {
            const std::vector<point3> pts = Walk(r.data, r.a, r.b, n);
            const std::vector<float> t = WalkParams(r.a, r.b, n);
            for (int i = 0; i <= n; ++i) {
                point3 p;
                ASSERT_TRUE(EvalRbs(r.data, t[i], p));
                ASSERT_TRUE(SameBits(p, pts[i])) << r.name << " n " << n << " point " << i;
            }
        }
    }
}

TEST(RbsPts, FastPathEqualsGeneralPath) {
    const builtSpline fast = Build(builder::uniform, Wavy(20));
    builtSpline general = fast;
    general.setup.formNo = 0;
    const std::vector<point3> a = Walk(fast.Data(), fast.setup.lb, fast.setup.ub, 500);
    const std::vector<point3> b = Walk(general.Data(), fast.setup.lb, fast.setup.ub, 500);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-5);
        EXPECT_NEAR(a[i].y, b[i].y, 1e-5);
        EXPECT_NEAR(a[i].z, b[i].z, 1e-5);
    }
}

TEST(RbsPts, EqualBoundsRepeatOnePoint) {
    const builtSpline s = Build(builder::clamped, Wavy(6));
    const std::vector<point3> pts = Walk(s.Data(), 1.5f, 1.5f, 4);
    point3 p;
    ASSERT_TRUE(EvalRbs(s.Data(), 1.5f, p));
    for (const point3& q : pts) EXPECT_TRUE(SameBits(p, q));
}

// A domain past the knots clamps every point beyond them, with one message per walk.
TEST(RbsPts, OutOfRangeIsReportedOncePerWalk) {
    scriptedDialogue dialogue;
    const builtSpline s = Build(builder::clamped, Wavy(4));
    const std::vector<point3> pts = Walk(s.Data(), -1, 2, 30);
    EXPECT_EQ(dialogue.Statuses(), texts{"r was to left of valid interval in RbsPts!"});
    EXPECT_EQ(dialogue.Messages(), texts{"r was to right of valid interval in RbsPts!"});
    EXPECT_TRUE(SameBits(pts[0], pts[1]));
    EXPECT_TRUE(SameBits(pts[29], pts[30]));
}

// Drawing a clamped B-spline over its own domain: the running parameter may overshoot the
// last knot by its rounding, which must not raise the right-of-interval message (it did for 5
// of these 34 curves at resolution 12, 10 at 20 and 13 at 100). The last point is the curve's
// end whatever the rounding.
TEST(RbsPts, OwnDomainWalkReportsNothing) {
    for (int points = 4; points <= 37; ++points) {
        for (int res : {12, 20, 100}) {
            SCOPED_TRACE(std::to_string(points) + " points, resolution " + std::to_string(res));
            scriptedDialogue dialogue;
            std::unique_ptr<rbspline> curve = ClampedBsplineP(Wavy(points), res);
            ASSERT_NE(curve, nullptr);
            curve->MakeBody();
            EXPECT_TRUE(dialogue.Messages().empty()) << dialogue.Messages().front();
            EXPECT_TRUE(dialogue.Statuses().empty());
            const point3 last = curve->bodyP->points.back();
            EXPECT_NEAR(last.x, float(points - 1), 1e-4);
        }
    }
}

TEST(RbsEnterPts, WorldPointsWithStrideAndMessages) {
    scriptedDialogue dialogue;
    const builtSpline s = Build(builder::clamped, Wavy(5));
    frame f;
    f[12] = 10;  // moved 10 along x
    std::vector<point3> world(12, point3{-1, -1, -1});
    const pointSink sink{world.data(), 1, 2, &f};
    ASSERT_TRUE(RbsEnterPts(s.Data(), s.setup.lb, s.setup.ub, 4, sink));
    const std::vector<point3> own = Walk(s.Data(), s.setup.lb, s.setup.ub, 4);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(world[1 + 2 * i].x, own[i].x + 10);
        EXPECT_FLOAT_EQ(world[1 + 2 * i].y, own[i].y);
        EXPECT_EQ(world[2 * i].x, -1);
    }
    ASSERT_TRUE(RbsEnterPts(s.Data(), -1, 0.5f, 4, sink));
    EXPECT_EQ(dialogue.Messages(), texts{"r was to left of valid interval in EnterPts!"});
}

TEST(RbsPts, CurvesBeyondTheLimitsWriteNothing) {
    scriptedDialogue dialogue;
    std::vector<float> knots(45);
    for (int i = 0; i < 45; ++i) knots[i] = float(i);
    const std::vector<point3> cpts(41);
    const rbsData big{0, 40, 3, 0, 0, 1, knots.data(), nullptr, cpts.data()};
    std::vector<point3> pts(9, point3{-1, -1, -1});
    EXPECT_FALSE(RbsPts(big, 3, 41, 8, OwnPoints(pts.data())));
    EXPECT_FALSE(RbsEnterPts(big, 3, 41, 8, OwnPoints(pts.data())));
    EXPECT_EQ(dialogue.Messages(), (texts{"rbspline arrays not large enough!",
                                          "rbspline arrays not large enough in EnterPts!"}));
    for (const point3& p : pts) EXPECT_EQ(p.x, -1);
}

}  // namespace
}  // namespace tarn
