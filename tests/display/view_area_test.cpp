// The view area: layout of one or two views, activation, the x-y-only mode, StdVw, Refresh,
// and the world it owns.
#include "display/view_area.h"

#include <gtest/gtest.h>

#include "display/display_math.h"
#include "recorders.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/dummy_shape.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using test::eventLog;

struct areaFixture {
    explicit areaFixture(int clientHeight = 481) {
        area.SetPorts(&areaPort, &window0, &window1);
        area.SetDrawHook([this](tarnVuport& v) {
            log.push_back(std::string("v") + std::to_string(v.index) + " draw");
        });
        area.Resize(640, clientHeight);
        log.clear();
    }
    eventLog log;
    test::recordingArea areaPort{log};
    test::recordingWindow window0{"v0", log}, window1{"v1", log};
    viewArea area{MakeFrameShape};
    scriptedDialogue dialogue;
};

TEST(ViewArea, StartsWithTheFullSizePerspectiveViewActive) {
    eventLog log;
    test::recordingArea areaPort{log};
    test::recordingWindow w0{"v0", log}, w1{"v1", log};
    viewArea area{MakeFrameShape};
    area.SetPorts(&areaPort, &w0, &w1);
    area.Resize(640, 481);
    EXPECT_EQ(log, (eventLog{"v0 Place 0 0 640 481", "v1 Place 0 0 640 481", "v1 Hide", "v0 Show",
                             "v0 MakeCurrent"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(area.View(i).Display().fullPane, 1);
        EXPECT_EQ(area.View(i).Display().height, 481);
    }
    EXPECT_TRUE(area.View(0).Display().IsPerspective());
    EXPECT_TRUE(area.View(1).Display().IsOrthographic());
    EXPECT_EQ(area.repaintAll, 1);
}

TEST(ViewArea, NextViewWithOneViewHidesTheOldAndShowsTheOtherFullSize) {
    areaFixture f;
    ASSERT_TRUE(f.area.ActivateNextView());
    // The old window goes before the new one appears, and the captions change last, after the
    // switch of context and the repaint.
    EXPECT_EQ(f.log, (eventLog{"v0 Hide", "v1 Show", "v1 MakeCurrent", "area Repaint",
                               "v0 Caption off", "v1 Caption on"}));
    EXPECT_EQ(f.area.ActiveIndex(), 1);
    EXPECT_EQ(f.area.View(1).Display().width, 640);
    EXPECT_EQ(f.area.View(1).Display().height, 481);
    EXPECT_EQ(f.area.View(1).Display().fullPane, 1);
}

TEST(ViewArea, TwoViewsStackViewZeroOnTop) {
    // The upper view gets the odd row: 481 splits into 241 and 240, and 480 into two of 240. The
    // lower window starts at y = top, so the heights must add up to the client height.
    const struct {
        int clientHeight, top, bottom;
    } cases[] = {{481, 241, 240}, {480, 240, 240}, {101, 51, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clientHeight);
        areaFixture f(c.clientHeight);
        f.area.SetNumberOfViews(2);
        const std::string top = std::to_string(c.top), bottom = std::to_string(c.bottom);
        EXPECT_EQ(f.log,
                  (eventLog{"v0 Place 0 0 640 " + top, "v1 Place 0 " + top + " 640 " + bottom,
                            "v1 Show", "v0 Invalidate", "area Repaint"}));
        EXPECT_EQ(f.area.View(0).Display().height, c.top);
        EXPECT_EQ(f.area.View(1).Display().height, c.bottom);
        EXPECT_EQ(f.area.View(0).Display().fullPane, 0);
        EXPECT_EQ(f.area.View(1).Display().fullPane, 0);
    }
}

TEST(ViewArea, SettingTheSameNumberDoesNothingAndMoreThanTwoIsRefused) {
    areaFixture f;
    // One view is the state at the start, so this call must not lay out or repaint anything.
    f.area.SetNumberOfViews(1);
    EXPECT_TRUE(f.log.empty());
    f.area.SetNumberOfViews(3);
    EXPECT_EQ(f.dialogue.Messages(),
              std::vector<std::string>{"ResetViewSizes not implemented for > 2 views!"});
}

TEST(ViewArea, ClickedViewIsActivatedOnlyWithTwoFreeViews) {
    areaFixture f;
    EXPECT_FALSE(f.area.ActivateClickedView(1));  // one view
    f.area.SetNumberOfViews(2);
    EXPECT_FALSE(f.area.ActivateClickedView(0));  // already active
    // Drops the events of the change to two views, so that only the click is compared below.
    f.log.clear();
    EXPECT_TRUE(f.area.ActivateClickedView(1));
    // Both windows are visible already, so there is no Show, Hide or repaint of the area, only the
    // context and the captions.
    EXPECT_EQ(f.log, (eventLog{"v1 MakeCurrent", "v0 Caption off", "v1 Caption on"}));
}

TEST(ViewArea, XYViewOnlyFreezesTheViewsUntilRestored) {
    areaFixture f;
    f.area.SetNumberOfViews(2);
    ASSERT_TRUE(f.area.UseXYViewOnly());
    EXPECT_EQ(f.area.NumberOfViews(), 1);
    EXPECT_EQ(f.area.ActiveIndex(), 1);
    EXPECT_FALSE(f.area.ViewsMayChange());

    f.log.clear();
    // While frozen, each of these four calls must leave the windows alone. Only the last two beep,
    // and the choice of a number is turned down before its question is asked.
    EXPECT_FALSE(f.area.UseXYViewOnly());
    EXPECT_FALSE(f.area.ActivateNextView());
    EXPECT_FALSE(f.area.RestoreStandardView());
    f.area.ChooseNumberOfViews();
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.dialogue.Beeps(), 2);  // StdVw and "V"
    EXPECT_TRUE(f.dialogue.Questions().empty());

    // Brings back the number of views and the active index from before the freeze, here 2 and 0.
    f.area.RestoreViews();
    EXPECT_EQ(f.area.NumberOfViews(), 2);
    EXPECT_EQ(f.area.ActiveIndex(), 0);
    EXPECT_TRUE(f.area.ViewsMayChange());
    EXPECT_EQ(f.area.View(0).Display().fullPane, 0);
    // View 0, hidden while the x-y view was alone, is shown again.
    std::string lastOfView0;
    // Only the last Show or Hide of view 0 counts, so the test does not depend on the other steps
    // of the restore.
    for (const std::string& e : f.log)
        if (e == "v0 Show" || e == "v0 Hide") lastOfView0 = e;
    EXPECT_EQ(lastOfView0, "v0 Show");
}

TEST(ViewArea, XYViewOnlyWithOneViewActivatesTheOrthographicView) {
    areaFixture f;
    ASSERT_TRUE(f.area.UseXYViewOnly());
    EXPECT_EQ(f.area.ActiveIndex(), 1);
    // The single view active before comes back, not the orthographic one that was shown meanwhile.
    f.area.RestoreViews();
    EXPECT_EQ(f.area.ActiveIndex(), 0);
    EXPECT_EQ(f.area.NumberOfViews(), 1);
}

TEST(ViewArea, StandardViewRestoresTheCameraOfViewZero) {
    areaFixture f;
    // Moves the camera off its standard place, as the comparison below would otherwise hold even
    // if nothing were restored.
    f.area.View(0).SpinView(3, 1);
    f.area.ActivateNextView();
    f.log.clear();
    ASSERT_TRUE(f.area.RestoreStandardView());
    EXPECT_EQ(f.area.ActiveIndex(), 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(f.area.View(0).cam.view[i], StandardCamera().view[i]) << i;
    point3 eye;
    // The eye point is checked besides the matrix, so a display left with the eye of the spun
    // camera would show up.
    f.area.View(0).Display().GetEyePoint(eye);
    EXPECT_NEAR(eye.x, 10, 1e-4);
    // The camera controls are reset last, once view 0 is back in place of view 1.
    EXPECT_EQ(f.log.back(), "area Controls");
    EXPECT_EQ(f.log.front(), "v1 Hide");

    f.log.clear();  // active already: just redrawn
    ASSERT_TRUE(f.area.RestoreStandardView());
    EXPECT_EQ(f.log, (eventLog{"v0 draw", "area Controls"}));
}

TEST(ViewArea, RefreshDrawsTheInactiveViewFirst) {
    areaFixture f;
    f.area.Refresh();
    EXPECT_EQ(f.log, (eventLog{"v0 draw"}));

    f.area.SetNumberOfViews(2);
    f.area.ActivateClickedView(1);
    f.log.clear();
    f.area.Refresh();
    // View 1 is active, so view 0 is drawn first and the active view's context is the one left
    // current at the end.
    EXPECT_EQ(f.log, (eventLog{"v0 MakeCurrent", "v0 draw", "v1 MakeCurrent", "v1 draw"}));
    EXPECT_TRUE(f.dialogue.Messages().empty());

    // Only the inactive view's window refuses here, and that is enough for the message.
    f.window0.currentOk = false;
    f.area.Refresh();
    EXPECT_EQ(f.dialogue.Messages(), std::vector<std::string>{"OpenGL error in Refresh!"});
}

TEST(ViewArea, FailingContextSwitchesAreReported) {
    areaFixture f;
    f.window1.currentOk = false;
    f.area.ActivateNextView();
    // Both windows refuse from here on, so the resize reports an error whichever view it makes
    // current.
    f.window0.currentOk = false;
    f.area.Resize(640, 400);
    EXPECT_EQ(f.dialogue.Messages(), (std::vector<std::string>{"OpenGL error in ActivateView!",
                                                               "OpenGL error in ResetViewSizes!"}));
}

TEST(ViewArea, DisplaySwitchesRefreshEveryView) {
    areaFixture f;
    f.area.SetNumberOfViews(2);
    f.log.clear();
    // The switch is made in view 1, yet view 0 is redrawn too. The inactive view again comes
    // first, so the order does not depend on which display was switched.
    f.area.View(1).Display().ToggleStdProj();
    EXPECT_EQ(f.log, (eventLog{"v1 MakeCurrent", "v1 draw", "v0 MakeCurrent", "v0 draw"}));
}

TEST(ViewArea, NumberOfViewsChoice) {
    areaFixture f;
    // The 3 is out of range and brings the message; the question is then put again and takes the
    // 2.
    f.dialogue.Answer("3").Answer("2");
    f.area.ChooseNumberOfViews();
    EXPECT_EQ(f.area.NumberOfViews(), 2);
    EXPECT_EQ(f.dialogue.Messages(), std::vector<std::string>{"Bad input.  Please reenter!"});
    EXPECT_EQ(f.dialogue.Questions().front(), "Enter number of views (1 or 2): ");
}

// A shape with a body that records the displays it is re-projected for.
class reprojectedShape : public dummyShape {
public:
    // The log belongs to the test, so it can be read after the shape has been handed to the world;
    // it must outlive the shape.
    explicit reprojectedShape(std::vector<display*>& log) : log_(log) {}
    bool HasBody() const override { return true; }
    void ReProject(display& d) override { log_.push_back(&d); }

private:
    std::vector<display*>& log_;
};

TEST(ViewArea, OwnsTheWorldAndReprojectsInTheInactiveViewFirst) {
    areaFixture f;
    EXPECT_EQ(f.area.world.RootNode().name, "world");
    EXPECT_EQ(f.area.world.Current(), &f.area.world.Root());

    std::vector<display*> projected;
    std::unique_ptr<shape> s = std::make_unique<reprojectedShape>(projected);
    // The plain pointer is taken before s is passed to the world, as s cannot be relied on to hold
    // the shape afterwards.
    shape* added = s.get();
    ASSERT_EQ(f.area.world.AddToWorld(s, "ball"), kAdded);
    f.area.world.RemakeInViews(*added);
    // With one view the hidden display is left out; the displays are compared by address.
    EXPECT_EQ(projected, std::vector<display*>{&f.area.View(0).Display()});

    f.area.SetNumberOfViews(2);
    projected.clear();
    f.area.world.RemakeInViews(*added);
    // View 0 is active, so view 1 comes first, the same order as in Refresh.
    EXPECT_EQ(projected,
              (std::vector<display*>{&f.area.View(1).Display(), &f.area.View(0).Display()}));
}

}  // namespace
}  // namespace tarn
