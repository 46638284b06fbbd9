// The program without a display, as a host of session scripts.
//
// It holds what the main window holds: the whole command tree with the creation, view and
// render commands and the fixed controls "V", "N" and "StdVw" bound, the panel navigator, and
// the view area whose two views draw into offscreen OpenGL contexts laid out as the area lays
// out its windows (640 x 480 in all). The mouse modes, choosers and shape picking are the real
// ones; the selection list and the input line wait for the script's `choose` and `answer`
// lines. While a sessionRunner runs it is the dialogue port, so every question a command asks
// is answered from the script. It has no timer of its own: the motion timer's ticks come only
// from the script's `tick` lines, so animations replay the same every time.
//
// Screenshots draw the shown views again and write one picture of the whole view area: the
// active view alone when one view is shown, both stacked (view 0 on top) when two are. The
// marks the commands and mouse modes draw over a view (the crosses of picked points, rubber
// bands) stay in its overlay until the program redraws that view, as in a window, and are in
// the pictures.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commands/panel_actions.h"
#include "display/view_area.h"
#include "files/undo_history.h"
#include "render/png_image.h"
#include "shapes/discrete/frm_obj.h"
#include "shell/dialogue/dialogue.h"
#include "shell/fixed_controls.h"
#include "shell/headless/headless_ports.h"
#include "shell/headless/offscreen_view.h"
#include "shell/headless/session_wiring.h"
#include "shell/menu_panel.h"
#include "shell/mouse_mode.h"
#include "shell/panel_navigator.h"
#include "shell/pointer_steps.h"
#include "shell/session_keys.h"
#include "shell/session_script.h"

namespace tarn {

class headlessHost final : public wiredSessionHost {
public:
    static constexpr int kAreaWidth = 640;
    static constexpr int kAreaHeight = 480;

    headlessHost();
    // A view area of width x height pixels in all (both at least 16), each view's drawing under
    // a caption bar captionHeight pixels high (0: none; the window's views have one).
    headlessHost(int width, int height, int captionHeight = 0);
    ~headlessHost() override;
    headlessHost(const headlessHost&) = delete;
    headlessHost& operator=(const headlessHost&) = delete;

    // Makes the views' contexts and connects the renderer, the mouse modes, the choosers and
    // the commands. False, with why telling the reason, when OpenGL cannot be used; nothing
    // else may then be called but the destructor.
    bool Start(std::string& why);

    // --- sessionHost ---
    bool Choose(const std::string& name) override;
    bool AnswerOpenInput(sessionVerb verb, const std::string& text) override;
    void Key(sessionKey key) override;
    std::string StatusLine() const override { return statusLine_; }

    // --- wiredSessionHost ---
    rgbImage Picture() override;

    viewArea& Area() { return area_; }
    commandTree& Tree() { return tree_; }
    panelNavigator& Navigator() { return navigator_; }
    headlessList& List() { return list_; }
    headlessInput& Input() { return input_; }
    offscreenView& ViewWindow(int view) { return windows_[view]; }
    // What the current-frame field of the status area shows.
    const std::string& FrameText() const { return frameText_; }
    // The panels' enter and leave actions; null before Start.
    panelActions* PanelActions() { return session_ ? &session_->PanelActions() : nullptr; }
    // Undo and redo of the commands run (keys Undo and Redo); null before Start.
    undoHistory* History() { return session_ ? &session_->History() : nullptr; }
    // The session, with its mouse modes and command states; null before Start.
    sessionWiring* Session() override { return session_.get(); }

private:
    // --- wiredSessionHost ---
    bool PressPanel(const std::string& path) override { return navigator_.PressPath(path); }
    bool Shown(int view) const override { return windows_[view].Shown(); }
    // The steps of a pointer line into the mouse modes of view v.
    void ReplayInto(int v, const std::vector<pointerStep>& steps) override;
    void ShowStatusText(const std::string& text) override { statusLine_ = text; }
    void ShowMessageText(const std::string&) override {}

    // Draws view i with the marks its overlay keeps (a redraw the program asks for forgets them
    // first).
    void DrawViewWindow(int i);

    commandTree tree_;
    // The contexts outlive the area, so the world's shapes go while GL can still take their
    // textures back.
    offscreenView windows_[2];
    viewArea area_{MakeFrameShape};
    noPanels panels_;
    panelNavigator navigator_;
    headlessAreaPort areaPort_;
    headlessList list_;
    headlessInput input_;
    noPointer pointer_;
    // The program's session over these ports; made by Start.
    std::unique_ptr<sessionWiring> session_;
    keyTargets keys_;
    int width_ = kAreaWidth, height_ = kAreaHeight;
    int captionHeight_ = 0;
    std::string frameText_ = kStartFrameText;
    // As the window's status line: the idle text until a command shows another.
    std::string statusLine_ = StatusText(kReadyStatus);
};

}  // namespace tarn
