// The prompt area's three windows, which realise the dialogue port: the message window (text
// and "OK"), the question window ("YES" / "NO") and the input window (text and a single-line
// input). A question shows its window and runs a nested Fl::wait() loop until it is answered,
// so timer ticks and repaints go on meanwhile; other controls of the main window ignore the
// mouse while a question waits (the pointer is held on the message's and question's buttons,
// and the input line holds the mouse as a capture would).
//
// The input window also serves the choosers without waiting (modelessInputPort).
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>

#include <functional>
#include <string>

#include "shell/dialogue/dialogue.h"
#include "shell/selection_list_port.h"
#include "shell/session_script.h"

namespace tarn {

struct windowServices;

// The single-line input of the input window.
class promptInput final : public Fl_Input {
public:
    promptInput(int x, int y, int w, int h) : Fl_Input(x, y, w, h) {}
    // A new question: the default text, the caret at its end, the first-key rule armed.
    void Begin(const std::string& defaultText);
    // Called with kAnswered (Enter) or kCancelled (Escape, right click).
    std::function<void(int result)> onDone;
    // Called on a left click while the line is not taking keys (the modeless input).
    std::function<void()> onClick;
    bool taking = false;  // keys and clicks go to the line

    int handle(int event) override;

private:
    int keysTyped_ = 0;
};

// A button of the message and question windows; the highlighted one, which Enter presses, is
// drawn with a dark frame around it.
class promptButton final : public Fl_Button {
public:
    promptButton(int x, int y, int w, int h, const char* label) : Fl_Button(x, y, w, h, label) {}
    void SetHighlighted(bool on);
    bool Highlighted() const { return highlighted_; }
    void draw() override;

private:
    bool highlighted_ = false;
};

// One of the three windows: a button-face panel with the prompt text at (8, 4).
class promptPanel final : public Fl_Group {
public:
    // textHeight: of the bold button font.
    promptPanel(int x, int y, int w, int h, int textHeight);
    void SetText(const std::string& text);
    // x where the controls start: text width + text height + 4.
    int ControlsX() const;
    void draw() override;

    bool done = false;
    int result = 0;

private:
    std::string text_;
    int textHeight_;
};

class promptWindows final : public dialoguePort, public modelessInputPort {
public:
    // Builds the windows inside the current FLTK group at (x, y), w wide; all hidden.
    // showStatus writes the status pane; services (the main window's: the font measures, the
    // pointer, the recording of the answers) must outlive the windows.
    promptWindows(int x, int y, int w, std::function<void(const std::string&)> showStatus,
                  windowServices& services);

    // Moves the windows with the prompt area.
    void LayOut(int x, int y, int w);
    // Whether a question (or the modeless line while typing) holds the mouse and keyboard.
    bool Waiting() const { return waiting_ != nullptr || input_->taking; }
    // The window that may take mouse clicks while waiting.
    Fl_Widget* WaitingWidget() const;
    // Cancels the line while it holds the mouse (a right click anywhere does that).
    void CancelInput();
    // A key while the message or a question waits: Enter (or space) presses the highlighted
    // button, Y and N answer YES and NO, Tab and the left and right arrows move the highlight,
    // Escape answers NO where the question can be cancelled and presses OK of a message.
    // True when the key was the waiting window's (every key is, while one waits).
    bool HandleWaitingKey(int key);
    // Whether Escape may cancel the yes/no questions asked from now on (answered as NO).
    void SetQuestionsCancellable(bool on) { cancellable_ = on; }
    // A key while a chooser's name line is open and not yet typed into: a character, Backspace,
    // Delete, Left or Right starts the typing with that key, as a click into the line would
    // and then the key. False for other keys, which stay with the list.
    bool TypeIntoOpenInput(int key);
    // Whether the open name line has been clicked or typed into.
    bool Typing() const { return input_->taking; }
    // Answers the open name line with the text it holds (the offered name); one that holds
    // nothing is cancelled. False when none is open.
    bool AnswerOpenAsItStands();

    // --- dialoguePort ---
    void ShowMessage(const std::string& text) override;
    void ShowStatus(const std::string& text) override;
    void Beep() override;
    int AskYesNo(const std::string& text) override;
    int AskLine(const std::string& text, std::string& answer) override;
    // FLTK's own colour chooser, which waits in its own loop like the other questions.
    int AskColour(const std::string& title, std::uint32_t& rgb) override;
    bool CanAnswer() const override;

    // --- session scripts ---
    // A message shown without waiting for "OK" (a script's), until HideNote or the next one.
    void ShowNote(const std::string& text);
    void HideNote();
    // Answers the open modeless line as a script line does (verb: answer, keepDefault,
    // answerEmpty or cancel); false when none is open.
    bool AnswerOpen(sessionVerb verb, const std::string& text);

    // --- modelessInputPort ---
    void Open(const std::string& prompt, const std::string& defaultText,
              modelessInputPort::answerFn answer) override;
    void Close() override;
    bool IsOpen() const override;

private:
    int RunUntilDone(promptPanel& panel);
    void PlaceInput(const std::string& text, const std::string& defaultText);
    void StartModelessTyping();
    void FinishModeless(int result);
    int TextHeight() const;

    std::function<void(const std::string&)> showStatus_;
    windowServices& services_;
    promptPanel* message_;
    promptButton* ok_;
    promptPanel* question_;
    promptButton* yes_;
    promptButton* no_;
    promptPanel* inputPanel_;
    promptInput* input_;
    promptPanel* waiting_ = nullptr;
    modelessInputPort::answerFn modelessAnswer_;
    std::string modelessDefault_;
    bool noteShown_ = false;
    bool cancellable_ = false;
    Fl_Widget* focusBefore_ = nullptr;
};

}  // namespace tarn
