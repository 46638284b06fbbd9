// A view area with the object commands bound, its selection list and input line scripted, and
// its views reached through the program's real mouse modes (no window, no OpenGL).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/command_states.h"
#include "commands/object_commands.h"
#include "commands/object_state.h"
#include "commands/panel_actions.h"
#include "display/view_area.h"
#include "render/textures.h"
#include "render/view_drawing.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/frm_obj.h"
#include "shell/choosers.h"
#include "shell/command_tree.h"
#include "shell/mouse_mode.h"
#include "shell/panel_navigator.h"
#include "tests/shell/interaction_fixture.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {

class noPanelWindows final : public panelPort {
public:
    void HidePanel(const menuPanel&) override {}
    void ShowPanel(const menuPanel&) override {}
    void MovePointerToFirstItem(const menuPanel&) override {}
};

class ObjectCommandsFixture : public ::testing::Test {
protected:
    ObjectCommandsFixture()
        : navigator(Built(tree), panels), views(area), modes(views, nullptr, &list, &input) {
        area.Resize(640, 480);
        modes.SetWorld(&area.world);
        InstallListChooser(area.world, modes);
        BindObjectCommands(tree, area, states, textures,
                           {.showFrame = [this](const std::string& t) { frameText = t; }});
    }
    ~ObjectCommandsFixture() override { area.commandOverlay = nullptr; }

    static commandTree& Built(commandTree& t) {
        BuildCommandTree(t);
        return t;
    }

    // A close perspective camera: about a hundredth of a unit per pixel around (0.5, 0.5, 0.3),
    // so that pixel rounding moves a picked point by little.
    void UseCloseCamera() {
        const point3 eye{4, -6, 5}, target{0.5f, 0.5f, 0.3f};
        frame camToWorld;
        LookFrameUpright({eye.x - target.x, eye.y - target.y, eye.z - target.z}, eye, camToWorld);
        camera cam;
        InvertRigid(camToWorld, cam.view);
        cam.focal = 3.0f;
        area.View(0).SetViewCamera(cam);
    }

    world& World() { return area.world; }
    display& Perspective() { return area.View(0).Display(); }

    // A block of the given size added below the current object.
    block& AddBlock(const std::string& name, float x = 1, float y = 1, float z = 1) {
        std::unique_ptr<shape> b = std::make_unique<block>(x, y, z);
        block* made = static_cast<block*>(b.get());
        EXPECT_EQ(World().AddToWorld(b, name), kAdded);
        return *made;
    }

    // The pixel of world point p in the perspective view.
    void PixelOf(const point3& p, int& px, int& py) {
        int pixel[2];
        ASSERT_TRUE(Perspective().WorldToScreen(p.x, p.y, p.z, pixel));
        px = pixel[0];
        py = pixel[1];
    }
    void ClickAt(const point3& p) {
        int px = 0, py = 0;
        PixelOf(p, px, py);
        modes.Move(0, px, py);
        modes.LeftDown(0, px, py);
        modes.LeftUp(0, px, py);
    }

    bool Press(const std::string& path) { return navigator.PressPath(path); }

    scriptedDialogue dialogue;
    viewArea area{MakeFrameShape};
    builtinTextures textures;
    commandTree tree;
    noPanelWindows panels;
    panelNavigator navigator;
    areaViews views;
    fakeList list;
    fakeInput input;
    interaction modes;
    commandStates states{modes};
    std::string frameText;
    panelActions actions{tree, area, states.edit};  // EDIT's opening check among them
};

}  // namespace tarn
