#include "commands/object_commands.h"

#include <memory>

#include "commands/command_states.h"
#include "commands/edit_commands.h"
#include "commands/move_commands.h"
#include "commands/object_state.h"
#include "display/persp_dpy.h"
#include "display/view_area.h"
#include "geometry/frame.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/world.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// The "OBJECTS" list of every shape; the chosen shape goes to act. Nothing chosen shows
// noChoice and a name outside the list "Impossible case in " + step + "!", on the status line.
void ChooseObjectThen(world& w, const char* step, const char* noChoice,
                      std::function<void(shape&)> act) {
    w.FillChoices();
    // The callback owns a copy of act but keeps step and noChoice as bare pointers, so callers
    // must pass text that lives on, as the string literals below do.
    w.ChooseFromList("OBJECTS", [&w, step, noChoice, act](const char* name) {
        if (name == nullptr) return SetStatusMessage(noChoice);
        shape* s = w.FindChoice(name);
        if (s == nullptr) return SetStatusMessage(std::string("Impossible case in ") + step + "!");
        act(*s);
    });
}

void GetColObject(objectCommandState& st, world& w, shape& s) {
    st.colourTarget = &s;
    std::uint32_t chosen = s.hue;
    if (!AskColour("Color", chosen)) {
        Message("No color was picked!");
        return;
    }
    if (shape* target = Alive(w, st.colourTarget)) target->SetTreeHue(chosen);
}

void GetRemoveObject(world& w, shape& s) {
    // The call may destroy s, so only the result code is used afterwards. Results other than the
    // two below add nothing to the status line.
    const int result = w.RemoveShape(&s, true);
    if (result == kIsWorld) SetStatusMessage("Cannot remove world!");
    if (result == kNotInWorld) SetStatusMessage("No such shape exists!");
}

}  // namespace

void ColorCommand(objectCommandState& st, world& w) {
    if (w.CountShapes() == 0) return Message("There are no objects to color!");
    ChooseObjectThen(w, "GetColObject", "No object was selected!",
                     [&st, &w](shape& s) { GetColObject(st, w, s); });
}

void HideShowCommand(world& w) {
    if (w.CountShapes() == 0) return Message("There are no objects to hide/unhide!");
    ChooseObjectThen(w, "GetHideObject", "No object was selected!", [](shape& s) {
        if (s.visible) {
            s.Hide();
        } else {
            s.Show();
        }
    });
}

void RemoveCommand(world& w) {
    if (w.CountShapes() == 0) return Message("There are no objects to remove!");
    ChooseObjectThen(w, "GetRemoveObject", "No object was selected!",
                     [&w](shape& s) { GetRemoveObject(w, s); });
}

void CurrentObjectCommand(world& w) { w.AskNewCurrent(false); }

std::string CurrentFrameText(const frame& f) {
    const rpy r = RpyFromFrame(f);
    // Adding zero turns a negative zero (an axis exactly in a coordinate plane) into "0".
    return FormatRpy(r.roll + 0.0f, r.pitch + 0.0f, r.yaw + 0.0f, r.x + 0.0f, r.y + 0.0f,
                     r.z + 0.0f);
}

void CurrentFrameCommand(viewArea& area, const objectCommandPorts& ports) {
    tarnVuport& view = area.ActiveView();
    display& d = view.Display();
    if (d.IsOrthographic()) return Message("Can only change current frame in perspective mode!");
    shape* userFrame = d.GetUserFrame();
    frame f = userFrame != nullptr ? userFrame->frameOf : kIdentityFrame;
    if (!EnterFrameColumns(f)) return;
    if (userFrame != nullptr) {
        userFrame->SetFrame(f);
        if (userFrame->visible) view.Redraw();
    } else {
        auto made = std::make_unique<frmObj>(f, kFrameAxisLength);
        made->showShaded = true;  // as the display's own user frame
        made->SetTreeHue(kUserFrameColour);
        made->MakeBody();
        made->DpyAdd(d);
        d.SetUserFrame(std::move(made));
    }
    if (ports.showFrame) ports.showFrame(CurrentFrameText(f));
}

void BindObjectCommands(commandTree& tree, viewArea& area, commandStates& states,
                        builtinTextures& textures, objectCommandPorts ports) {
    world& w = area.world;
    objectCommandState& st = states.objects;
    tree.BindCommand(commandId::color, [&st, &w] { ColorCommand(st, w); });
    tree.BindCommand(commandId::hideShow, [&w] { HideShowCommand(w); });
    tree.BindCommand(commandId::remove, [&w] { RemoveCommand(w); });
    tree.BindCommand(commandId::currentObject, [&w] { CurrentObjectCommand(w); });
    tree.BindCommand(commandId::currentFrame, [&area, ports] { CurrentFrameCommand(area, ports); });
    BindMoveCommands(tree, area, states);
    BindEditCommands(tree, area, states, textures);
}

}  // namespace tarn
