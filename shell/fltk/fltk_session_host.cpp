#include "shell/fltk/fltk_session_host.h"

#include <FL/Fl.H>

#include <chrono>
#include <ostream>

#include "render/view_window_gl.h"
#include "shell/dialogue/dialogue.h"
#include "shell/fltk/main_window.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"
#include "shell/fltk/session_recording.h"
#include "shell/headless/session_wiring.h"

namespace tarn {

namespace {

// The view drawn into its back buffer and read back, top row first.
rgbImage DrawnPixels(glView& gl) {
    // Drawing outside FLTK's own paint cycle needs the view's OpenGL context made current first.
    // The closing redraw() marks the view for a normal paint later.
    gl.make_current();
    gl.draw();
    rgbImage image = ReadBackBuffer(gl.w(), gl.h());
    gl.redraw();
    return image;
}

}  // namespace

bool ReadSessionScript(const std::string& path, parsedScript& script, std::ostream& errors) {
    std::string error;
    if (ReadSessionScriptFile(path, script, error)) return true;
    errors << error << '\n';
    return false;
}

fltkSessionHost::fltkSessionHost(mainWindow& window, sessionWiring& session, double pace)
    : window_(window), session_(session), pace_(pace) {}

// A start still pending would otherwise call OnStart with a destroyed host.
fltkSessionHost::~fltkSessionHost() { Fl::remove_timeout(OnStart, this); }

void fltkSessionHost::Start(std::vector<sessionAction> actions) {
    actions_ = std::move(actions);
    running_ = true;
    window_.SetScriptRunning(true);
    // The zero delay makes the event loop start the script, so Start returns before the first
    // action. Running() is already true by then.
    Fl::add_timeout(0.0, OnStart, this);
}

void fltkSessionHost::OnStart(void* data) { static_cast<fltkSessionHost*>(data)->RunAll(); }

void fltkSessionHost::RunAll() {
    sessionRunner runner(*this);
    status_ = runner.Run(actions_);
    error_ = runner.Error();
    BeforeLine();
    window_.Prompts().HideNote();
    window_.SetScriptRunning(false);
    running_ = false;
    if (status_ != 0 || runner.Quitted()) window_.hide();
}

void fltkSessionHost::BeforeLine(bool waitForWalk) {
    using clock = std::chrono::steady_clock;
    Fl::flush();
    Fl::check();
    // A walk runs from the event loop in the window; the next line acts once it has ended, as
    // it does headless, except an Escape, which may stop it.
    while (waitForWalk && window_.Walks().Driver().Running() && window_.shown()) Fl::wait(0.01);
    const auto end = clock::now() + std::chrono::duration<double>(pace_);
    for (;;) {
        const double left = std::chrono::duration<double>(end - clock::now()).count();
        if (left <= 0 || !window_.shown()) break;
        Fl::wait(left);
    }
    window_.Prompts().HideNote();
}

// --- buttons, lists and keys ---

bool fltkSessionHost::PressPanel(const std::string& path) { return window_.PressPanelPath(path); }

bool fltkSessionHost::Choose(const std::string& name) {
    BeforeLine();
    return window_.List().Choose(name);
}

bool fltkSessionHost::AnswerOpenInput(sessionVerb verb, const std::string& text) {
    BeforeLine();
    return window_.Prompts().AnswerOpen(verb, text);
}

void fltkSessionHost::Key(sessionKey key) {
    BeforeLine(key != sessionKey::escape);
    window_.ScriptKey(key);
}

// --- the pointer ---

bool fltkSessionHost::Shown(int view) const { return window_.ViewWindow(view).visible_r() != 0; }

void fltkSessionHost::SendMouse(int v, int event, int x, int y, int button, int clicks) {
    // Handlers read the event from FLTK's global state, so all of it is set before the call.
    // Calling gl.handle directly bypasses mainWindow::Dispatch, which would drop mouse events
    // while a script runs.
    glView& gl = window_.ViewWindow(v).Gl();
    Fl::e_number = event;
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = gl.x_root() + x;
    Fl::e_y_root = gl.y_root() + y;
    // FLTK derives the event button from the key code as an offset from FL_Button. A move passes
    // button 0, which is not a button, so the left one stands in.
    Fl::e_keysym = FL_Button + (button == 0 ? FL_LEFT_MOUSE : button);
    Fl::e_clicks = clicks;
    Fl::e_is_click = 0;
    // The state tells which buttons are down during the event: the left one for its press and
    // drags, none for a release or a plain move.
    const bool held = (event == FL_PUSH || event == FL_DRAG) && button == FL_LEFT_MOUSE;
    Fl::e_state = held ? FL_BUTTON1 : 0;
    if (event == FL_PUSH && button == FL_RIGHT_MOUSE) Fl::e_state = FL_BUTTON3;
    gl.handle(event);
}

// Each pointer line is the event sequence the window system delivers (pointer_steps.h), as
// FLTK events: moves with the left button held are drags, after each of which the window
// paints; the second press of a double click is a press counted as the second click, and it
// lands only while its view is still shown.
void fltkSessionHost::ReplayInto(int v, const std::vector<pointerStep>& steps) {
    bool held = false;
    int clicks = 0;
    for (const pointerStep& s : steps) {
        switch (s.action) {
            case pointerAction::move:
                if (!held) {
                    SendMouse(v, FL_MOVE, s.x, s.y, 0, 0);
                    break;
                }
                SendMouse(v, FL_DRAG, s.x, s.y, FL_LEFT_MOUSE, clicks);
                Fl::check();
                break;
            case pointerAction::leftDown:
                SendMouse(v, FL_PUSH, s.x, s.y, FL_LEFT_MOUSE, clicks);
                held = true;
                break;
            case pointerAction::leftUp:
                SendMouse(v, FL_RELEASE, s.x, s.y, FL_LEFT_MOUSE, clicks);
                held = false;
                break;
            case pointerAction::doubleClick:
                if (ShownView(v) != v) return;
                clicks = 1;
                SendMouse(v, FL_PUSH, s.x, s.y, FL_LEFT_MOUSE, clicks);
                held = true;
                break;
            case pointerAction::rightDown:
                SendMouse(v, FL_PUSH, s.x, s.y, FL_RIGHT_MOUSE, 0);
                break;
            case pointerAction::rightUp:
                SendMouse(v, FL_RELEASE, s.x, s.y, FL_RIGHT_MOUSE, 0);
                break;
        }
    }
}

// --- pictures, messages and the end ---

rgbImage fltkSessionHost::Picture() {
    // Pending layout and painting are finished first so that sizes and positions are current. A
    // view that is not shown leaves its part of the canvas blank.
    Fl::flush();
    const Fl_Group& group = window_.ViewGroup();
    rgbImage canvas = BlankImage(group.w(), group.h());
    for (int v = 0; v < 2; ++v) {
        if (ShownView(v) != v) continue;
        glView& gl = window_.ViewWindow(v).Gl();
        PasteImage(canvas, DrawnPixels(gl), gl.x() - group.x(), gl.y() - group.y());
    }
    // Carries out the repaints that DrawnPixels asked for.
    Fl::flush();
    return canvas;
}

std::string fltkSessionHost::StatusLine() const { return window_.StatusLine(); }

void fltkSessionHost::ShowStatusText(const std::string& text) { window_.SetStatusLine(text); }

void fltkSessionHost::ShowMessageText(const std::string& text) {
    window_.Prompts().ShowNote(text);
    Fl::flush();
}

void fltkSessionHost::Beep() { window_.Prompts().Beep(); }

}  // namespace tarn
