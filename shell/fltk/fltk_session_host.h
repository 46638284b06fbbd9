// Session scripts replayed in the real window (`tarn --script FILE`).
//
// The host runs the script from an FLTK timeout once the event loop runs, so the window is
// shown and painted before the first line. Before every line that acts on the window it lets
// the event loop run for the pace (so a class can follow a demonstration), then acts through
// the same code as the user's input: panel buttons through the navigator, fixed controls
// through the program's session (as their clicks are), rows of the selection list and the modeless
// input line through their own answer paths, mouse events into the view windows' event handlers
// (pixels of the view's OpenGL area), keys through the main window's key routing. While the script
// runs, the user's own mouse and keys are ignored and the window's close button does nothing;
// messages show in the prompt area without waiting for "OK".
//
// When the script quits or stops, the window closes and the event loop ends; otherwise the
// window is the user's after the last line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "display/view_area.h"
#include "render/png_image.h"
#include "shell/fixed_controls.h"
#include "shell/headless/session_wiring.h"
#include "shell/menu_panel.h"
#include "shell/pointer_steps.h"
#include "shell/session_script.h"

namespace tarn {

class mainWindow;

// Seconds the event loop runs before each line of a script replayed in the window.
inline constexpr double kDefaultScriptPace = 0.3;

// Reads and parses a session script; false after writing "Cannot read session script " + path
// + "!" or the parse error ("line N: ...") to errors.
bool ReadSessionScript(const std::string& path, parsedScript& script, std::ostream& errors);

class fltkSessionHost final : public wiredSessionHost {
public:
    // window and the program's session (whose tree, area and undo history the lines act on)
    // must outlive the host; pace in seconds (0: no pause). The history takes an `open` line
    // as the command "Open".
    fltkSessionHost(mainWindow& window, sessionWiring& session, double pace);
    ~fltkSessionHost() override;
    fltkSessionHost(const fltkSessionHost&) = delete;
    fltkSessionHost& operator=(const fltkSessionHost&) = delete;

    // Replays actions from the event loop's next turn.
    void Start(std::vector<sessionAction> actions);
    bool Running() const { return running_; }
    // 0 while running and after a full run; 1 when the script stopped, with Error() saying
    // where ("line N: ...").
    int Status() const { return status_; }
    const std::string& Error() const { return error_; }

    // --- wiredSessionHost ---
    // The shown views drawn again and read back, laid out as in the view area.
    rgbImage Picture() override;

    // --- sessionHost ---
    bool Choose(const std::string& name) override;
    bool AnswerOpenInput(sessionVerb verb, const std::string& text) override;
    void Key(sessionKey key) override;
    std::string StatusLine() const override;
    void Beep() override;

private:
    static void OnStart(void* data);
    void RunAll();
    // One mouse event into view v's handler: button 0 for moves.
    void SendMouse(int v, int event, int x, int y, int button, int clicks);

    // --- wiredSessionHost ---
    sessionWiring* Session() override { return &session_; }
    // Lets the window paint and the pace pass before a line acts, after a robot's walk has
    // ended unless waitForWalk is false.
    void BeforeLine(bool waitForWalk = true) override;
    bool PressPanel(const std::string& path) override;
    bool Shown(int view) const override;
    // The steps of a pointer line as mouse events into view v.
    void ReplayInto(int v, const std::vector<pointerStep>& steps) override;
    void ShowStatusText(const std::string& text) override;
    void ShowMessageText(const std::string& text) override;

    mainWindow& window_;
    sessionWiring& session_;
    double pace_;
    std::vector<sessionAction> actions_;
    bool running_ = false;
    int status_ = 0;
    std::string error_;
};

}  // namespace tarn
