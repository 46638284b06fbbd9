// Sessions replayed through the program without a display: the real command tree, dialogues,
// choosers, mouse modes and renderer, checked on the world, the texts shown and the pixels.
#include <cstring>
#include <sstream>
#include <utility>
#include <vector>

#include "shapes/discrete/block.h"
#include "shell/drag.h"
#include "shell/point_entry.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

// Each line ends in a line break, so a test can append its own lines straight after it. The two
// answers are the dimensions and then the name.
constexpr const char* kBox =
    "press MAIN/Create/Block\n"
    "answer 2 2 2\n"
    "answer box\n";

TEST_F(headlessTest, BlockPromptsMakeTheNamedBox) {
    // The zero dimension ends the first command before a name is asked, so the script presses the
    // button again and answers from the start. The second set has three different dimensions, so
    // that a swapped pair would show below.
    ASSERT_EQ(Run("press MAIN/Create\n"
                  "press MAIN/Create/Block\n"
                  "answer 1 0 1\n"
                  "expect-status Degenerate dimensions for block: 1.000,0.000,1.000\n"
                  "press MAIN/Create/Block\n"
                  "answer 2 3 4\n"
                  "answer box\n"
                  "press VwAll\n"),
              0)
        << runner.Error();
    world& w = host.Area().world;
    EXPECT_EQ(w.CountShapes(), 1);
    auto* box = dynamic_cast<block*>(w.FindInWorld("box"));
    // The cast gives null both when no object has the name and when the object is not a block; the
    // test has to stop here because the next lines read through the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->a, 2.0f);
    EXPECT_EQ(box->b, 3.0f);
    EXPECT_EQ(box->c, 4.0f);
    EXPECT_EQ(host.Navigator().Current().title, "CREATE");
    EXPECT_TRUE(outside.Log().empty());
}

// VwObj offers the object by the input line, the "OBJECTS" list and a pick in the view at once;
// whichever answers closes the others.
TEST_F(headlessTest, ObjectChooserAnswersByTypedNameListAndPick) {
    ASSERT_EQ(Run(std::string(kBox) + "press VwAll\n"
                                      "press VwObj\n"
                                      "answer box\n"
                                      "expect-status Object selected:  box\n"
                                      "press VwObj\n"
                                      "choose box\n"
                                      "expect-status Object selected:  box\n"
                                      "press VwObj\n"
                                      "click 320 240\n"
                                      "expect-status Object selected:  box\n"
                                      "press VwObj\n"
                                      "click 3 3\n"
                                      "expect-status No object was selected\n"
                                      "press VwObj\n"
                                      "cancel\n"
                                      "expect-status No object was selected\n"),
              0)
        << runner.Error();
    EXPECT_FALSE(host.List().IsOpen());
    EXPECT_FALSE(host.Input().IsOpen());
    EXPECT_FALSE(host.Navigator().SelectionListVisible());
    EXPECT_FALSE(host.Session()->Modes().InMode(0));
}

TEST_F(headlessTest, ListStaysOpenUntilChosenAndRefusesRowsItDoesNotHold) {
    // The script ends with the list still open and the run succeeds all the same; the row is then
    // chosen directly on the host.
    ASSERT_EQ(Run(std::string(kBox) + "press MAIN/Create/Copy\n"), 0) << runner.Error();
    EXPECT_TRUE(host.List().IsOpen());
    EXPECT_EQ(host.List().Title(), "OBJECTS");
    EXPECT_EQ(host.List().Rows(), std::vector<std::string>{"box"});
    EXPECT_TRUE(host.Navigator().SelectionListVisible());
    // A refused row must not close the list, or the command waiting for a choice could no longer
    // get one.
    EXPECT_FALSE(host.Choose("cube"));
    EXPECT_TRUE(host.List().IsOpen());
}

// Two views stacked: view 0 on top, the x-y view below it; world points land in the x-y view.
TEST_F(headlessTest, TwoViewsAreStackedAndWorldClicksHitTheOrthographicView) {
    // The first VwAll fits view 0; N moves on to the next view, so the second one fits the x-y
    // view. World point (1,1) then lies on the box and (-40,1) well away from it.
    ASSERT_EQ(Run(std::string(kBox) + "press V\n"
                                      "answer 2\n"
                                      "press VwAll\n"
                                      "press N\n"
                                      "press VwAll\n"
                                      "press MAIN/Tests/Pick Shp\n"
                                      "click-world 1 1\n"
                                      "expect-message Shape picked:  box\n"
                                      "press MAIN/Tests/Pick Shp\n"
                                      "click-world -40 1\n"
                                      "expect-message Did not point at a shape!\n"),
              0)
        << runner.Error();
    EXPECT_EQ(host.Area().NumberOfViews(), 2);
    EXPECT_EQ(host.Area().ActiveIndex(), 1);
    // The top of view 1 is the first row below view 0, so it divides the picture into the two
    // ranges of rows counted below.
    const int split = host.ViewWindow(1).Y();
    EXPECT_EQ(split, headlessHost::kAreaHeight / 2);
    const rgbImage picture = host.Picture();
    ASSERT_EQ(picture.width, headlessHost::kAreaWidth);
    ASSERT_EQ(picture.height, headlessHost::kAreaHeight);
    // The limits are far below what a drawn box covers, so small differences in rasterising do not
    // matter, but an empty view fails.
    EXPECT_GT(LitPixels(picture, 0, split), 1000);
    EXPECT_GT(LitPixels(picture, split, picture.height), 200) << "the x-y view shows the box";
}

TEST_F(headlessTest, KeysGoToTheModeThenThePanelsAndTheCamera) {
    const camera before = host.Area().View(0).cam;
    ASSERT_EQ(Run("press MAIN/Create/Polygon\n"
                  "key Escape\n"
                  "key Up\n"),
              0)
        << runner.Error();
    EXPECT_EQ(host.Navigator().Current().title, "CREATE");
    EXPECT_NE(std::memcmp(&before.view, &host.Area().View(0).cam.view, sizeof(frame)), 0);
    ASSERT_EQ(Run("press MAIN/Tests/Pick Shp\n"
                  "key Escape\n"
                  "key Escape\n"),
              0)
        << runner.Error();
    EXPECT_FALSE(host.Session()->Modes().InMode(0));
}

// Pointer lines arrive as the window's event sequences: a double click is a click and then the
// double click, a drag moves between press and release, a right click cancels.
TEST_F(headlessTest, PointerLinesDriveTheMouseModes) {
    host.Area().ActivateView(1);
    int ended = 0;
    PickPoints(host.Session()->Modes(), 0, false, -1, [&ended] { ++ended; });
    ASSERT_EQ(Run("click 10 10\ndouble-click 20 20\nkey Insert\n"), 0) << runner.Error();
    int count = 0;
    PickedPoints(host.Session()->Modes(), count);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(count, 2);

    PickPoints(host.Session()->Modes(), 0, false, -1, [&ended] { ++ended; });
    ASSERT_EQ(Run("click 10 10\nright-click 5 5\nno\nright-click 5 5\nyes\n"), 0) << runner.Error();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(PointsCancelled(host.Session()->Modes()));

    std::vector<std::pair<int, int>> moves;
    bool dropped = false;
    DragPoint(
        host.Session()->Modes(), [&moves](int x, int y) { moves.emplace_back(x, y); },
        [&dropped] { dropped = true; }, 10, 10);
    ASSERT_EQ(Run("drag 10 10 100 50\n"), 0) << runner.Error();
    bool cancelled = true;
    int x = 0, y = 0;
    DragResult(host.Session()->Modes(), cancelled, x, y);
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(std::pair(x, y), std::pair(100, 50));
    EXPECT_GT(moves.size(), 5u);
    EXPECT_FALSE(host.Session()->Modes().InMode(1));
}

TEST_F(headlessTest, AboutShowsTheTextOfTheWindowsAboutBox) {
    ASSERT_EQ(Run("press About\n"
                  "expect-message Tarn Version 1.0\n"),
              0)
        << runner.Error();
}

TEST_F(headlessTest, QuitAsksOnlyWhenTheWorldHoldsObjects) {
    // With an empty world the program quits without a question, so the script needs no answer.
    ASSERT_EQ(Run("quit\n"), 0) << runner.Error();
    EXPECT_TRUE(runner.Quitted());
    // The new run starts afresh although the last one quit. Within it, no keeps the program
    // running, otherwise the VwAll after it would be refused as a line after the quit.
    ASSERT_EQ(Run(std::string(kBox) + "quit\nno\npress VwAll\nquit\nyes\n"), 0) << runner.Error();
    EXPECT_TRUE(runner.Quitted());
}

// With captions, each view draws below a caption bar as a window's view does, and the pictures
// leave the bars black: in 640 x 480 with bars of 20 rows, one view draws in rows 20 to 479;
// two views take the rows [0, 240) and [240, 480) (view 0: 479 / 2 + 1 rows, view 1: the
// 479 - 479 / 2 below), each drawing below its own bar, and a world point is found on the
// view's drawing.
TEST(headlessCaptionsTest, ViewsDrawBelowTheirCaptionBars) {
    UseOneRasteriserThread();
    scriptedDialogue outside;
    headlessHost host(640, 480, 20);
    std::string why;
    ASSERT_TRUE(host.Start(why)) << why;
    sessionRunner runner(host);
    std::istringstream one(std::string(kBox) + "press VwAll\n");
    ASSERT_EQ(runner.RunScript(one), 0) << runner.Error();
    EXPECT_EQ(host.ViewWindow(0).Y(), 20);
    EXPECT_EQ(host.ViewWindow(0).Height(), 460);
    rgbImage picture = host.Picture();
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 480);
    EXPECT_EQ(LitPixels(picture, 0, 20), 0);
    EXPECT_GT(LitPixels(picture, 20, 480), 1000);
    EXPECT_EQ(host.Area().View(0).Display().height, 460);

    std::istringstream two(
        "press V\nanswer 2\npress N\npress VwAll\n"
        "press MAIN/Tests/Pick Shp\nclick-world 1 1\n"
        "expect-message Shape picked:  box\n");
    ASSERT_EQ(runner.RunScript(two), 0) << runner.Error();
    EXPECT_EQ(host.ViewWindow(0).Y(), 20);
    EXPECT_EQ(host.ViewWindow(0).Height(), 220);
    EXPECT_EQ(host.ViewWindow(1).Y(), 260);
    EXPECT_EQ(host.ViewWindow(1).Height(), 220);
    picture = host.Picture();
    EXPECT_EQ(LitPixels(picture, 0, 20), 0);
    EXPECT_EQ(LitPixels(picture, 240, 260), 0);
    EXPECT_GT(LitPixels(picture, 260, 480), 200) << "the x-y view shows the box";
    EXPECT_EQ(host.Area().View(1).Display().height, 220);
}

}  // namespace
}  // namespace tarn
