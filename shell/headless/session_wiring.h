// The program's session as every host makes it, the window program and the headless one alike.
//
// Given the command tree, the view area and the host's ports (pointer, selection list, input
// line, the views' overlays and redraw, the current-frame field, the walk runner, the About
// box), it registers every image record kind, installs the host's redraw of the views, makes
// its mouse modes and the states of its commands (which it owns and hands to the commands it
// binds), installs the choosers' list, the renderer's seams, the world's view hooks and the
// readers its images' records are lent (motions, texture pixels from its own table), binds
// the commands of the panels, of the fixed controls that need no widget ("V", "N", "StdVw") and
// of the About box, installs the panels' enter and leave actions with their selection checks,
// and starts the undo history watching the commands. It takes all of it back in the reverse
// order when it goes (the commands it bound unbound), so nothing it installed is left behind.
// What is the host's own stays with it: its views' contexts and drawing, the events of its
// toolkit and its widgets.
//
// The script lines whose work is the same whatever the host (opening a file as an undo step,
// the exports, the exit question, the motion timer's ticks, the pixel of a world point in the
// x-y view, the fixed controls, the pointer lines as event steps, the keys' targets) are here
// too (wiredSessionHost), and so is the scene pass of a view, so each host calls them instead
// of writing them again.
#pragma once

#include <functional>
#include <iosfwd>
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
#include "shell/session_keys.h"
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
    // Shows the About box with its text. Unset: the text is shown as a message.
    std::function<void(const std::string&)> showAbout;
    // A view's redraw the program commands: the host forgets the view's marks and draws it
    // again. Unset: nothing is drawn.
    tarnVuport::drawHook redraw;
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
    // Where the session's keys go: the active view's mouse mode, one panel back on
    // navigator, the active view's camera, undo and redo of the history.
    keyTargets Keys(panelNavigator& navigator);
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

// A session host over the program's session: the script lines every host runs alike are
// written here once (fixed controls and panel buttons, the pointer lines as event steps into
// the view they name, world points of the x-y view, opening, exports, screenshots, the exit
// question, the timer's ticks, the transcript of status texts and messages). A host adds what
// is its own: where its panels are pressed, whether a view is shown, how the steps of a
// pointer line reach that view, its picture of the views, and how it shows a text.
class wiredSessionHost : public sessionHost {
public:
    // Status texts (other than blank ones) and messages are written here, one a line with its
    // channel ("status: ...", "message: ..."), when a stream is given.
    void SetTranscript(std::ostream* out) { transcript_ = out; }

    // The shown views drawn again and read back as one picture of the view area.
    virtual rgbImage Picture() = 0;

    // --- sessionHost ---
    bool Press(const std::string& path) final;
    void Click(int view, int x, int y) final { Replay(view, ClickSteps(x, y)); }
    void DoubleClick(int view, int x, int y) final { Replay(view, DoubleClickSteps(x, y)); }
    void RightClick(int view, int x, int y) final { Replay(view, RightClickSteps(x, y)); }
    void Drag(int view, int x1, int y1, int x2, int y2) final {
        Replay(view, DragSteps(x1, y1, x2, y2));
    }
    bool OrthographicPixel(float x, float y, int& px, int& py) final;
    bool Screenshot(const std::string& path) final;
    bool Open(const std::string& path) final;
    // Meshes of the world's faces (.stl, .obj), or the world drawn as the standard
    // perspective view fitted to it, alone in the area with the view's shading (.png).
    bool Export(const std::string& path, std::string& why) final;
    bool Quit() final;
    bool Tick(int ticks) final;
    void ShowStatus(const std::string& text) final;
    void ShowMessage(const std::string& text) final;

protected:
    // The program's session; null while the host has none (a headless host before Start).
    virtual sessionWiring* Session() = 0;
    // Runs before each line that acts on the program; waitForWalk is false for a line that
    // may stop a robot's walk (the window lets its event loop run for the pace there).
    virtual void BeforeLine(bool waitForWalk = true) { (void)waitForWalk; }
    // Presses the panel button at path; false when there is none.
    virtual bool PressPanel(const std::string& path) = 0;
    // Whether view 0 or 1 is shown.
    virtual bool Shown(int view) const = 0;
    // The view a pointer line names (kActiveView: the active one), or -1 when that view is
    // not shown (or there is no session).
    int ShownView(int view);
    // The steps of one pointer line into view v, which is shown.
    virtual void ReplayInto(int v, const std::vector<pointerStep>& steps) = 0;
    // Shows a status text or a message (without waiting).
    virtual void ShowStatusText(const std::string& text) = 0;
    virtual void ShowMessageText(const std::string& text) = 0;

private:
    // The steps of one pointer line into the view it names; a line aimed at a view that is not
    // shown does nothing, as a click where no view is.
    void Replay(int view, const std::vector<pointerStep>& steps);

    std::ostream* transcript_ = nullptr;
};

// The scene pass of a view with no labels: each host draws them in the view's overlay pass.
void DrawScene(tarnVuport& view, world& w);

}  // namespace tarn
