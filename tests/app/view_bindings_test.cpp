// The view, render and test commands as the panels run them, on a real view area drawn into an
// offscreen OpenGL context: the commands go through the command tree, the clicks through the
// mouse modes, and the shape picks through the renderer's colour picking.
#include "shell/view_bindings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "display/view_area.h"
#include "render/context_renderer.h"
#include "render/gl_state.h"
#include "render/offscreen_context.h"
#include "render/view_drawing.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/frm_obj.h"
#include "shell/command_tree.h"
#include "shell/mouse_mode.h"
#include "shell/point_entry.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr int kSide = 64;
constexpr int kCentre = (kSide - 1) / 2;

class ViewBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "0", 0);
        ASSERT_TRUE(gl.Create(kSide, kSide)) << gl.Error();
        // Both views draw in the one context of gl.
        for (int i = 0; i < 2; ++i) ContextRenderer(area.View(i).Display()).Start();
        InitViewContext();
        PrepareRendering(area);
        area.Resize(kSide - 1, kSide - 1);
        InstallViewDrawing(area);
        modes.SetWorld(&area.world);
        InstallViewSeams(area, modes);
        BuildCommandTree(tree);
        BindViewCommands(tree, area, modes);
        std::unique_ptr<shape> box = std::make_unique<block>(2, 2, 2);
        ASSERT_EQ(area.world.AddToWorld(box, "box"), kAdded);
    }

    void TearDown() override { RemoveViewSeams(modes); }

    void Click(int px, int py) {
        modes.LeftDown(0, px, py);
        modes.LeftUp(0, px, py);
    }

    // The active camera's viewing direction in world coordinates (the camera's z axis).
    vector3 ViewDirection() {
        const frame& v = area.ActiveView().cam.view;
        return {v[2], v[6], v[10]};
    }

    scriptedDialogue dialogue;
    offscreenContext gl;
    viewArea area{MakeFrameShape};
    areaViews views{area};
    interaction modes{views};
    commandTree tree;
};

// After "VwAll" the block fills the middle of the view: the picks there name it, a corner
// pixel shows nothing.
TEST_F(ViewBindingsTest, PickCommandsNameWhatIsDrawnAfterViewAll) {
    tree.RunCommand(commandId::viewAll);
    const struct {
        commandId command;
        int px, py;
        const char* message;
    } kCases[] = {
        {commandId::pickShape, kCentre, kCentre, "Shape picked:  box"},
        {commandId::pickShape, 1, 1, "Did not point at a shape!"},
        {commandId::pickSurface, kCentre, kCentre, "Surface picked:  box"},
        {commandId::pickSurface, kSide - 2, 1, "Did not point at a surface!"},
    };
    for (const auto& c : kCases) {
        dialogue.Clear();
        tree.RunCommand(c.command);
        ASSERT_TRUE(modes.InMode(0));
        Click(c.px, c.py);
        EXPECT_FALSE(modes.InMode(0));
        ASSERT_EQ(dialogue.Messages().size(), 1u) << c.message;
        EXPECT_EQ(dialogue.Messages()[0], c.message);
    }
}

// "VwObj" takes the mouse pick of the object chooser: the renderer's colour pick finds the
// block under the pointer, and a click beside it selects nothing.
TEST_F(ViewBindingsTest, ViewObjectPicksTheShapeUnderTheMouse) {
    tree.RunCommand(commandId::viewAll);
    const struct {
        int px, py;
        const char* status;
    } kCases[] = {
        {kCentre, kCentre, "Object selected:  box"},
        {1, 1, "No object was selected"},
    };
    for (const auto& c : kCases) {
        tree.RunCommand(commandId::viewObject);
        Click(c.px, c.py);
        EXPECT_EQ(dialogue.LastStatus(), c.status);
    }
}

// "Point" at the centre keeps the viewing direction (up to the half pixel by which the middle
// pixel of an odd-sized view misses its centre); off the centre it turns the camera, and a
// cancelled pick leaves it.
TEST_F(ViewBindingsTest, PointTurnsTheCameraToThePickedPixel) {
    const vector3 before = ViewDirection();
    tree.RunCommand(commandId::pointView);
    Click(kCentre, kCentre);
    const vector3 centred = ViewDirection();
    EXPECT_NEAR(centred.x, before.x, 0.03);
    EXPECT_NEAR(centred.y, before.y, 0.03);
    EXPECT_NEAR(centred.z, before.z, 0.03);

    tree.RunCommand(commandId::pointView);
    modes.RightDown(0, 5, 5, false);
    const vector3 cancelled = ViewDirection();
    EXPECT_FLOAT_EQ(cancelled.x, centred.x);
    EXPECT_FLOAT_EQ(cancelled.z, centred.z);

    tree.RunCommand(commandId::pointView);
    Click(5, kCentre);
    const vector3 turned = ViewDirection();
    EXPECT_GT(std::fabs(turned.x - centred.x) + std::fabs(turned.y - centred.y), 0.2);
}

}  // namespace
}  // namespace tarn
