// Session scripts: a whole session of the program as a text file, one action a line, which
// `tarn --script FILE` replays and `tarn --record FILE` writes while the user works.
//
// Format. Blank lines and lines whose first non-blank character is '#' are ignored. Every
// other line is an action word, then its arguments separated by blanks. Words and key names
// are matched exactly (letter case counts). Where an action takes TEXT, the text is the rest
// of the line after the one blank that follows the word, kept exactly (inner and trailing
// blanks included, a final carriage return removed).
//
//   # comment
//   press PATH               a panel button by its path (press MAIN/Create/Block) or a fixed
//                            control by its label (press VwAll, press S)
//   answer TEXT              answers the open typed question with TEXT in place of the default
//   answer                   answers the open typed question with its default
//   answer-empty             answers the open typed question with an empty line
//   cancel                   cancels the open typed question (Escape)
//   yes | no                 answers the open YES/NO question
//   colour R G B             answers the open colour chooser with red, green and blue
//                            (0-255 each); cancel cancels it
//   choose NAME              picks the row NAME of the open selection list
//   choose                   closes the open selection list without a choice (Escape)
//   click X Y [view V]       left click at pixel (X, Y) of view V (0 perspective, 1 x-y
//                            orthographic; the active view when no view is given)
//   double-click X Y [view V], right-click X Y [view V]
//   drag X1 Y1 X2 Y2 [view V]        left button down at (X1, Y1), moved, released at (X2, Y2)
//   click-world X Y          left click at the world point (X, Y, 0) in the orthographic view
//   drag-world X1 Y1 X2 Y2   drag from world point (X1, Y1, 0) to (X2, Y2, 0) in that view
//   key NAME                 Up Down Left Right PageUp PageDown Home End Escape Insert Enter,
//                            and Undo and Redo (of the last command that changed the world)
//   expect-status TEXT       the status line holds exactly TEXT (nothing after the word: empty)
//   expect-message TEXT      the last message shown holds exactly TEXT
//   screenshot FILE          writes the views as a PNG picture
//   quit                     ends the program (through its exit question when it asks one)
//   tick N                   N ticks of the motion timer at once (0 to 1000000), then one
//                            redraw: while the timer runs, the moving shapes take N steps
//   open FILE                opens a world image (.ima) or a shape file (.dat) as the
//                            program does a file named on its command line
//   export FILE              writes the world's faces as FILE.stl or FILE.obj, or FILE.png as
//                            the standard perspective view fitted to the whole world
//
// Pixels are whole numbers from the top left corner of the view; world coordinates are decimal
// numbers. Example: a block created, named, copied and viewed:
//
//   press MAIN/Create/Block
//   answer 2 1 1
//   answer box
//   press MAIN/Create/Copy
//   choose box
//   answer box2
//   press VwAll
//   screenshot blocks.png
//   quit
//   yes
//
// Questions are answered in line: a command asks its questions while it runs, and each takes
// the next line of the script. A session stops at the first line that does not fit: an
// unknown button, a question whose next line is not an answer of its kind (or no line at
// all), an answer with no question open, a failed expectation or screenshot, or lines after
// the program has quit. The error names the line, and the run gives a non-zero result.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogue/dialogue.h"
#include "shell/session_keys.h"

namespace tarn {

// --- actions ---

enum class sessionVerb {
    press,
    answer,       // text replaces the default
    keepDefault,  // "answer" alone
    answerEmpty,
    cancel,
    yes,
    no,
    colour,  // red, green, blue in x, y, x2
    choose,  // text: the row; empty text closes the list without a choice
    click,
    doubleClick,
    rightClick,
    drag,
    clickWorld,
    dragWorld,
    key,
    expectStatus,
    expectMessage,
    screenshot,
    quit,
    tick,        // x: the number of ticks
    open,        // text: a world image or shape file
    exportFile,  // text: an .stl, .obj or .png file
};

inline constexpr int kActiveView = -1;
inline constexpr int kMaxScriptTicks = 1000000;

struct sessionAction {
    sessionVerb verb = sessionVerb::press;
    // press: the path; answer, choose, expect-*: the text; key: its name; screenshot: the file.
    std::string text{};
    // Pixels of click, double-click, right-click and drag (x2, y2 its end); red, green and
    // blue of colour in x, y and x2.
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int view = kActiveView;
    // World x-y of click-world, and of drag-world (wx2, wy2 its end).
    float wx = 0, wy = 0, wx2 = 0, wy2 = 0;
    // Line of the script, from 1; 0 for actions not read from a script.
    int line = 0;

    bool operator==(const sessionAction& other) const;
};

struct parsedScript {
    std::vector<sessionAction> actions;
    // Empty when the whole text was read; else "line N: ..." of the first bad line, and
    // actions holds the lines before it.
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Pixel and world coordinates of pointer lines lie within plus or minus this.
inline constexpr int kMaxScriptCoordinate = 100000;

parsedScript ParseSessionScript(std::istream& in);
parsedScript ParseSessionScript(std::string_view text);
// Reads and parses the script file at path. False with error set: "Cannot read session
// script " + path + "!", "Session script " + path + " is a directory, not a file!", or the
// parse error ("line N: ...").
bool ReadSessionScriptFile(const std::string& path, parsedScript& script, std::string& error);

// A line holds one action: a text with a carriage return or a line feed cannot be written
// (the reader takes the line end, and one final carriage return, off every line).
bool ScriptCanHold(const sessionAction& action);
// One action a line, in the format above; ParseSessionScript reads it back to equal actions
// (line numbers aside) when ScriptCanHold holds for each.
std::string WriteSessionScript(const std::vector<sessionAction>& actions);
// The line of one action, without its line end.
std::string SessionLine(const sessionAction& action);

// How error lines quote what a script holds (which may be any bytes): at most kExcerptLength
// bytes, a backslash doubled and every other byte outside printable ASCII as \xNN, then "..."
// when cut. QuotedExcerpt puts it in single quotes.
inline constexpr size_t kExcerptLength = 80;
std::string ScriptExcerpt(std::string_view text);
std::string QuotedExcerpt(std::string_view text);

// --- replaying ---

// What a program must offer to replay a session: its real command tree, views and pictures.
// Each call runs to its end (a command pressed may ask questions, which the runner answers
// from the script before the call returns).
class sessionHost {
public:
    virtual ~sessionHost() = default;
    // Presses the panel button at path or the fixed control labelled path; false when there is
    // no such button.
    virtual bool Press(const std::string& path) = 0;
    // Picks the row of the open selection list (empty name: closes it without a choice); false
    // when no list is open or it holds no such row.
    virtual bool Choose(const std::string& name) = 0;
    // Answers an input line that is open without waiting (object and file choosers): verb is
    // answer, keepDefault, answerEmpty or cancel. False when none is open.
    virtual bool AnswerOpenInput(sessionVerb verb, const std::string& text) {
        (void)verb;
        (void)text;
        return false;
    }
    // Mouse events in a view (kActiveView: the active one), pixels from its top left corner.
    virtual void Click(int view, int x, int y) = 0;
    virtual void DoubleClick(int view, int x, int y) = 0;
    virtual void RightClick(int view, int x, int y) = 0;
    virtual void Drag(int view, int x1, int y1, int x2, int y2) = 0;
    // The pixel of world point (x, y, 0) in the orthographic view 1; false when that view is
    // not shown.
    virtual bool OrthographicPixel(float x, float y, int& px, int& py) = 0;
    virtual void Key(sessionKey key) = 0;
    // Writes the views as a PNG picture; false when it could not be written.
    virtual bool Screenshot(const std::string& path) = 0;
    // Asks the program to end; true when it is ending (its exit question, if any, said YES).
    virtual bool Quit() = 0;
    // Delivers ticks ticks of the motion timer at once, as a late timer event would, and
    // redraws once; while the timer is stopped nothing moves. False when the host cannot.
    virtual bool Tick(int ticks) {
        (void)ticks;
        return false;
    }
    // Opens a world image or shape file as one named on the command line; false when the
    // host cannot or the file could not be read.
    virtual bool Open(const std::string& path) {
        (void)path;
        return false;
    }
    // Writes the world by the file's extension (.stl, .obj, .png); false, with why, when it
    // could not be written whole.
    virtual bool Export(const std::string& path, std::string& why) {
        (void)path;
        why = "this program cannot export";
        return false;
    }
    // The text the status line shows now (the runner starts from it, so a script may expect
    // the idle text before any command has run); empty when the host does not know.
    virtual std::string StatusLine() const { return {}; }
    // The status texts and messages of the session pass here to be shown (without waiting).
    virtual void ShowStatus(const std::string& text) { (void)text; }
    virtual void ShowMessage(const std::string& text) { (void)text; }
    virtual void Beep() {}
};

// Replays actions against a host. While it runs, it is the dialogue port: every question is
// answered from the next line of the script, and every status text and message is kept (for
// the expect lines) and handed to the host to show.
class sessionRunner {
public:
    explicit sessionRunner(sessionHost& host);
    ~sessionRunner();
    sessionRunner(const sessionRunner&) = delete;
    sessionRunner& operator=(const sessionRunner&) = delete;

    // 0 when every action ran, 1 when the session stopped (see Error).
    int Run(const std::vector<sessionAction>& actions);
    // Parses and runs a script; a parse error stops it before its first line runs.
    int RunScript(std::istream& in);

    // "line N: ..." of the line that stopped the session; empty after a full run.
    const std::string& Error() const { return error_; }
    bool Quitted() const { return quitted_; }
    const std::string& StatusText() const { return status_; }
    const std::string& LastMessage() const { return message_; }

private:
    class port;
    friend class port;

    void Execute(const sessionAction& a);
    void ExecutePointer(const sessionAction& a);
    void ExecuteAnswerLine(const sessionAction& a);
    void Expect(const sessionAction& a, const std::string& actual, const char* what);
    void Fail(int line, const std::string& text);
    // The next line as the answer of a question; null (after stopping the session) when it
    // is none of the kinds wanted.
    enum class answerKind { line, yesNo, colour };
    const sessionAction* TakeAnswer(const std::string& question, answerKind kind);

    sessionHost& host_;
    std::unique_ptr<port> port_;
    const std::vector<sessionAction>* actions_ = nullptr;
    size_t next_ = 0;
    int currentLine_ = 0;
    bool quitted_ = false;
    std::string error_;
    std::string status_;
    std::string message_;
};

// --- recording ---

// Records an interactive session. While it lives it stands in front of the dialogue port
// that was installed when it was made (the window's prompts): every question goes on to that
// port, and its answer is recorded. The window layer records the presses, list choices,
// pointer events and keys itself with Record. Install the window's port first.
class sessionRecorder : public dialoguePort {
public:
    sessionRecorder();
    ~sessionRecorder() override;
    sessionRecorder(const sessionRecorder&) = delete;
    sessionRecorder& operator=(const sessionRecorder&) = delete;

    void Record(sessionAction action);
    const std::vector<sessionAction>& Actions() const { return actions_; }
    // The script so far; false after "Cannot write session script " + path + "!" (Message).
    bool WriteTo(const std::string& path) const;

    // --- dialoguePort ---
    void ShowMessage(const std::string& text) override { inner_->ShowMessage(text); }
    void ShowStatus(const std::string& text) override { inner_->ShowStatus(text); }
    void Beep() override { inner_->Beep(); }
    int AskYesNo(const std::string& text) override;
    int AskLine(const std::string& text, std::string& answer) override;
    int AskColour(const std::string& title, std::uint32_t& rgb) override;
    bool CanAnswer() const override { return inner_->CanAnswer(); }

private:
    dialoguePort* previous_;
    dialoguePort* inner_;
    std::vector<sessionAction> actions_;
};

}  // namespace tarn
