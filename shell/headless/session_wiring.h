// The program's session as every host makes it, the window program and the headless one alike.
//
// Given the command tree, the view area and the host's ports (pointer, selection list, input
// line, the views' overlays, the current-frame field, the walk runner), it registers every image
// record kind, makes its mouse modes and the states of its commands (which it owns and hands to
// the commands it binds), installs the choosers' list, the renderer's seams and the shapes' view
// hooks, binds the commands of the panels, installs the panels' enter and leave actions with
// their selection checks, and starts the undo history watching the commands. It takes all of it
// back in the reverse order when it goes (the commands it bound unbound), so nothing it
// installed is left behind. What is the host's own stays with it: its views' contexts and
// drawing, the events of its toolkit, the fixed controls and the About box, the keys.
//
// The script lines whose work is the same whatever the host (opening a file as an undo step,
// the exports, the exit question, the motion timer's ticks, the pixel of a world point in the
// x-y view, the fixed controls, the pointer lines as event steps) are here too, and so is the
// scene pass of a view, so each host calls them instead of writing them again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animation/animate_commands.h"
#include "commands/command_states.h"
#include "commands/panel_actions.h"
#include "display/view_area.h"
#include "files/undo_history.h"
#include "render/png_image.h"
#include "render/textures.h"
#include "robots/robot_commands.h"
#include "shell/chooser_ports.h"
#include "shell/menu_panel.h"
#include "shell/mouse_mode.h"
#include "shell/pointer_steps.h"
#include "shell/session_script.h"

namespace tarn {

// What a host gives the session; a null port shows nothing (mouse_mode.h).
struct sessionPorts {
    pointerPort* pointer = nullptr;
    selectionListPort* list = nullptr;
    modelessInputPort* input = nullptr;
    overlayAccess overlay;
    // Shows the text of the current-frame field of the status area. Unset: not shown.
    std::function<void(const std::string&)> showFrame;
    // Takes a robot's walk to run it from the host's event loop. Unset: a walk runs at once.
    walkRunner walks;
};

class sessionWiring {
public:
    // tree (built) and area must outlive the wiring.
    sessionWiring(commandTree& tree, viewArea& area, sessionPorts ports);
    ~sessionWiring();
    sessionWiring(const sessionWiring&) = delete;
    sessionWiring& operator=(const sessionWiring&) = delete;

    // The mouse modes the views' events go to.
    interaction& Modes() { return modes_; }
    // What the commands keep between their steps: the modelling commands', the ANIMATE
    // panel's and the ROBOTS panel's.
    commandStates& Commands() { return commands_; }
    animateState& Animate() { return animate_; }
    robotState& Robots() { return robots_; }
    panelActions& PanelActions() { return *panelActions_; }
    // The undo history of the commands run, and of a script's `open` lines.
    undoHistory& History() { return *history_; }
    commandTree& Tree() { return tree_; }
    viewArea& Area() { return area_; }

    // --- what every host does alike ---
    // Runs the fixed control (object strip, view controls, command bar) labelled path; false
    // when path names none.
    bool PressFixedButton(const std::string& path);
    // The view a pointer line names (kActiveView: the active one), or -1 when shown(view) says
    // that view is not shown.
    int ShownView(int view, const std::function<bool(int)>& shown) const;
    // The pixel of the world point (x, y) in the x-y view; false when that view is not shown.
    bool OrthographicPixel(float x, float y, const std::function<bool(int)>& shown, int& px,
                           int& py) const;
    // Opens a shape file or a world image as the undo step "Open" + path; false when it cannot
    // be read (its message shown).
    bool Open(const std::string& path);
    // Meshes of the world's faces in world coordinates (.stl, .obj), or picture() of the
    // standard perspective view fitted to the world, alone in the area (.png).
    bool Export(const std::string& path, std::string& why,
                const std::function<rgbImage()>& picture);
    // The exit question when the world holds shapes; true when the program may end.
    bool Quit() const;
    // ticks ticks of the motion timer while it runs.
    bool Tick(int ticks);

private:
    commandTree& tree_;
    viewArea& area_;
    areaViews views_;
    interaction modes_;
    // The built-in textures' pixels this session has read; its pixel restorer is installed for
    // the world images the session reads.
    builtinTextures textures_;
    commandStates commands_{modes_};
    animateState animate_{modes_};
    robotState robots_{modes_};
    std::optional<panelActions> panelActions_;
    std::optional<undoHistory> history_;
    // The commands it bound, which held none before.
    std::vector<commandId> bound_;
};

// A session host whose pointer lines are the event steps of a click, a double click, a right
// click or a drag (pointer_steps.h), replayed into the view the line names.
class pointerStepsHost : public sessionHost {
public:
    void Click(int view, int x, int y) final { Replay(view, ClickSteps(x, y)); }
    void DoubleClick(int view, int x, int y) final { Replay(view, DoubleClickSteps(x, y)); }
    void RightClick(int view, int x, int y) final { Replay(view, RightClickSteps(x, y)); }
    void Drag(int view, int x1, int y1, int x2, int y2) final {
        Replay(view, DragSteps(x1, y1, x2, y2));
    }

protected:
    // The steps of one pointer line into the view it names (kActiveView: the active one).
    virtual void Replay(int view, const std::vector<pointerStep>& steps) = 0;
};

// The scene pass of a view with no labels: each host draws them in the view's overlay pass.
void DrawScene(tarnVuport& view, world& w);

}  // namespace tarn
