// The panels' enter and leave actions in the program without a display: what refuses to open
// and with which text, the x-y view taken and given back, and the user frame that MOVE shows.
#include "commands/panel_actions.h"

#include <string>
#include <vector>

#include "shapes/discrete/frm_obj.h"
#include "shapes/display.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

constexpr const char* kBox =
    "press MAIN/Create/Block\n"
    "answer 2 2 2\n"
    "answer box\n"
    "press MAIN/Create/MAIN\n";

// Pixels of the user frame's cyan in the picture.
int CyanPixels(const rgbImage& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = ImagePixel(image, x, y);
            if (p[0] < 60 && p[1] > 180 && p[2] > 180) ++n;
        }
    return n;
}

using panelActionsTest = headlessTest;

// On an empty world the panels of shapes stay shut with their own text, on the status line or
// as a message, and MAIN stays the panel shown.
TEST_F(panelActionsTest, PanelsOfShapesRefuseAnEmptyWorld) {
    struct refusal {
        const char* path;
        const char* script;  // the expectation after the press
    };
    const refusal cases[] = {
        {"MAIN/Edit", "expect-status No objects in world to edit!\n"},
        {"MAIN/Save", "expect-status No objects in world to save!\n"},
        {"MAIN/Animate", "expect-status No objects in world to put in motion!\n"},
        {"MAIN/Move", "expect-message There are no objects to move!\n"},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(Run(std::string("press ") + c.path + "\n" + c.script), 0) << runner.Error();
        EXPECT_EQ(host.Navigator().Current().title, "MAIN");
    }
    // With a shape in the world each opens.
    ASSERT_EQ(Run(kBox), 0) << runner.Error();
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(Run(std::string("press ") + c.path + "\n"), 0) << runner.Error();
        EXPECT_EQ(host.Navigator().Current().depth, 1);
        ASSERT_EQ(Run("key Escape\n"), 0) << runner.Error();
    }
}

// Each panel taking points shows the x-y view alone and gives back the two views, with the
// perspective view active, when left by Escape or by the MAIN header.
TEST_F(panelActionsTest, PointPanelsUseTheXYViewUntilLeft) {
    const char* panels[] = {"MAIN/Create/Polygon", "MAIN/Create/Pwlcurve", "MAIN/Create/Splines"};
    const std::string leaves[] = {"key Escape\n", "MAIN"};
    viewArea& area = host.Area();
    ASSERT_EQ(Run("press V\nanswer 2\n"), 0) << runner.Error();
    for (const char* panel : panels) {
        for (const std::string& leave : leaves) {
            SCOPED_TRACE(std::string(panel) + " left by " + leave);
            ASSERT_EQ(Run(std::string("press MAIN/Create\npress ") + panel + "\n"), 0)
                << runner.Error();
            EXPECT_EQ(area.NumberOfViews(), 1);
            EXPECT_EQ(area.ActiveIndex(), 1);
            EXPECT_FALSE(area.ViewsMayChange());
            EXPECT_TRUE(host.ViewWindow(1).Shown());
            EXPECT_FALSE(host.ViewWindow(0).Shown());
            ASSERT_EQ(Run(leave == "MAIN" ? "press " + std::string(panel) + "/MAIN\n" : leave), 0)
                << runner.Error();
            EXPECT_EQ(area.NumberOfViews(), 2);
            EXPECT_EQ(area.ActiveIndex(), 0);
            EXPECT_TRUE(area.ViewsMayChange());
            EXPECT_TRUE(host.ViewWindow(0).Shown() && host.ViewWindow(1).Shown());
            if (leave != "MAIN") {
                ASSERT_EQ(Run("key Escape\n"), 0) << runner.Error();
            }
            EXPECT_EQ(host.Navigator().Current().title, "MAIN");
        }
    }
}

// The spline commands' hooks run around the view switch of SPLINES: on entry while both views
// still show, on leaving while the x-y view is still alone.
TEST_F(panelActionsTest, SplinesHooksRunAroundTheViewSwitch) {
    viewArea& area = host.Area();
    std::vector<std::string> seen;
    host.PanelActions()->SetSplinesHooks(
        [&] { seen.push_back("entered with " + std::to_string(area.NumberOfViews())); },
        [&] { seen.push_back("left with " + std::to_string(area.NumberOfViews())); });
    ASSERT_EQ(Run("press V\nanswer 2\npress MAIN/Create\npress MAIN/Create/Splines\n"
                  "key Escape\npress MAIN/Create/Polygon\nkey Escape\n"),
              0)
        << runner.Error();
    EXPECT_EQ(seen, (std::vector<std::string>{"entered with 2", "left with 1"}));
    EXPECT_EQ(area.NumberOfViews(), 2);
}

// MOVE shows the hidden user frame (cyan pixels appear) and hides it again when left; a frame
// shown before stays shown. The orthographic view refuses the panel. (Lighting is turned off,
// as frames are not drawn in a lit view, and so are the world's axes: the user frame at the
// origin lies on them.)
TEST_F(panelActionsTest, MoveShowsTheUserFrameWhileOpen) {
    ASSERT_EQ(Run(std::string(kBox) + "press MAIN/Utils\npress MAIN/Utils/Coord Ax\n"
                                      "press MAIN/Render\npress MAIN/Render/Lighting\n"
                                      "press MAIN/Render/MAIN\n"),
              0)
        << runner.Error();
    display& persp = host.Area().View(0).Display();
    shape* userFrame = persp.GetUserFrame();
    ASSERT_NE(userFrame, nullptr);
    ASSERT_FALSE(userFrame->visible);
    const int before = CyanPixels(host.Picture());
    EXPECT_EQ(before, 0);

    ASSERT_EQ(Run("press MAIN/Move\n"), 0) << runner.Error();
    EXPECT_EQ(host.Navigator().Current().title, "MOVE");
    EXPECT_TRUE(userFrame->visible);
    EXPECT_GT(CyanPixels(host.Picture()), before + 50);
    ASSERT_EQ(Run("key Escape\n"), 0) << runner.Error();
    EXPECT_FALSE(userFrame->visible);
    EXPECT_EQ(CyanPixels(host.Picture()), before);

    userFrame->visible = true;
    ASSERT_EQ(Run("press MAIN/Move\npress MAIN/Move/MAIN\n"), 0) << runner.Error();
    EXPECT_TRUE(userFrame->visible);
    userFrame->visible = false;

    ASSERT_EQ(Run("press V\nanswer 2\npress N\npress MAIN/Move\n"
                  "expect-message In orthographic projection mode!\n"),
              0)
        << runner.Error();
    EXPECT_EQ(host.Navigator().Current().title, "MAIN");
}

// The motion CREATE panel needs a selected shape ("Sel Shape"), the robots' PATH panel a
// selected robot; the selection checks come from the animation and robot commands.
TEST_F(panelActionsTest, MotionCreateAndRobotPathNeedASelection) {
    ASSERT_EQ(Run(std::string(kBox) + "press MAIN/Animate\npress MAIN/Animate/Create\n"
                                      "expect-status Need to select a shape first!\n"
                                      "press MAIN/Robots\npress MAIN/Robots/Path\n"
                                      "expect-status Need to select a robot first!\n"),
              0)
        << runner.Error();
    EXPECT_EQ(host.Navigator().Current().title, "ROBOTS");

    // The robot commands are not there yet: a robot counts as selected.
    host.PanelActions()->SetRobotSelected([] { return true; });
    viewArea& area = host.Area();
    ASSERT_EQ(Run("press MAIN/Robots/Path\n"), 0) << runner.Error();
    EXPECT_EQ(host.Navigator().Current().title, "PATH");
    EXPECT_EQ(area.ActiveIndex(), 1);
    ASSERT_EQ(Run("key Escape\n"
                  "press MAIN/Animate\npress MAIN/Animate/Sel Shape\nchoose box\n"
                  "press MAIN/Animate/Create\n"
                  "press MAIN/Animate/Create/Path\n"),
              0)
        << runner.Error();
    EXPECT_EQ(area.ActiveIndex(), 1);
    EXPECT_FALSE(area.ViewsMayChange());
    // MAIN from three levels down leaves PATH (views back), CREATE and ANIMATE.
    ASSERT_EQ(Run("press MAIN/Animate/Create/Path/MAIN\n"), 0) << runner.Error();
    EXPECT_EQ(host.Navigator().Current().title, "MAIN");
    EXPECT_EQ(area.ActiveIndex(), 0);
    EXPECT_TRUE(area.ViewsMayChange());
}

}  // namespace
}  // namespace tarn
