// The SPLINES panel's dialogues with scripted answers and picks in the x-y view: open, periodic
// and closed cubic B-splines, selection, resolution, control points shown and dragged.
#include "commands/spline_commands.h"

#include <gtest/gtest.h>

#include "shapes/curves/rbspline.h"
#include "tests/commands/pick_fixture.h"

namespace tarn {
namespace {

const std::string kSplines = "press MAIN/Create/Splines\n";
// Four points are the fewest that Open and Periodic accept.
const std::string kFourClicks =
    "click-world -2 0\nclick-world -1 2\nclick-world 1 2\nclick-world 2 0\nkey Insert\n";
// One point short for Open and Periodic, but enough for Closed, which repeats the first point as
// the fourth.
const std::string kThreeClicks = "click-world -2 0\nclick-world 0 2\nclick-world 2 0\nkey Insert\n";
// The highlight of the current spline, the same colour that a selected polygon gets.
constexpr colour kBlue = MakeColour(0, 0, 255);

// An item of the SPLINES panel, which the scripts enter first (entering it anew would leave
// no current spline).
std::string Press(const char* item) {
    return "press MAIN/Create/Splines/" + std::string(item) + "\n";
}

// n clicks along a row from x = -3 in steps of 0.15.
std::string Row(int n) {
    std::string lines;
    // The 37th click is at x = -3 + 0.15 * 36 = 2.4 and the 38th at 2.55. No Insert is added, so a
    // script can show whether the picking ends by itself.
    for (int i = 0; i < n; ++i) lines += "click-world " + std::to_string(-3 + 0.15 * i) + " 1\n";
    return lines;
}

// Starts in the SPLINES panel.
class splineTest : public pickTest {
protected:
    // Enters the panel once for the whole test, so the bodies can press its items in several
    // scripts and keep their current spline.
    void SetUp() override {
        pickTest::SetUp();
        ASSERT_EQ(Run(kSplines), 0) << runner.Error();
    }
};

// Built on pickTest and not on splineTest, because the test body puts the panel's press in front
// of each script itself.
class splineDialogue : public pickTest, public ::testing::WithParamInterface<dialogueCase> {};

TEST_P(splineDialogue, EndsWithItsTextsAndShapes) {
    ASSERT_EQ(Run(kSplines + GetParam().script), 0) << runner.Error();
    EXPECT_EQ(World().CountShapes(), GetParam().shapes);
    EXPECT_FALSE(Modes().InMode(1));
    if (GetParam().shapes == 0) {
        EXPECT_EQ(CurrentSpline(Edit(), World()), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, splineDialogue,
    ::testing::Values(
        dialogueCase{"Open", Press("Open") + kFourClicks + "answer s\n", 1},
        dialogueCase{
            "OpenOfThreePoints",
            Press("Open") + kThreeClicks + "expect-message A spline must have at least 4 points!\n",
            0},
        dialogueCase{"PeriodicOfThreePoints",
                     Press("Periodic") + kThreeClicks +
                         "expect-message A spline must have at least 4 points!\n",
                     0},
        dialogueCase{"ClosedOfThreePoints", Press("Closed") + kThreeClicks + "answer s\n", 1},
        dialogueCase{"NoPoints",
                     Press("Closed") + "key Escape\nexpect-status No spline was defined!\n", 0},
        // The 37th point ends the picking: the next line answers the name.
        dialogueCase{"OpenStopsAtThe37thPoint", Press("Open") + Row(37) + "answer s\n", 1},
        dialogueCase{
            "PeriodicBeyondTheCurveLimits",
            Press("Periodic") + Row(38) + "key Insert\nexpect-message Rbspline arrays too small!\n",
            0},
        dialogueCase{"NameAskedUntilGiven",
                     Press("Open") + kFourClicks + "answer-empty\ncancel\nanswer s\n", 1},
        dialogueCase{"NameClashDeclined",
                     Press("Open") + kFourClicks + "answer s\n" + Press("Open") + kFourClicks +
                         "answer s\nno\nexpect-status Error adding rational B-spline!\n",
                     1},
        dialogueCase{
            "SelectWithoutSplines",
            Press("Select") + "expect-message There are no appropriate shapes in the world!\n", 0},
        dialogueCase{"SelectNothing",
                     Press("Open") + kFourClicks + "answer s\n" + Press("Select") +
                         "choose\nexpect-status No spline was selected!\n",
                     1},
        dialogueCase{"EditResWithoutSpline",
                     Press("Edit Res") + "expect-status No spline to edit!\n", 0},
        dialogueCase{"MoveWithoutSpline",
                     Press("Mov Ctrl") + "expect-status No spline to modify!\n", 0},
        dialogueCase{"ToggleWithoutSpline",
                     Press("Tgl Ctrl") + "expect-status No control points to show!\n", 0},
        dialogueCase{
            "NewControlPoint",
            Press("New Ctrl") + "expect-message Inserting control points not yet implemented!\n",
            0}),
    CaseName);

TEST_F(splineTest, SplinesOfEachKindAreCurrentHighlightedAndInTheXYPlane) {
    struct kindCase {
        const char* item;
        int controlPoints;
        int periodic;
        bool closed;
        const char* name;
    };
    for (const kindCase& k :
         {kindCase{"Open", 4, 0, false, "open"}, kindCase{"Periodic", 4, 1, false, "periodic"},
          kindCase{"Closed", 5, 1, true, "closed"}}) {
        ASSERT_EQ(Run(Press(k.item) + kFourClicks + "answer " + k.name + "\n"), 0)
            << runner.Error();
        auto* s = dynamic_cast<rbspline*>(Find(k.name));
        ASSERT_NE(s, nullptr) << k.name;
        EXPECT_EQ(s->K + 1, k.controlPoints) << k.name;
        EXPECT_EQ(s->M, 3);
        EXPECT_EQ(s->props.periodic, k.periodic) << k.name;
        EXPECT_EQ(s->IsClosed(), k.closed) << k.name;
        EXPECT_TRUE(Near(s->cptsP.front(), Landing(-2, 0)));
        EXPECT_TRUE(Near(s->cptsP.back(), k.closed ? s->cptsP.front() : Landing(2, 0)));
        EXPECT_EQ(s->props.planar, 2);
        EXPECT_TRUE(Near(s->nrml, vector3{0, 0, 1}));
        EXPECT_EQ(s->GetCurveRes(), 8);
        EXPECT_EQ(s->hue, kBlue);
        EXPECT_EQ(CurrentSpline(Edit(), World()), s);
    }
    EXPECT_EQ(Find("open")->hue, kDefaultHue) << "each new spline gives the last its colour back";
    // Leaving the panel gives the current spline its colour back.
    ASSERT_EQ(Run("press MAIN/Create/Splines/CREATE\n"), 0) << runner.Error();
    EXPECT_EQ(Find("closed")->hue, kDefaultHue);
}

// Splines that Select refuses, each with its text; the current spline stays as it was.
TEST_F(splineTest, SelectTakesOnlyCubicSplinesOfTheXYPlane) {
    struct refusal {
        std::unique_ptr<rbspline> spline;
        const char* text;
    };
    auto planar = [](std::unique_ptr<rbspline> s) {
        s->props.planar = 2;
        return s;
    };
    std::vector<point3> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    std::vector<refusal> refusals;
    refusals.push_back({RbsplineP(rbsFlags{0, 2, 0, 1, 0}, 2, 2, {0, 0, 0, 1, 1, 1}, {},
                                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 1}),
                        "Not a cubic spline!"});
    refusals.push_back({ClampedBsplineP({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 8),
                        "Spline does not lie in x-y plane!"});
    std::unique_ptr<rbspline> closedClamped = planar(ClampedBsplineP(square, 8));
    closedClamped->closed = true;  // as its record says
    refusals.push_back(
        {std::move(closedClamped), "Closed NONperiodic spline not yet implemented!"});
    for (refusal& r : refusals) {
        ASSERT_NE(r.spline, nullptr) << r.text;
        std::unique_ptr<shape> s = std::move(r.spline);
        ASSERT_EQ(World().AddToWorld(s, "r"), kAdded) << r.text;
        ASSERT_EQ(Run(Press("Select") + "choose r\nexpect-message " + r.text + "\n"), 0)
            << runner.Error();
        EXPECT_EQ(CurrentSpline(Edit(), World()), nullptr) << r.text;
        World().RemoveShape(World().FindInWorld("r"), true);
    }
    std::unique_ptr<shape> periodic = planar(UniformBsplineP(square, 8));
    ASSERT_EQ(World().AddToWorld(periodic, "p"), kAdded);
    ASSERT_EQ(Run(Press("Select") + "choose p\n"), 0) << runner.Error();
    EXPECT_EQ(CurrentSpline(Edit(), World()), Find("p"));
    EXPECT_EQ(Edit().splineKind, kPeriodicSpline);
    EXPECT_EQ(Find("p")->hue, kBlue);
}

TEST_F(splineTest, EditResAsksWithTheNameAndCurrentResolution) {
    // A new spline starts with a resolution of 8, so 20 can only come from the answer.
    ASSERT_EQ(Run(Press("Open") + kFourClicks + "answer s\n" + Press("Edit Res") + "answer 20\n"),
              0)
        << runner.Error();
    EXPECT_EQ(dynamic_cast<rbspline*>(Find("s"))->GetCurveRes(), 20);
    EXPECT_EQ(outside.Log().size(), 0u);
    // The spline is still current, so the question comes up again; cancelling it must keep the 20.
    ASSERT_EQ(Run("press MAIN/Create/Splines/Edit Res\ncancel\n"), 0) << runner.Error();
    EXPECT_EQ(dynamic_cast<rbspline*>(Find("s"))->GetCurveRes(), 20);
}

TEST_F(splineTest, ToggleShowsAndHidesTheControlPoints) {
    ASSERT_EQ(Run(Press("Open") + kFourClicks + "answer s\n" + Press("Tgl Ctrl")), 0)
        << runner.Error();
    auto* s = dynamic_cast<rbspline*>(Find("s"));
    EXPECT_TRUE(s->showCtl);
    // The panel was not left in between, so this second press works on the same spline and turns
    // the flag back.
    ASSERT_EQ(Run("press MAIN/Create/Splines/Tgl Ctrl\n"), 0) << runner.Error();
    EXPECT_FALSE(s->showCtl);
}

// Mov Ctrl on a closed spline: the first control point drags the last along, the curve is
// evaluated anew, the crosses show only while the command runs; a confirmed cancel puts every
// control point back.
TEST_F(splineTest, ControlPointsOfAClosedSplineMoveWithTheirTwin) {
    ASSERT_EQ(Run(Press("Closed") + kFourClicks + "answer s\n"), 0) << runner.Error();
    auto* s = dynamic_cast<rbspline*>(Find("s"));
    const std::vector<point3> before = s->cptsP;
    const std::vector<point3> bodyBefore = s->bodyP->points;
    ASSERT_EQ(Run("press MAIN/Create/Splines/Mov Ctrl\nclick-world -2 0\n"), 0) << runner.Error();
    EXPECT_TRUE(s->showCtl);
    ASSERT_EQ(Run(DragLine(-2, 0, -3, -1)), 0) << runner.Error();
    EXPECT_TRUE(Near(s->cptsP.front(), Landing(-3, -1)));
    EXPECT_TRUE(Near(s->cptsP.back(), Landing(-3, -1)));
    EXPECT_FALSE(Same(s->bodyP->points, bodyBefore)) << "the curve follows its control points";
    ASSERT_EQ(Run("key Escape\n"), 0) << runner.Error();
    EXPECT_FALSE(s->showCtl);
    EXPECT_TRUE(Near(s->cptsP.front(), Landing(-3, -1))) << "a cancelled pick keeps the changes";

    ASSERT_EQ(Run("press MAIN/Create/Splines/Mov Ctrl\nclick-world 1 2\n" + DragLine(1, 2, 0, 3) +
                  "click-world 0 3\nkey Escape\nyes\n"),
              0)
        << runner.Error();
    EXPECT_TRUE(Near(s->cptsP.front(), Landing(-3, -1))) << "back to where this command began";
    EXPECT_TRUE(Near(s->cptsP[2], before[2]));
    EXPECT_FALSE(s->showCtl);
    EXPECT_FALSE(Modes().InMode(1));
}

TEST_F(splineTest, ControlPointsShownBeforeStayShown) {
    // The crosses are switched on before Mov Ctrl, which must remember that and not simply hide
    // them at its end. Insert finishes the command while a point is held.
    ASSERT_EQ(Run(Press("Open") + kFourClicks + "answer s\n" + Press("Tgl Ctrl") +
                  "press MAIN/Create/Splines/Mov Ctrl\nclick-world 1 2\nkey Insert\n"),
              0)
        << runner.Error();
    EXPECT_TRUE(dynamic_cast<rbspline*>(Find("s"))->showCtl);
}

// Crosses mark the control points while they are shown: from the start of Mov Ctrl, where they
// are dragged to, until it ends; and while Tgl Ctrl shows them.
TEST_F(splineTest, ShownControlPointsAreMarkedWithCrosses) {
    ASSERT_EQ(Run(Press("Open") + kFourClicks + "answer s\n"), 0) << runner.Error();
    EXPECT_FALSE(CrossAt(-1, 2));
    ASSERT_EQ(Run(Press("Mov Ctrl")), 0) << runner.Error();
    EXPECT_TRUE(CrossAt(-1, 2));
    EXPECT_TRUE(CrossAt(1, 2));
    ASSERT_EQ(Run("click-world -1 2\n" + DragLine(-1, 2, 0, 3)), 0) << runner.Error();
    EXPECT_TRUE(CrossAt(0, 3)) << "the cross follows its control point";
    EXPECT_FALSE(CrossAt(-1, 2));
    ASSERT_EQ(Run("key Escape\n"), 0) << runner.Error();
    EXPECT_FALSE(CrossAt(0, 3)) << "hidden again, as before the command";
    ASSERT_EQ(Run(Press("Tgl Ctrl")), 0) << runner.Error();
    EXPECT_TRUE(CrossAt(0, 3));
    EXPECT_TRUE(CrossAt(1, 2));
    ASSERT_EQ(Run(Press("Tgl Ctrl")), 0) << runner.Error();
    EXPECT_FALSE(CrossAt(1, 2));
}

// The highlight is the panel's, not the world's: undo steps keep a highlighted spline in its own
// hue, so leaving the panel after an Undo leaves the spline as it was before it was selected.
TEST_F(splineTest, UndoKeepsTheSplinesOwnColourAndItsHighlightWhileCurrent) {
    const std::string leave = "press MAIN/Create/Splines/CREATE\n";
    ASSERT_EQ(Run(Press("Open") + kFourClicks + "answer s\n" + leave), 0) << runner.Error();
    const std::string select = kSplines + Press("Select") + "choose s\n";
    struct editCase {
        const char* name;
        std::string edit;
    };
    const editCase edits[] = {
        {"Edit Res", Press("Edit Res") + "answer 20\n"},
        {"Mov Ctrl",
         Press("Mov Ctrl") + "click-world -1 2\n" + DragLine(-1, 2, 0, 3) + "key Insert\n"},
    };
    for (const editCase& c : edits) {
        const std::vector<point3> points = dynamic_cast<rbspline*>(Find("s"))->cptsP;
        // Selecting alone changes nothing that Undo takes back.
        host.History()->Settle();
        const std::size_t steps = host.History()->UndoSteps();
        ASSERT_EQ(Run(select + "press MAIN/Create/Splines/Select\nchoose s\n"), 0)
            << runner.Error();
        host.History()->Settle();
        EXPECT_EQ(host.History()->UndoSteps(), steps) << c.name;
        ASSERT_EQ(Run(c.edit + leave + "key Undo\nexpect-status Undone: " + c.name + "\n"), 0)
            << c.name << ": " << runner.Error();
        auto* s = dynamic_cast<rbspline*>(Find("s"));
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->hue, kDefaultHue) << c.name;
        EXPECT_EQ(s->GetCurveRes(), 8) << c.name;
        EXPECT_TRUE(Same(s->cptsP, points)) << c.name;

        // Undone inside the panel, the spline is still the current one, highlighted.
        ASSERT_EQ(Run(select + c.edit + "key Undo\n"), 0) << c.name << ": " << runner.Error();
        s = dynamic_cast<rbspline*>(Find("s"));
        EXPECT_EQ(CurrentSpline(Edit(), World()), s) << c.name;
        EXPECT_EQ(s->hue, kBlue) << c.name;
        ASSERT_EQ(Run(leave), 0) << runner.Error();
        EXPECT_EQ(s->hue, kDefaultHue) << c.name;
        EXPECT_TRUE(Same(s->cptsP, points)) << c.name;
    }
}

}  // namespace
}  // namespace tarn
