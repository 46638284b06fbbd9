// Recording an interactive session as a session script (`tarn --record FILE`).
//
// The windowRecorder stands in front of the prompt windows as the dialogue port, so every
// answer to a question is recorded where it was given. The widgets record what the user does
// to them through the main window's sessionRecording, which does nothing while no recorder
// lives: panel buttons and fixed controls as presses, the selection list's answers as choices,
// the modeless input line's answers, the view keys, and the mouse in the views.
//
// Pointer events are recorded as the script's pointer lines: a left press and release on one
// pixel is a click, on two pixels a drag from the press to the release; the press of a double
// click turns the click just recorded into a double click. A click is held back until the
// next thing is recorded so that the double click can still take its place; a question asked
// while the left button is held records the press as a click at once, so that the answers
// stay after it. Scroll bars have no script line and are not recorded.
#pragma once

#include <optional>
#include <string>

#include "shell/menu_panel.h"
#include "shell/session_script.h"

namespace tarn {

class windowRecorder;

// What the widgets record, to the recorder that lives (nothing without one).
class sessionRecording {
public:
    sessionRecording() = default;
    sessionRecording(const sessionRecording&) = delete;
    sessionRecording& operator=(const sessionRecording&) = delete;

    // The live recorder, or null.
    windowRecorder* Recorder() const { return recorder_; }

    void Press(const std::string& pathOrLabel);
    void Choice(const char* row);
    // The modeless input line's answer: typed (null: cancelled) against the default offered.
    void LineAnswer(const std::string* typed, const std::string& offered);
    void Key(sessionKey key);
    void RightClick(int view, int x, int y);
    void LeftDown(int view, int x, int y);
    void LeftUp(int view, int x, int y);
    void DoubleClick(int view, int x, int y);
    void Quit();

private:
    friend class windowRecorder;
    windowRecorder* recorder_ = nullptr;
};

class windowRecorder final : public sessionRecorder {
public:
    // Install the prompt windows as the dialogue port first; the recorder goes in front, and
    // recording (the main window's) records to it while it lives.
    explicit windowRecorder(sessionRecording& recording);
    ~windowRecorder() override;

    // Records action after the click held back, if any.
    void Add(sessionAction action);
    void LeftDown(int view, int x, int y);
    void LeftUp(int view, int x, int y);
    void DoubleClick(int view, int x, int y);

    // Writes the script; false (after the Message of WriteTo) when it could not be written.
    bool Finish(const std::string& path);

    // --- dialoguePort ---
    int AskYesNo(const std::string& text) override;
    int AskLine(const std::string& text, std::string& answer) override;
    int AskColour(const std::string& title, std::uint32_t& rgb) override;

private:
    void Flush();

    struct press {
        int view = 0, x = 0, y = 0;
    };
    sessionRecording& recording_;
    std::optional<press> down_;          // left button held since this press
    std::optional<sessionAction> held_;  // a click that a double click may still replace
    bool releaseTaken_ = false;          // the release of a double click's second press
};

// The path of panel's button number button, as FindButtonByPath reads it back.
std::string ButtonPath(const menuPanel& panel, int button);

}  // namespace tarn
