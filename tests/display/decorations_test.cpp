// The perspective display's own frame objects: the coordinate axes and the user frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/ortho_dpy.h"
#include "display/persp_dpy.h"
#include "recorders.h"
#include "shapes/discrete/frm_obj.h"
#include "tests/support/recording_context.h"

namespace tarn {
namespace {

using test::recordingContext;

constexpr std::uint32_t kWhite = 0x00FFFFFF;

TEST(PerspDpyDecorations, OwnsShownAxesAndAHiddenCyanUserFrame) {
    perspDpy d(640, 480, MakeFrameShape);
    const auto* axes = static_cast<const frmObj*>(d.GetAxesShape());
    const auto* user = static_cast<const frmObj*>(d.GetUserFrame());
    ASSERT_NE(axes, nullptr);
    ASSERT_NE(user, nullptr);
    EXPECT_FLOAT_EQ(axes->size, 3);
    EXPECT_EQ(axes->bodyP->NumPoints(), 12);
    EXPECT_TRUE(axes->visible);
    EXPECT_TRUE(axes->showShaded);
    EXPECT_FALSE(user->visible);
    EXPECT_TRUE(user->showShaded) << "seen in lit views too, once shown";
    EXPECT_EQ(user->hue, kUserFrameColour);
    EXPECT_EQ(user->bodyP->NumPoints(), 12);
}

TEST(PerspDpyDecorations, DrawsTheAxesAndTheUserFrameOnceShown) {
    perspDpy d(640, 480, MakeFrameShape);
    recordingContext context(d, false);
    d.DrawDecorations(context);  // the user frame is hidden
    EXPECT_EQ(context.elementColours, std::vector<std::uint32_t>{kWhite});

    test::recordingDevice device;
    d.ShowUserFrame(device, true);
    EXPECT_TRUE(d.GetUserFrame()->visible);
    d.DrawDecorations(context);
    EXPECT_EQ(context.elementColours,
              (std::vector<std::uint32_t>{kWhite, kWhite, kUserFrameColour}));

    recordingContext lit(d, true);  // lighting on: the axes and the shown user frame stay
    d.DrawDecorations(lit);
    d.ToggleAxes();
    d.DrawAxes(lit, 0);  // axes hidden now
    d.DrawDecorations(lit);
    EXPECT_EQ(lit.elementColours,
              (std::vector<std::uint32_t>{kWhite, kUserFrameColour, kUserFrameColour}));
    EXPECT_EQ(lit.unlitOn, 3);
}

TEST(PerspDpyDecorations, DrawsTheUserFrameIn2DUnlessItIsInTheWorld) {
    perspDpy d(640, 480, MakeFrameShape);
    camera cam;
    cam.view[14] = -10;  // the world origin ten units in front of the eye
    d.SetCamera(cam);
    test::recordingDevice device;
    d.DrawUserFrameGdi(device);  // hidden: drawn only when visible
    EXPECT_TRUE(device.ops.empty());
    d.GetUserFrame()->visible = true;
    d.GetUserFrame()->FreeBody();
    d.DrawUserFrameGdi(device);  // the missing body is made first
    EXPECT_TRUE(d.GetUserFrame()->HasBody());
    EXPECT_FALSE(device.ops.empty());
    const std::size_t drawn = device.ops.size();
    d.GetUserFrame()->flags = kInWorldFlag;
    d.DrawUserFrameGdi(device);
    EXPECT_EQ(device.ops.size(), drawn);
    d.GetUserFrame()->flags = 0;
}

// A display given no frame maker has neither frame, draws none and has none to show.
TEST(PerspDpyDecorations, WithoutAFrameMakerShowsNoFrames) {
    perspDpy d;
    EXPECT_EQ(d.GetAxesShape(), nullptr);
    EXPECT_EQ(d.GetUserFrame(), nullptr);
    recordingContext context(d, false);
    d.DrawDecorations(context);
    EXPECT_TRUE(context.elementColours.empty());
    test::recordingDevice device;
    d.ShowUserFrame(device, true);
    d.DrawUserFrameGdi(device);
    EXPECT_TRUE(device.ops.empty());
}

// Both kinds of display take the frame objects given: the leak checker sees any that is lost.
TEST(PerspDpyDecorations, ReplacedFrameObjectsAreFreed) {
    perspDpy d(640, 480, MakeFrameShape);
    const auto sizeOf = [](const shape* s) { return static_cast<const frmObj*>(s)->size; };
    d.SetAxesShape(std::make_unique<frmObj>(kIdentityFrame, 1));
    EXPECT_FLOAT_EQ(sizeOf(d.GetAxesShape()), 1);
    d.SetAxesShape(std::make_unique<frmObj>(kIdentityFrame, 3));
    EXPECT_FLOAT_EQ(sizeOf(d.GetAxesShape()), 3);
    d.SetUserFrame(std::make_unique<frmObj>(kIdentityFrame, 2));
    EXPECT_FLOAT_EQ(sizeOf(d.GetUserFrame()), 2);
    d.SetUserFrame(nullptr);
    EXPECT_EQ(d.GetUserFrame(), nullptr);
    orthoDpy flat;
    display& base = flat;  // through the base class, as the view area calls it
    base.SetAxesShape(std::make_unique<frmObj>(kIdentityFrame, 1));
    base.SetUserFrame(std::make_unique<frmObj>(kIdentityFrame, 1));
    EXPECT_EQ(base.GetUserFrame(), nullptr);
    test::recordingDevice device;
    d.ShowUserFrame(device, true);  // no user frame: nothing
    d.DrawUserFrameGdi(device);
    EXPECT_TRUE(device.ops.empty());
}

}  // namespace
}  // namespace tarn
