// The parametric curve classes: display bodies with known answers, the domain and resolution
// rules, the unit-parameter variants, control-point crosses, the builders' refusal and the
// "PRM CURVS" selection.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "shapes/curves/curve_select.h"
#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/world.h"
#include "tests/support/fake_display.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_device.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// The rational quadratic full circle of radius 1: 9 control points, weights 1 and sqrt(1/2).
std::unique_ptr<rbspline> UnitCircleSpline() {
    // The weight at the corners of the square is cos 45 degrees, about 0.7071, which makes each
    // quarter an exact circular arc. The double knots at 0.25, 0.5 and 0.75 separate the four
    // quarters, and K = 8 with degree 2 takes 9 + 2 + 1 = 12 knots.
    const float h = std::sqrt(0.5f);
    std::vector<point3> cpts = {{1, 0, 0},   {1, 1, 0},  {0, 1, 0},  {-1, 1, 0}, {-1, 0, 0},
                                {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 0}};
    rbsFlags f;
    f.planar = 1;
    f.polynomial = 0;
    return RbsplineP(f, 8, 2, {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1},
                     {1, h, 1, h, 1, h, 1, h, 1}, std::move(cpts), {0, 0, 1});
}

TEST(CurveBodies, ClampedCubicOnCollinearPointsIsTheSegmentBetweenItsEnds) {
    std::vector<point3> pts;
    // The points are i * i times (1, 2, -1): all on one line but unevenly spaced, from the origin
    // to x = 36. A B-spline stays within the hull of its control points, so the curve can't leave
    // that segment, and the clamped ends reach both of its end points.
    for (int i = 0; i < 7; ++i) pts.push_back({float(i * i), 2.0f * float(i * i), -float(i * i)});
    auto c = ClampedBsplineP(pts, 40);
    ASSERT_NE(c, nullptr);
    c->MakeBody();
    ASSERT_EQ(c->bodyP->NumPoints(), 41);
    for (const point3& p : c->bodyP->points) {
        EXPECT_NEAR(p.y, 2 * p.x, 1e-3f);
        EXPECT_NEAR(p.z, -p.x, 1e-3f);
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 36.001f);
    }
    EXPECT_NEAR(c->bodyP->points.front().x, 0, 1e-5f);
    EXPECT_NEAR(c->bodyP->points.back().x, 36, 1e-3f);
}

TEST(CurveBodies, RationalQuadraticCircleHasRadiusOneAtEveryDisplayPoint) {
    auto c = UnitCircleSpline();
    ASSERT_NE(c, nullptr);
    // A resolution of 97 isn't a multiple of 4, so no display point falls on the inner joints at
    // 0.25, 0.5 and 0.75, where the curve meets a control point and the radius would be right even
    // with wrong weights.
    c->SetCurveRes(97);
    c->MakeBody();
    ASSERT_EQ(c->bodyP->NumPoints(), 98);
    for (const point3& p : c->bodyP->points) EXPECT_NEAR(std::hypot(p.x, p.y), 1.0f, 2e-6f);
}

TEST(CurveBodies, EllipseFullTurnRepeatsItsFirstPointExactly) {
    ellipse e(2, 1);
    e.MakeBody();
    ASSERT_EQ(e.bodyP->NumPoints(), 13);
    // Compared exactly, since the cosine and sine of a rounded two pi could miss the first point
    // by a last digit and leave the outline open.
    EXPECT_EQ(e.bodyP->points.back().x, e.bodyP->points.front().x);
    EXPECT_EQ(e.bodyP->points.back().y, e.bodyP->points.front().y);
}

TEST(CurveDomain, SetDomainRecomputesTheClosedFlagAndTheBody) {
    scriptedDialogue dialogue;
    circle c(1);
    // The body is made before the domain changes, so the end point checked below shows that
    // SetDomain rebuilt it without another call to MakeBody.
    c.MakeBody();
    c.SetDomain(0, 3.141592f);
    EXPECT_FALSE(c.IsClosed());
    EXPECT_NEAR(c.bodyP->points.back().x, -1, 1e-5f);
    c.SetDomain(0, kTwoPi);
    EXPECT_TRUE(c.IsClosed());

    // The first and last control points coincide, yet the curve is open: a uniform B-spline
    // doesn't pass through its end control points, so equal ones don't close it.
    auto u = UniformBsplineP({{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {0, 0, 0}}, 8);
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->IsClosed());
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(CurveDomain, ReversedDomainRunsFromLbToUbWithTangentsAlongTheTravel) {
    circle c(1);
    c.SetDomain(3.141592f, 0);
    c.MakeBody();
    EXPECT_NEAR(c.bodyP->points.front().x, -1, 1e-5f);
    EXPECT_NEAR(c.bodyP->points.back().x, 1, 1e-5f);
    vector3 v;
    // At a quarter turn the derivative by the parameter is (-1, 0). The domain runs from pi down
    // to 0, so the tangent has to be turned round to follow the travel.
    c.Tangent(1.5707963f, v);
    EXPECT_NEAR(v.x, 1, 1e-5f);  // moving from (0, 1) towards (1, 0)
}

TEST(CurveResolution, NonPositiveResolutionShowsItsMessageAndChangesNothing) {
    for (int bad : {0, -3}) {
        scriptedDialogue dialogue;
        ellipse e(1, 1);
        e.MakeBody();
        // Remembers where the points are stored; the same address afterwards indicates that the
        // refused call left the body alone.
        const point3* before = e.bodyP->points.data();
        e.SetCurveRes(bad);
        EXPECT_EQ(dialogue.Messages(),
                  std::vector<std::string>{"Invalid resolution in SetCurveRes."});
        EXPECT_EQ(e.GetCurveRes(), kEllipseRes);
        EXPECT_EQ(e.bodyP->points.data(), before);
    }
    // A valid resolution rebuilds an existing body at once: 5 steps give 6 points.
    ellipse e(1, 1);
    e.MakeBody();
    e.SetCurveRes(5);
    EXPECT_EQ(e.bodyP->NumPoints(), 6);
}

TEST(CurveUnitVariants, ScaleDerivativesAndFillADegenerateDomainWithOnePoint) {
    ellipse e(2, 1);
    e.SetDomain(0, 2);
    curveDerivArray plain, unit;
    e.Derivs(1, 2, plain);
    e.DerivsUnit(0.5f, 2, unit);
    EXPECT_NEAR(unit[1].x, 2 * plain[1].x, 1e-5f);
    EXPECT_NEAR(unit[2].y, 4 * plain[2].y, 1e-5f);

    e.SetDomain(1, 1);
    SetOrigin(e.frameOf, {10, 0, 0});
    point3 pts[8];
    e.EnterPtsUnit(0, 1, 3, pts, 1, 2);
    for (int i = 1; i < 8; i += 2) {
        EXPECT_NEAR(pts[i].x, 10 + 2 * std::cos(1.0f), 1e-5f);
        EXPECT_NEAR(pts[i].y, std::sin(1.0f), 1e-5f);
    }
}

TEST(CurveControlPoints, ShownControlPointsAreMarkedWithCrossesAfterTheCurve) {
    auto c = UniformBsplineP({{1, 1, 0}, {2, 1, 0}, {3, 2, 0}, {4, 1, 0}}, 4);
    ASSERT_NE(c, nullptr);
    c->MakeBody();
    test::linearDisplay d;
    test::recordingDevice device;
    c->DrawGdi(device, d);
    const std::size_t plain = device.log.size();
    EXPECT_EQ(plain, 1u);  // the curve's pen; its lines go through the display
    c->ToggleCtlPts();
    // The log isn't cleared, so it still holds the entry of the first drawing. The second adds the
    // curve's pen, the pen of the crosses and 4 * 4 stroke entries: 2 + 1 + 16 = 19 in all.
    c->DrawGdi(device, d);
    // Pen of the curve, pen of the crosses, then two strokes (move + line) per control point.
    ASSERT_EQ(device.log.size(), 2 * plain + 1 + 4 * 4);
    // The first stroke for control point (1, 1) is vertical and centred on (10, 90), reaching 3
    // units to either side.
    EXPECT_EQ(device.log[2 * plain + 1], "Move 10 87");
    EXPECT_EQ(device.log[2 * plain + 2], "Line 10 93");
}

TEST(CurveBuilders, FewerThanFourPointsAreRefusedWithTheirMessage) {
    using builder = std::unique_ptr<rbspline> (*)(std::vector<point3>, int);
    // The casts give the three builders one function pointer type, so that a single loop can check
    // the rule they share.
    for (builder make :
         {builder(ClampedBsplineP), builder(UniformBsplineP), builder(ClosedBsplineP)}) {
        scriptedDialogue dialogue;
        EXPECT_EQ(make({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, 8), nullptr);
        EXPECT_EQ(dialogue.Messages(),
                  std::vector<std::string>{"Cubic B-spline has less than 4 control points!"});
    }
    // The fifth point repeats the first. The domain from 3 to 7 has four unit spans, one for each
    // distinct corner.
    auto closedSpline = ClosedBsplineP({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, 8);
    ASSERT_NE(closedSpline, nullptr);
    EXPECT_TRUE(closedSpline->closed);
    EXPECT_EQ(closedSpline->lb, 3);
    EXPECT_EQ(closedSpline->ub, 7);
}

TEST(CurveFactories, InvalidSplinesAreRefusedWithTheirMessageAndNeverEvaluated) {
    scriptedDialogue dialogue;
    EXPECT_EQ(PmsplineP(7, 0, 3, {0, 1}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}), nullptr);
    // The array sizes agree with each other: K = 40 means 41 control points, and degree 3 then
    // takes 45 knots. The refusal therefore comes from the limit on K and not from a mismatch.
    EXPECT_EQ(RbsplineP({}, 40, 3, std::vector<float>(45), {}, std::vector<point3>(41), {}),
              nullptr);
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"Invalid ctype for this parametric spline!",
                                        "Rbspline arrays too small!"}));
    EXPECT_TRUE(dialogue.Statuses().empty());
}

// --- selection and prompts ---

class curveSelection : public ::testing::Test {
protected:
    void SetUp() override {
        // Stands in for the list window: it records the title and the names offered, then answers
        // at once, so a selection is finished when SelectPcCurve returns.
        w.SetListChooser([this](const std::string& t, const world::choiceNamer& name,
                                const world::choiceCommand& command) {
            title = t;
            // The namer returns null past the last name, which ends the list.
            for (int i = 0; name(i); ++i) listed.push_back(name(i));
            command(answer);
        });
    }
    void Add(std::unique_ptr<shape> s, const std::string& name) { w.AddToWorld(s, name); }

    scriptedDialogue dialogue;
    world w;
    std::string title;
    std::vector<std::string> listed;
    // Null means that nothing is chosen, and it stays so unless a test sets a name.
    const char* answer = nullptr;
    std::unique_ptr<pcurve> received;
    pcurveReceiver receive = [this](std::unique_ptr<pcurve> c) { received = std::move(c); };
};

TEST_F(curveSelection, ListsTheParametricCurvesAndHandsOnACopyOfTheChosenOne) {
    // A polyline is a curve of the world but not a parametric one, so it must not be listed.
    Add(std::make_unique<polyCurve>(std::vector<point3>{{0, 0, 0}, {1, 0, 0}}), "poly");
    Add(std::make_unique<circle>(2), "ring");
    answer = "ring";
    EXPECT_TRUE(SelectPcCurve(w, receive));
    EXPECT_EQ(title, "PRM CURVS");
    EXPECT_EQ(listed, std::vector<std::string>{"ring"});
    ASSERT_NE(received, nullptr);
    // The receiver owns a separate copy, so changing it leaves the shape in the world as it was.
    EXPECT_NE(received.get(), w.FindInWorld("ring"));
    EXPECT_EQ(received->CurveKind(), 1);
    EXPECT_FALSE(received->InWorld());
}

TEST_F(curveSelection, ReportsAnEmptyChoiceAWorldWithoutCurvesAndAnUnknownName) {
    EXPECT_FALSE(SelectPcCurve(w, receive));
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"There are no appropriate shapes in the world!"});
    Add(std::make_unique<ellipse>(2, 1), "oval");
    // The result tells whether there was a list to show, not whether a curve was chosen: here it
    // is true although the answer is still null, and the receiver isn't called.
    EXPECT_TRUE(SelectPcCurve(w, receive));
    // Called directly, because a name taken from the list would exist in the world.
    DoSelectPcCurve(w, "nothing", receive);
    EXPECT_EQ(dialogue.Statuses(),
              (std::vector<std::string>{"No curve was selected!",
                                        "Impossible case #1 in DoSelectPcCurve!"}));
    EXPECT_EQ(received, nullptr);
}

TEST_F(curveSelection, ResolutionPromptOffersTheCurrentResolution) {
    ellipse e(1, 1);
    // The answers are used in order: the first prompt stores 24, and the second then offers 24 as
    // its default. Cancelling it returns false and keeps that value.
    dialogue.Answer("24").Cancel();
    EXPECT_TRUE(AskCurveRes(e, "oval"));
    EXPECT_FALSE(AskCurveRes(e, "oval"));
    EXPECT_EQ(dialogue.Questions(), (std::vector<std::string>{"New resolution for oval:  ",
                                                              "New resolution for oval:  "}));
    EXPECT_EQ(dialogue.Defaults(), (std::vector<std::string>{"12", "24"}));
    EXPECT_EQ(e.GetCurveRes(), 24);
}

}  // namespace
}  // namespace tarn
