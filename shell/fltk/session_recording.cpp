#include "shell/fltk/session_recording.h"

#include <utility>

namespace tarn {

namespace {

sessionAction Pointer(sessionVerb verb, int view, int x, int y) {
    return {.verb = verb, .x = x, .y = y, .view = view};
}

}  // namespace

// --- the recorder ---

windowRecorder::windowRecorder(sessionRecording& recording) : recording_(recording) {
    recording_.recorder_ = this;
}

windowRecorder::~windowRecorder() {
    if (recording_.recorder_ == this) recording_.recorder_ = nullptr;
}

void windowRecorder::Flush() {
    if (down_ && !releaseTaken_) {
        // A question while the button is held: the press counts as a click from here on.
        sessionRecorder::Record(Pointer(sessionVerb::click, down_->view, down_->x, down_->y));
        down_.reset();
        // The button is still down, so its later release must not produce a second action.
        releaseTaken_ = true;
    }
    if (held_) {
        sessionRecorder::Record(*held_);
        held_.reset();
    }
}

void windowRecorder::Add(sessionAction action) {
    Flush();
    sessionRecorder::Record(std::move(action));
}

void windowRecorder::LeftDown(int view, int x, int y) {
    Flush();
    down_ = press{view, x, y};
    releaseTaken_ = false;
}

void windowRecorder::LeftUp(int view, int x, int y) {
    // Swallows the release of a press already recorded, by Flush or as a double click, and one
    // without a known press.
    if (releaseTaken_ || !down_) {
        releaseTaken_ = false;
        down_.reset();
        return;
    }
    const press p = *down_;
    // Cleared before Add, whose Flush would otherwise record the press as a click ahead of the
    // drag. A press at 10,10 released at 40,25 thus gives one drag.
    down_.reset();
    if (p.view == view && p.x == x && p.y == y) {
        held_ = Pointer(sessionVerb::click, view, x, y);
        return;
    }
    sessionAction drag = Pointer(sessionVerb::drag, p.view, p.x, p.y);
    drag.x2 = x;
    drag.y2 = y;
    Add(std::move(drag));
}

// The second press of a double click: the click held back becomes the double click, whose
// replay gives both presses.
void windowRecorder::DoubleClick(int view, int x, int y) {
    // The second press must arrive here and not through LeftDown, which would flush the held
    // click. A click held for another place or view is recorded separately, before the double
    // click.
    if (held_ && held_->view == view && held_->x == x && held_->y == y) {
        held_->verb = sessionVerb::doubleClick;
        sessionRecorder::Record(*held_);
        held_.reset();
    } else {
        Add(Pointer(sessionVerb::doubleClick, view, x, y));
    }
    down_.reset();
    releaseTaken_ = true;
}

bool windowRecorder::Finish(const std::string& path) {
    // A last click may still be held back and would be absent from the script.
    Flush();
    return WriteTo(path);
}

int windowRecorder::AskYesNo(const std::string& text) {
    // The pending click has to precede the answer, which the base class records.
    Flush();
    return sessionRecorder::AskYesNo(text);
}

int windowRecorder::AskLine(const std::string& text, std::string& answer) {
    Flush();
    return sessionRecorder::AskLine(text, answer);
}

int windowRecorder::AskColour(const std::string& title, std::uint32_t& rgb) {
    Flush();
    return sessionRecorder::AskColour(title, rgb);
}

// --- what the widgets record ---

namespace {

std::string PanelPath(const menuPanel& panel) {
    if (!panel.parent) return panel.title;
    // The label of the button that opens the panel is preferred to its title: a submenu under
    // "File" in "Main" becomes "Main/File". The title serves when no button leads there.
    for (const menuButton& b : panel.parent->buttons)
        if (b.submenu == &panel) return PanelPath(*panel.parent) + "/" + b.label;
    return PanelPath(*panel.parent) + "/" + panel.title;
}

}  // namespace

// button must be a valid index; it is not checked.
std::string ButtonPath(const menuPanel& panel, int button) {
    return PanelPath(panel) + "/" + panel.buttons[button].label;
}

void sessionRecording::Press(const std::string& pathOrLabel) {
    if (recorder_) recorder_->Add({.verb = sessionVerb::press, .text = pathOrLabel});
}

void sessionRecording::Choice(const char* row) {
    if (recorder_) recorder_->Add({.verb = sessionVerb::choose, .text = row ? row : ""});
}

void sessionRecording::LineAnswer(const std::string* typed, const std::string& offered) {
    if (!recorder_) return;
    if (!typed) return recorder_->Add({.verb = sessionVerb::cancel});
    if (*typed == offered) return recorder_->Add({.verb = sessionVerb::keepDefault});
    if (typed->empty()) return recorder_->Add({.verb = sessionVerb::answerEmpty});
    recorder_->Add({.verb = sessionVerb::answer, .text = *typed});
}

void sessionRecording::Key(sessionKey key) {
    if (recorder_) recorder_->Add({.verb = sessionVerb::key, .text = SessionKeyName(key)});
}

void sessionRecording::RightClick(int view, int x, int y) {
    if (recorder_) recorder_->Add(Pointer(sessionVerb::rightClick, view, x, y));
}

void sessionRecording::LeftDown(int view, int x, int y) {
    if (recorder_) recorder_->LeftDown(view, x, y);
}

void sessionRecording::LeftUp(int view, int x, int y) {
    if (recorder_) recorder_->LeftUp(view, x, y);
}

void sessionRecording::DoubleClick(int view, int x, int y) {
    if (recorder_) recorder_->DoubleClick(view, x, y);
}

void sessionRecording::Quit() {
    if (recorder_) recorder_->Add({.verb = sessionVerb::quit});
}

}  // namespace tarn
