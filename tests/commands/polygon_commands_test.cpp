// Polygon, piecewise-linear curve, circle and facet dialogues with scripted answers and picks in
// the x-y view, and dragging the current polygon's points.
#include "commands/polygon_commands.h"

#include <gtest/gtest.h>

#include "shapes/curves/ellipse.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "tests/commands/pick_fixture.h"

namespace tarn {
namespace {

// Stops at the yes/no question whether the curve is closed, so a script goes on with "yes" or "no"
// before its first click.
const std::string kPolygon = "press MAIN/Create/Polygon\npress MAIN/Create/Polygon/Create\n";
const std::string kPwl = "press MAIN/Create/Pwlcurve\npress MAIN/Create/Pwlcurve/Create\n";
// Three points off one line, so the same clicks also serve as a facet, which refuses collinear
// points. Insert finishes the picking and the next answer is the name.
const std::string kTriangle = "click-world 0 0\nclick-world 2 0\nclick-world 1 2\nkey Insert\n";
// A circle asks no yes/no question: one click gives the centre and ends the picking, then come the
// radius and the name.
const std::string kCircle = "press MAIN/Create\npress MAIN/Create/Circle\n";
// The picking starts at once here, so clicks may follow directly without a "yes" or "no".
const std::string kFacet = "press MAIN/Create\npress MAIN/Create/Facet\n";

class polygonDialogue : public pickTest, public ::testing::WithParamInterface<dialogueCase> {};

TEST_P(polygonDialogue, EndsWithItsTextsAndShapes) {
    ASSERT_EQ(Run(GetParam().script), 0) << runner.Error();
    EXPECT_EQ(World().CountShapes(), GetParam().shapes);
    EXPECT_FALSE(Modes().InMode(1)) << "no pick is left running";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, polygonDialogue,
    ::testing::Values(
        dialogueCase{"ClosedPolygon", kPolygon + "yes\n" + kTriangle + "answer tri\n", 1},
        dialogueCase{"OpenPolygonWithoutPoints",
                     kPolygon + "no\nkey Escape\nexpect-status No points were selected!\n", 0},
        dialogueCase{"ClosedPolygonWithoutPoints",
                     kPolygon + "yes\nkey Escape\nexpect-status No polygon was selected!\n", 0},
        dialogueCase{"PolygonAborted",
                     kPolygon + "no\nclick-world 0 0\nkey Escape\nyes\n"
                                "expect-status No points were selected!\n",
                     0},
        dialogueCase{"AbortDeclined",
                     kPolygon + "no\nclick-world 0 0\nkey Escape\nno\n"
                                "click-world 1 1\nkey Insert\nanswer p\n",
                     1},
        dialogueCase{"NameAskedUntilGiven",
                     kPolygon + "no\n" + kTriangle + "cancel\nanswer-empty\nanswer p\n", 1},
        dialogueCase{"PolygonNameClashDeclined",
                     kPolygon + "no\n" + kTriangle + "answer p\n" + kPolygon + "no\n" + kTriangle +
                         "answer P\nno\nexpect-status Error adding Polygon!\n",
                     1},
        dialogueCase{"PwlCurve", kPwl + "no\n" + kTriangle + "answer w\n", 1},
        dialogueCase{"PwlCurveWithoutPoints",
                     kPwl + "yes\nkey Escape\nexpect-status No polygon was selected!\n", 0},
        dialogueCase{"PwlCurveNameClashDeclined",
                     kPwl + "no\n" + kTriangle + "answer w\n" + kPwl + "no\n" + kTriangle +
                         "answer w\nno\nexpect-status Error adding Pwlcurve!\n",
                     1},
        dialogueCase{"ToggleParameter",
                     "press MAIN/Create/Pwlcurve\npress MAIN/Create/Pwlcurve/Tgl Parm\n"
                     "expect-message Not implemented in this version of Brisk!\n",
                     0},
        dialogueCase{"SelectWithoutPolygons",
                     "press MAIN/Create/Polygon\npress MAIN/Create/Polygon/Select\n"
                     "expect-message There are no appropriate shapes in the world!\n",
                     0},
        dialogueCase{"SelectNothing",
                     kPolygon + "no\n" + kTriangle +
                         "answer p\npress MAIN/Create/Polygon/Select\nchoose\n"
                         "expect-status No polygonal curve was selected!\n",
                     1},
        dialogueCase{"MoveWithoutPolygon",
                     "press MAIN/Create/Polygon\npress MAIN/Create/Polygon/Move Pts\n"
                     "expect-status No polygon to modify!\n",
                     0},
        dialogueCase{"Circle", kCircle + "click-world 1 1\nanswer 2\nanswer c\n", 1},
        dialogueCase{"CirclePickCancelled", kCircle + "key Escape\n", 0},
        dialogueCase{"CircleRadiusCancelled", kCircle + "click-world 1 1\ncancel\n", 0},
        dialogueCase{"CircleNameAskedUntilGiven",
                     kCircle + "click-world 1 1\nanswer 2\ncancel\nanswer c\n", 1},
        dialogueCase{"CircleNameClashDeclined",
                     kCircle + "click-world 1 1\nanswer 2\nanswer c\n" + kCircle +
                         "click-world 0 0\nanswer 1\nanswer c\nno\n"
                         "expect-message Error adding circle!\n",
                     1},
        dialogueCase{"Facet", kFacet + kTriangle + "answer f\n", 1},
        dialogueCase{"FacetWithoutPoints",
                     kFacet + "key Escape\nexpect-status No facet was selected!\n", 0},
        dialogueCase{"FacetOfCollinearPoints",
                     kFacet + "click-world 0 0\nclick-world 1 0\nclick-world 2 0\nkey Insert\n"
                              "answer f\nexpect-message Lin dependent initial points in polygon!\n"
                              "expect-status Bad points selected for facet!\n",
                     0},
        dialogueCase{"FacetNameClashDeclined",
                     kFacet + kTriangle + "answer f\n" + kFacet + kTriangle +
                         "answer f\nno\nexpect-status Error adding facet!\n",
                     1}),
    CaseName);

TEST_F(pickTest, ClosedPolygonOfThreeClicksRepeatsItsFirstPointAndBecomesCurrent) {
    ASSERT_EQ(Run(kPolygon + "yes\n" + kTriangle + "answer tri\n"), 0) << runner.Error();
    auto* tri = dynamic_cast<polyCurve*>(Find("tri"));
    ASSERT_NE(tri, nullptr);
    EXPECT_EQ(tri->AsPwlCurve(), nullptr);
    EXPECT_TRUE(tri->closed);
    const std::vector<point3>& p = tri->bodyP->points;
    ASSERT_EQ(p.size(), 4u);
    EXPECT_TRUE(Near(p[0], Landing(0, 0)));
    EXPECT_TRUE(Near(p[1], Landing(2, 0)));
    EXPECT_TRUE(Near(p[2], Landing(1, 2)));
    EXPECT_TRUE(Near(p[3], p[0]));
    EXPECT_EQ(CurrentPolygon(Edit(), World()), tri);
}

// Each picked point is marked with a cross until the points end: the redraw of the view that
// follows takes the crosses away.
TEST_F(pickTest, PickedPointsAreMarkedWithCrossesUntilThePointsEnd) {
    ASSERT_EQ(Run(kPolygon + "yes\nclick-world 0 0\nclick-world 2 0\n"), 0) << runner.Error();
    EXPECT_TRUE(CrossAt(0, 0));
    EXPECT_TRUE(CrossAt(2, 0));
    EXPECT_FALSE(CrossAt(1, 2)) << "no cross where nothing was picked";
    ASSERT_EQ(Run("key Escape\nyes\n"), 0) << runner.Error();
    EXPECT_FALSE(CrossAt(0, 0));
    EXPECT_FALSE(CrossAt(2, 0));
}

TEST_F(pickTest, PwlCurveIsNotMadeCurrent) {
    ASSERT_EQ(Run(kPwl + "no\n" + kTriangle + "answer w\n"), 0) << runner.Error();
    auto* w = dynamic_cast<pwlCurve*>(Find("w"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->closed);
    EXPECT_EQ(w->bodyP->NumPoints(), 3);
    EXPECT_EQ(CurrentPolygon(Edit(), World()), nullptr);
}

// Selecting highlights the chosen polygon and gives the one selected before its colour back.
TEST_F(pickTest, SelectHighlightsTheChosenPolygonOnly) {
    ASSERT_EQ(Run(kPolygon + "yes\n" + kTriangle + "answer a\n" + kPwl + "no\n" + kTriangle +
                  "answer b\npress MAIN/Create/Polygon\npress MAIN/Create/Polygon/Select\n"
                  "choose a\n"),
              0)
        << runner.Error();
    shape* a = Find("a");
    shape* b = Find("b");
    constexpr colour kBlue = MakeColour(0, 0, 255);
    EXPECT_EQ(a->hue, kBlue);
    EXPECT_TRUE(Edit().closed);
    ASSERT_EQ(Run("press MAIN/Create/Polygon/Select\nchoose b\n"), 0) << runner.Error();
    EXPECT_EQ(a->hue, kDefaultHue);
    EXPECT_EQ(b->hue, kBlue);
    EXPECT_EQ(CurrentPolygon(Edit(), World()), b);
    EXPECT_FALSE(Edit().closed);
}

// The drags of Move Pts: the first point of a closed polygon takes its twin (the last) along,
// a click drops it, and a cancel asks whether all the changes of the command are to go.
class movePointsTest : public pickTest {
protected:
    void SetUp() override {
        pickTest::SetUp();
        // Leaves the POLYGON panel open with tri as the current polygon, which Move Pts works on
        // without a Select.
        ASSERT_EQ(Run(kPolygon + "yes\n" + kTriangle + "answer tri\n"), 0) << runner.Error();
        tri = Find("tri")->AsDcurve();
        // A copy of the four points, about (0, 0), (2, 0), (1, 2) and (0, 0) again, so index 3 is
        // the twin of index 0.
        before = tri->bodyP->points;
    }
    // Refers to the live points of the shape, so a call after a script sees its changes, while
    // before stays as it was.
    std::vector<point3>& Points() { return tri->bodyP->points; }
    // The click takes hold of the point and the drag then moves it, so both must start where the
    // point is now. DragLine works out its pixels while the string is built, before the script
    // runs, so the x-y view must not be zoomed or shifted in between.
    std::string MoveFirstTo(float x, float y) {
        return "press MAIN/Create/Polygon/Move Pts\nclick-world 0 0\n" + DragLine(0, 0, x, y);
    }

    // Points at the shape held by the world. Once a test has removed that shape, neither this
    // pointer nor Points() may be used.
    dcurve* tri = nullptr;
    std::vector<point3> before;
};

TEST_F(movePointsTest, DraggedFirstPointMovesItsTwinAndStaysAfterThePicksEnd) {
    ASSERT_EQ(
        Run(MoveFirstTo(-1, -1) + "click-world 2 0\n" + DragLine(2, 0, 3, 1) + "key Escape\n"), 0)
        << runner.Error();
    EXPECT_TRUE(Near(Points()[0], Landing(-1, -1)));
    EXPECT_TRUE(Near(Points()[3], Landing(-1, -1)));
    EXPECT_TRUE(Near(Points()[1], Landing(3, 1)));
    EXPECT_TRUE(Near(Points()[2], before[2]));
    EXPECT_TRUE(Same(Edit().working, before));
    EXPECT_FALSE(Modes().InMode(1));
}

TEST_F(movePointsTest, CancelledDragPutsEveryPointBackOnlyWhenConfirmed) {
    // The second drag is cancelled at once: NO goes on picking (the first change stays), YES
    // puts back the points the command started with and ends it.
    ASSERT_EQ(Run(MoveFirstTo(-1, -1) + "click-world 2 0\nkey Escape\nno\n"), 0) << runner.Error();
    EXPECT_TRUE(Near(Points()[0], Landing(-1, -1)));
    EXPECT_TRUE(Modes().InMode(1)) << "back to picking";
    ASSERT_EQ(Run("click-world 2 0\nkey Escape\nyes\n"), 0) << runner.Error();
    EXPECT_TRUE(Same(Points(), before));
    EXPECT_FALSE(Modes().InMode(1));
}

TEST_F(movePointsTest, FinishDuringADragKeepsTheChanges) {
    ASSERT_EQ(Run("press MAIN/Create/Polygon/Move Pts\nclick-world 1 2\n" + DragLine(1, 2, 1, 3) +
                  "click-world 1 3\nkey Insert\n"),
              0)
        << runner.Error();
    EXPECT_TRUE(Near(Points()[2], Landing(1, 3)));
    EXPECT_TRUE(Near(Points()[0], before[0]));
    EXPECT_FALSE(Modes().InMode(1));
}

// The polygon removed while one of its points is being dragged: the drag ends the command
// without touching the shape that went.
TEST_F(movePointsTest, RemovedPolygonEndsTheDrag) {
    ASSERT_EQ(Run("press MAIN/Create/Polygon/Move Pts\nclick-world 0 0\n"), 0) << runner.Error();
    ASSERT_EQ(World().RemoveShape(tri, true), kRemoved);
    ASSERT_EQ(Run(DragLine(0, 0, -1, -1) + "click-world 2 0\n"), 0) << runner.Error();
    EXPECT_EQ(CurrentPolygon(Edit(), World()), nullptr);
    EXPECT_FALSE(Modes().InMode(1));
}

// Undo of a drag on a selected polygon: the step's world holds the polygon in its own hue, and
// the polygon comes back current and highlighted, with the points it had before.
TEST_F(movePointsTest, UndoneDragOfASelectedPolygonKeepsItCurrentAndHighlighted) {
    ASSERT_EQ(Run("press MAIN/Create/Polygon/Select\nchoose tri\n" + MoveFirstTo(-1, -1) +
                  "key Insert\nkey Undo\nexpect-status Undone: Move Pts\n"),
              0)
        << runner.Error();
    dcurve* back = Find("tri")->AsDcurve();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(Same(back->bodyP->points, before));
    EXPECT_EQ(CurrentPolygon(Edit(), World()), back);
    EXPECT_EQ(back->hue, MakeColour(0, 0, 255));
    EXPECT_EQ(Edit().polygonHue, kDefaultHue);
    // The world after the drag was kept in the polygon's own hue too.
    ASSERT_EQ(Run("key Redo\n"), 0) << runner.Error();
    EXPECT_EQ(CurrentPolygon(Edit(), World()), Find("tri"));
    EXPECT_EQ(Edit().polygonHue, kDefaultHue);
    EXPECT_TRUE(Near(Find("tri")->AsDcurve()->bodyP->points[0], Landing(-1, -1)));
}

// A polygon moved by its frame: the drags are taken into its own coordinates.
TEST_F(movePointsTest, DragsFollowThePolygonsFrame) {
    // The frame moves by 1 in x while the stored points stay, so the first point, (0, 0) in its
    // own coordinates, is now clicked at world (1, 0).
    tri->Translate(vector3{1, 0, 0});
    ASSERT_EQ(Run("press MAIN/Create/Polygon/Move Pts\nclick-world 1 0\n" + DragLine(1, 0, 1, -1) +
                  "key Escape\n"),
              0)
        << runner.Error();
    const point3 landed = Landing(1, -1);
    // The drop near world (1, -1) is stored near (0, -1), the frame's shift taken off. Without
    // that step the point would show up near (2, -1).
    EXPECT_TRUE(Near(Points()[0], point3{landed.x - 1, landed.y, 0}));
}

TEST_F(pickTest, CircleIsCentredOnThePickAndItsCancelGivesTheViewsBack) {
    // The fixture starts with the x-y view active. Two views with the other one active differ from
    // what the picking uses, so a missing restore would show.
    host.Area().SetNumberOfViews(2);
    host.Area().ActivateView(0);
    ASSERT_EQ(Run(kCircle + "key Escape\n"), 0) << runner.Error();
    EXPECT_EQ(host.Area().NumberOfViews(), 2);
    EXPECT_EQ(host.Area().ActiveIndex(), 0);
    // Changing the views is locked while a pick holds the x-y view; a cancel has to release that
    // lock as well.
    EXPECT_TRUE(host.Area().ViewsMayChange());

    ASSERT_EQ(Run(kCircle + "click-world 1 -1\nanswer 2\nanswer c\n"), 0) << runner.Error();
    auto* c = dynamic_cast<circle*>(Find("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(host.Area().NumberOfViews(), 2);
    EXPECT_EQ(host.Area().ActiveIndex(), 0);
    const point3 centre = Landing(1, -1);
    // Elements 12 and 13 of the frame are its x and y translation: the circle is placed by its
    // frame, not by its own coordinates.
    EXPECT_FLOAT_EQ(c->frameOf[12], centre.x);
    EXPECT_FLOAT_EQ(c->frameOf[13], centre.y);
    EXPECT_EQ(c->GetCurveRes(), 12);
    point3 onCircle;
    c->Eval(0, onCircle);
    // Eval answers in the circle's own coordinates, so parameter 0 gives x = 2, the radius; in the
    // world that point lies near x = 3.
    EXPECT_NEAR(onCircle.x, 2, 1e-5);
}

TEST_F(pickTest, FacetTakesThePickedPointsAndClearsTheCurrentPolygon) {
    ASSERT_EQ(
        Run(kPolygon + "yes\n" + kTriangle + "answer tri\n" + kFacet + kTriangle + "answer f\n"), 0)
        << runner.Error();
    auto* f = dynamic_cast<facet*>(Find("f"));
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->bodyP, nullptr);
    ASSERT_EQ(f->bodyP->points.size(), 3u);
    EXPECT_TRUE(Near(f->bodyP->points[1], Landing(2, 0)));
    EXPECT_EQ(CurrentPolygon(Edit(), World()), nullptr);
}

}  // namespace
}  // namespace tarn
