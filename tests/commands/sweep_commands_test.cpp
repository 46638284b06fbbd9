// Extrude and Revolve with scripted answers: the curve chosen from "CURVES", the sweep's
// questions, and the surfaces made from a polygon picked in the x-y view.
#include "commands/sweep_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shapes/curves/ellipse.h"
#include "shapes/discrete/dsurface.h"
#include "tests/commands/pick_fixture.h"

namespace tarn {
namespace {

// A closed triangle "tri" and an open polyline "line" from (1, 0) to (1, 2) in the x-y plane.
const std::string kCurves =
    "press MAIN/Create/Polygon\npress MAIN/Create/Polygon/Create\nyes\n"
    "click-world 1 0\nclick-world 2 0\nclick-world 1 1\nkey Insert\nanswer tri\n"
    "press MAIN/Create/Polygon/Create\nno\nclick-world 1 0\nclick-world 1 2\nkey Insert\n"
    "answer line\npress MAIN/Create/Polygon/CREATE\n";
const std::string kExtrude = "press MAIN/Create/Extrude\n";
const std::string kRevolve = "press MAIN/Create/Revolve\n";

class sweepDialogue : public pickTest, public ::testing::WithParamInterface<dialogueCase> {};

TEST_P(sweepDialogue, EndsWithItsTextsAndShapes) {
    ASSERT_EQ(Run(GetParam().script), 0) << runner.Error();
    EXPECT_EQ(World().CountShapes(), GetParam().shapes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, sweepDialogue,
    ::testing::Values(
        dialogueCase{"ExtrudeWithoutCurves",
                     kExtrude + "expect-message There are no curves in the world!\n", 0},
        dialogueCase{"RevolveWithoutCurves",
                     kRevolve + "expect-message There are no curves in the world!\n", 0},
        dialogueCase{"ExtrudeNothingChosen",
                     kCurves + kExtrude + "choose\nexpect-status No curve was selected!\n", 2},
        dialogueCase{"RevolveNothingChosen",
                     kCurves + kRevolve + "choose\nexpect-status No curve was selected!\n", 2},
        dialogueCase{"ExtrudeClosedWithCaps",
                     kCurves + kExtrude + "choose tri\nanswer 0 0 2\nyes\nno\nanswer prism\n", 3},
        // An open curve is asked for no caps.
        dialogueCase{"ExtrudeOpen", kCurves + kExtrude + "choose line\nanswer\nanswer wall\n", 3},
        dialogueCase{"ExtrudeVectorCancelled", kCurves + kExtrude + "choose tri\ncancel\n", 2},
        dialogueCase{"ExtrudeNameCancelled",
                     kCurves + kExtrude + "choose tri\nanswer\nno\nno\ncancel\n", 2},
        dialogueCase{"ExtrudeNameClashDeclined",
                     kCurves + kExtrude +
                         "choose line\nanswer\nanswer tri\nno\n"
                         "expect-message Error adding extrusion!\n",
                     2},
        dialogueCase{"RevolveFull",
                     kCurves + kRevolve + "choose line\nanswer y\nanswer vase\nyes\n", 3},
        dialogueCase{"RevolveAxisRetried",
                     kCurves + kRevolve +
                         "choose line\nanswer q\nanswer-empty\nanswer Y\n"
                         "answer vase\nyes\n"
                         "expect-message Invalid input! Reenter value.\n",
                     3},
        dialogueCase{"RevolveAxisCancelled", kCurves + kRevolve + "choose line\ncancel\n", 2},
        dialogueCase{"RevolvePointCancelled",
                     kCurves + kRevolve +
                         "choose line\nanswer p\nanswer 0 0 0\ncancel\n"
                         "expect-message Bad input! Reenter value.\n",
                     2},
        dialogueCase{"RevolveAboutTwoPoints",
                     kCurves + kRevolve +
                         "choose line\nanswer P\nanswer 0 0 0\nanswer 0 1 0\n"
                         "answer vase\nyes\n",
                     3},
        dialogueCase{"RevolveArcCancelled",
                     kCurves + kRevolve + "choose line\nanswer y\nanswer vase\nno\ncancel\n", 2},
        dialogueCase{"RevolveNameClashDeclined",
                     kCurves + kRevolve +
                         "choose line\nanswer y\nanswer tri\nyes\nno\n"
                         "expect-message Error adding surface of revolution!\n",
                     2}),
    CaseName);

// The prism over the triangle: its points are the triangle and the triangle raised by the
// sweep vector, and the base makes a fourth facet beside the three sides.
TEST_F(pickTest, ExtrusionOfAClosedPolygonIsAPrismWithTheCapsAsked) {
    ASSERT_EQ(Run(kCurves + kExtrude + "choose tri\nanswer 0 0 2\nyes\nno\nanswer prism\n"), 0)
        << runner.Error();
    auto* prism = dynamic_cast<dsurface*>(Find("prism"));
    ASSERT_NE(prism, nullptr);
    const std::vector<point3>& p = prism->bodyP->points;
    ASSERT_EQ(p.size(), 6u);
    const point3 corner = Landing(2, 0);
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](const point3& q) {
        return Near(q, point3{corner.x, corner.y, 2});
    }));
    for (const point3& q : p) EXPECT_TRUE(q.z == 0 || q.z == 2);
    EXPECT_EQ(prism->bodyP->facets.size(), 4u);
}

// "NO" and the bounds 0,90 about the y axis: the line x = 1 turns a quarter of the way, so
// every point of the surface lies at distance 1 from the axis between the angles 0 and 90
// degrees, and both ends of the arc are reached.
TEST_F(pickTest, RevolutionWithBoundsMakesAQuarterTurn) {
    ASSERT_EQ(Run(kCurves + kRevolve + "choose line\nanswer y\nanswer quarter\nno\nanswer 0,90\n"),
              0)
        << runner.Error();
    auto* quarter = dynamic_cast<dsurface*>(Find("quarter"));
    ASSERT_NE(quarter, nullptr);
    const float x0 = Landing(1, 0).x;
    float lowest = 1e9f, highest = -1e9f;
    for (const point3& own : quarter->bodyP->points) {
        const point3 q = ApplyToPoint(quarter->frameOf, own);
        EXPECT_NEAR(std::hypot(q.x, q.z), x0, 1e-4);
        const float degrees = std::atan2(std::fabs(q.z), q.x) * 180.0f / 3.14159265f;
        lowest = std::min(lowest, degrees);
        highest = std::max(highest, degrees);
    }
    EXPECT_NEAR(lowest, 0, 0.01);
    EXPECT_NEAR(highest, 90, 0.01);
}

// A parametric curve sweeps itself into a parametric surface: a circle of radius 1 about the
// origin, extruded along z and turned about the line x = 3 (a torus), each a surface of the
// world. An open circle is asked for no caps.
TEST_F(pickTest, ParametricCurvesSweepIntoParametricSurfaces) {
    std::unique_ptr<shape> ring = MakeCircle(1, 12);
    ASSERT_EQ(World().AddToWorld(ring, "ring"), kAdded);
    ASSERT_EQ(Run(kExtrude + "choose ring\nanswer 0 0 3\nanswer tube\n" + kRevolve +
                  "choose ring\nanswer p\nanswer 3 0 0\nanswer 3 1 0\nanswer torus\nyes\n"),
              0)
        << runner.Error();
    for (const char* name : {"tube", "torus"}) {
        shape* s = Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(s->IsSurface()) << name;
        EXPECT_EQ(s->Kind(), 5) << name;
    }
}

}  // namespace
}  // namespace tarn
