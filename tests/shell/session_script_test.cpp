// Session scripts: the format read and written back, its errors, the runner against a fake
// host whose buttons ask real dialogue questions, and the recorder.
#include "shell/session_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

#include "shell/dialogue/dialogue.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;
using V = sessionVerb;

// --- format ---

struct lineCase {
    const char* name;
    // Both the input of the parser and the exact output expected from the writer, so it has to be
    // spelled the way SessionLine spells it, blanks and number format included.
    const char* line;
    sessionAction action;
};

// Fields a case doesn't name keep their defaults, and these count in the comparison too: a click
// without a view clause has to come back with the default view, not with view 0.
const lineCase kLines[] = {
    {"panel button", "press MAIN/Create/Block", {.verb = V::press, .text = "MAIN/Create/Block"}},
    {"label with blanks", "press  About ", {.verb = V::press, .text = " About "}},
    {"answer text", "answer 2 3  4", {.verb = V::answer, .text = "2 3  4"}},
    {"keep default", "answer", {.verb = V::keepDefault}},
    {"empty answer", "answer-empty", {.verb = V::answerEmpty}},
    {"cancel", "cancel", {.verb = V::cancel}},
    {"yes", "yes", {.verb = V::yes}},
    {"no", "no", {.verb = V::no}},
    {"colour", "colour 255 0 17", {.verb = V::colour, .x = 255, .y = 0, .x2 = 17}},
    {"choose row", "choose box", {.verb = V::choose, .text = "box"}},
    {"close list", "choose", {.verb = V::choose}},
    {"click active view", "click 320 240", {.verb = V::click, .x = 320, .y = 240}},
    {"click view 1", "click 5 -3 view 1", {.verb = V::click, .x = 5, .y = -3, .view = 1}},
    {"double click",
     "double-click 1 2 view 0",
     {.verb = V::doubleClick, .x = 1, .y = 2, .view = 0}},
    {"right click", "right-click 7 8", {.verb = V::rightClick, .x = 7, .y = 8}},
    {"drag",
     "drag 1 2 30 40 view 1",
     {.verb = V::drag, .x = 1, .y = 2, .x2 = 30, .y2 = 40, .view = 1}},
    {"click world", "click-world -1.5 0.1", {.verb = V::clickWorld, .wx = -1.5f, .wy = 0.1f}},
    {"pixels at the ends of the range",
     "drag -100000 100000 100000 -100000",
     {.verb = V::drag, .x = -100000, .y = 100000, .x2 = 100000, .y2 = -100000}},
    {"drag world",
     "drag-world -1.5 0.1 2 -3.25",
     {.verb = V::dragWorld, .wx = -1.5f, .wy = 0.1f, .wx2 = 2, .wy2 = -3.25f}},
    {"key", "key PageDown", {.verb = V::key, .text = "PageDown"}},
    {"expect status with trailing blank",
     "expect-status Enter block name: ",
     {.verb = V::expectStatus, .text = "Enter block name: "}},
    {"expect empty status", "expect-status", {.verb = V::expectStatus}},
    {"expect message",
     "expect-message Error adding block!",
     {.verb = V::expectMessage, .text = "Error adding block!"}},
    {"screenshot", "screenshot out/views.png", {.verb = V::screenshot, .text = "out/views.png"}},
    {"quit", "quit", {.verb = V::quit}},
    {"tick", "tick 1000", {.verb = V::tick, .x = 1000}},
};

TEST(SessionFormatTest, EachLineReadsAndWritesBack) {
    for (const lineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        parsedScript script = ParseSessionScript(std::string_view(c.line));
        ASSERT_TRUE(script.Ok()) << script.error;
        ASSERT_EQ(script.actions.size(), 1u);
        // Equality has to leave the line number out: the table's actions carry the default one
        // while parsed actions carry their place in the script. That is why the line gets its own
        // check below.
        EXPECT_EQ(script.actions[0], c.action);
        EXPECT_EQ(script.actions[0].line, 1);
        // Writing back is exact, so a trailing blank in a status text, a doubled blank inside an
        // answer and a float such as 0.1 must all come out as they went in.
        EXPECT_EQ(SessionLine(c.action), c.line);
    }
}

TEST(SessionFormatTest, WholeScriptRoundTripsWithLineNumbers) {
    std::vector<sessionAction> actions;
    for (const lineCase& c : kLines) actions.push_back(c.action);
    // An odd float and an answer given as empty text survive too.
    actions.push_back({.verb = V::clickWorld, .wx = 0.3f, .wy = 1e-7f});
    // With empty text this cannot be written as a bare "answer", because that reads back as
    // keepDefault. It is written as "answer-empty" instead.
    actions.push_back({.verb = V::answer, .text = ""});

    parsedScript back = ParseSessionScript(WriteSessionScript(actions));
    ASSERT_TRUE(back.Ok()) << back.error;
    ASSERT_EQ(back.actions.size(), actions.size());
    // The loop stops one short because the last action changes its verb on the way, from answer to
    // answerEmpty, and would not compare equal.
    for (size_t i = 0; i + 1 < actions.size(); ++i) EXPECT_EQ(back.actions[i], actions[i]) << i;
    EXPECT_EQ(back.actions.back().verb, V::answerEmpty);
    // The writer puts each action on one line and adds no header, so the last line number equals
    // the number of actions.
    EXPECT_EQ(back.actions.back().line, static_cast<int>(actions.size()));
}

TEST(SessionFormatTest, CommentsBlankLinesAndCarriageReturnsAreSkipped) {
    parsedScript script =
        ParseSessionScript(std::string_view("# demo\r\n\n   \t\n  press VwAll\r\n  # x\nquit\n"));
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 2u);
    // Neither the two leading blanks nor the carriage return before the line feed may end up in
    // the button's path, or no button would match it.
    EXPECT_EQ(script.actions[0].text, "VwAll");
    EXPECT_EQ(script.actions[0].line, 4);
    EXPECT_EQ(script.actions[1].line, 6);
}

// A byte-order mark is skipped only where an editor writes it: at the very start of the file.
TEST(SessionFormatTest, ByteOrderMarkStartsTheFirstLineOnly) {
    parsedScript marked = ParseSessionScript(std::string_view("\xEF\xBB\xBFpress VwAll\nquit\n"));
    ASSERT_TRUE(marked.Ok()) << marked.error;
    ASSERT_EQ(marked.actions.size(), 2u);
    EXPECT_EQ(marked.actions[0], (sessionAction{.verb = V::press, .text = "VwAll"}));
    EXPECT_EQ(marked.actions[0].line, 1);

    parsedScript comment = ParseSessionScript(std::string_view("\xEF\xBB\xBF# demo\nquit\n"));
    ASSERT_TRUE(comment.Ok()) << comment.error;
    EXPECT_EQ(comment.actions.size(), 1u);

    EXPECT_EQ(ParseSessionScript(std::string_view("quit\n\xEF\xBB\xBFquit\n")).error,
              "line 2: unknown action '\\xef\\xbb\\xbfquit'");
    EXPECT_EQ(ParseSessionScript(std::string_view("\xEF\xBB\xBF\xEF\xBB\xBFquit\n")).error,
              "line 1: unknown action '\\xef\\xbb\\xbfquit'");
}

TEST(SessionFormatTest, BadLinesAreNamedByNumber) {
    struct errorCase {
        const char* line;
        const char* error;
    };
    // Two kinds of bad number are kept apart: -2147483648 still fits an int and is refused for its
    // range, while 99999999999 doesn't fit and counts as no number at all. Verbs and key names are
    // case-sensitive. In the last case control bytes come out as \x1b and \x09 and a backslash is
    // doubled, so the message stays printable.
    const errorCase kErrors[] = {
        {"prss MAIN", "unknown action 'prss'"},
        {"Press MAIN", "unknown action 'Press'"},
        {"press", "'press' needs a button"},
        {"screenshot", "'screenshot' needs a file name"},
        {"click 1", "'click' needs X Y [view 0|1]"},
        {"click 1 2 3", "'click' needs X Y [view 0|1]"},
        {"click 1 2 view 2", "bad view '2'"},
        {"click 1.5 2", "bad number '1.5'"},
        {"drag 1 2 3", "'drag' needs X1 Y1 X2 Y2 [view 0|1]"},
        {"click-world 1 x", "bad number 'x'"},
        {"click-world 1", "'click-world' needs X Y"},
        {"drag-world 1 2 3", "'drag-world' needs X1 Y1 X2 Y2"},
        {"drag-world 1 2 3 y", "bad number 'y'"},
        {"drag-world 1 2 3 100001", "coordinate 100001 is outside -100000 to 100000"},
        {"key Tab", "unknown key 'Tab'"},
        {"key up", "unknown key 'up'"},
        {"key Up Down", "unknown key 'Up Down'"},
        {"yes please", "'yes' takes no arguments"},
        {"quit now", "'quit' takes no arguments"},
        {"colour 1 2", "'colour' needs R G B"},
        {"colour 1 2 256", "colour component '256' is not 0-255"},
        {"colour -1 2 3", "colour component '-1' is not 0-255"},
        {"colour 1 x 3", "bad number 'x'"},
        {"tick", "'tick' needs N"},
        {"tick 1.5", "bad number '1.5'"},
        {"tick -1", "tick count '-1' is not from 0 to 1000000"},
        {"tick 1000001", "tick count '1000001' is not from 0 to 1000000"},
        {"click 100001 0", "coordinate 100001 is outside -100000 to 100000"},
        {"drag 0 0 0 -2147483648", "coordinate -2147483648 is outside -100000 to 100000"},
        {"right-click 0 99999999999", "bad number '99999999999'"},
        {"click-world 0 -1e9", "coordinate -1e9 is outside -100000 to 100000"},
        {"click-world nan 0", "bad number 'nan'"},
        {"click-world 0 inf", "bad number 'inf'"},
        {"key \x1b[A\t\\", "unknown key '\\x1b[A\\x09\\\\'"},
    };
    for (const errorCase& c : kErrors) {
        SCOPED_TRACE(c.line);
        const std::string text =
            "# header\npress VwAll\n\n\n\n\n" + std::string(c.line) + "\nquit\n";
        parsedScript script = ParseSessionScript(text);
        EXPECT_EQ(script.error, std::string("line 7: ") + c.error);
        EXPECT_EQ(script.actions.size(), 1u);  // the lines before it
    }
}

// A text holding a line break cannot be one line: the recorder refuses to write it rather
// than write a script that reads back as other actions; every other text comes back whole.
TEST(SessionFormatTest, TextsWithLineBreaksAreRefusedOthersComeBackWhole) {
    // A line feed would split the line in two. A carriage return at the end would be taken for
    // part of the line ending and lost on reading, so "a\r" would come back as "a".
    const char* unwritable[] = {"a\r\r", "\r\r", "a\r", "a\nb", "\n"};
    for (const char* text : unwritable) {
        // Printed in escaped form, so that the line breaks show up in a failure report.
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        EXPECT_FALSE(ScriptCanHold({.verb = V::press, .text = text}));
    }
    // Only the one blank after the verb is a separator; further blanks on either side belong to
    // the text. A '#' is harmless here because the verb comes before it and the line doesn't start
    // with it.
    const char* writable[] = {"a ", " a\tb\\c ", "\x01\xff", "#not a comment"};
    std::vector<sessionAction> actions;
    for (const char* text : writable) {
        EXPECT_TRUE(ScriptCanHold({.verb = V::answer, .text = text})) << text;
        actions.push_back({.verb = V::answer, .text = text});
    }
    // All four answers go through one script, so a text that spilled into a neighbouring line
    // would also upset the count.
    parsedScript back = ParseSessionScript(WriteSessionScript(actions));
    ASSERT_TRUE(back.Ok()) << back.error;
    ASSERT_EQ(back.actions.size(), actions.size());
    for (size_t i = 0; i < actions.size(); ++i) EXPECT_EQ(back.actions[i], actions[i]) << i;
}

TEST(SessionRecorderTest, ScriptWithALineBreakIsNotWritten) {
    scriptedDialogue window;
    const std::string path = ::testing::TempDir() + "tarn_line_break.tarn";
    // Removes what an earlier run may have left, since the last check takes a file at this path as
    // a sign that the recorder wrote one.
    std::remove(path.c_str());
    {
        sessionRecorder recorder;
        recorder.Record({.verb = V::press, .text = "MAIN/Create/Block"});
        recorder.Record({.verb = V::answer, .text = "box\r\r"});
        EXPECT_FALSE(recorder.WriteTo(path));
    }
    // The refusal is reported through the dialogue port and reaches the window that was in place
    // before the recorder.
    EXPECT_EQ(window.Messages(), std::vector<std::string>{"Cannot write session script " + path +
                                                          ": line 2 would hold a line break!"});
    // Nothing may be left behind, not even the valid first line: half a session would replay as a
    // different one.
    EXPECT_FALSE(std::ifstream(path).good());
}

// --- runner ---

// A host whose buttons run functions; it logs what it was asked to do.
class fakeHost : public sessionHost {
public:
    // The command runs inside this call, so a question it asks is put while Press has not
    // returned, and the runner must answer it from the following lines at that moment. An unknown
    // path returns false and leaves no log entry.
    bool Press(const std::string& path) override {
        auto found = buttons.find(path);
        if (found == buttons.end()) return false;
        log.push_back("press " + path);
        found->second();
        return true;
    }
    bool Choose(const std::string& name) override {
        if (!list) return false;
        // The list is taken out and cleared before its command runs, so the command may open
        // another list without having it wiped afterwards. The explicit nullptr is needed because
        // a moved-from std::function isn't guaranteed to be empty.
        auto command = std::move(list);
        list = nullptr;
        log.push_back("choose " + name);
        command(name);
        return true;
    }
    void Click(int view, int x, int y) override { Log("click", view, x, y); }
    void DoubleClick(int view, int x, int y) override { Log("double", view, x, y); }
    void RightClick(int view, int x, int y) override { Log("right", view, x, y); }
    // One drag makes two log entries, "drag" with the start and "to" with the end, because Log
    // takes a single point.
    void Drag(int view, int x1, int y1, int x2, int y2) override {
        Log("drag", view, x1, y1);
        Log("to", view, x2, y2);
    }
    // Ten pixels to a world unit with the origin at pixel 100,100 and y turned over: world 1.5,-2
    // gives 100 + 15 = 115 and 100 + 20 = 120. A hidden view is reported by the return value
    // alone; the pixels are set either way.
    bool OrthographicPixel(float x, float y, int& px, int& py) override {
        px = static_cast<int>(100 + 10 * x);
        py = static_cast<int>(100 - 10 * y);
        return orthographicShown;
    }
    void Key(sessionKey key) override { log.push_back(std::string("key ") + SessionKeyName(key)); }
    bool Screenshot(const std::string& path) override {
        log.push_back("screenshot " + path);
        // Success depends on the extension and no file is written, which lets a test provoke a
        // failed screenshot just by asking for a .bmp.
        return path.ends_with(".png");
    }
    bool Quit() override {
        log.push_back("quit");
        // Asked through the dialogue port, so during a session the script's next line has to
        // answer it with yes or no.
        return Confirm("Sure you want to exit the Tarn program? ");
    }
    std::string StatusLine() const override { return shownStatus; }
    void ShowStatus(const std::string& text) override { shownStatus = text; }

    void Log(const char* what, int view, int x, int y) {
        log.push_back(std::string(what) + " " + std::to_string(view) + " " + std::to_string(x) +
                      " " + std::to_string(y));
    }

    std::map<std::string, std::function<void()>> buttons;
    // Empty while no selection list is open; Choose then returns false.
    std::function<void(const std::string&)> list;
    std::vector<std::string> log;
    std::string shownStatus;
    bool orthographicShown = true;
};

class SessionRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A block-like command: dimensions, a refusal on the status line, then a name.
        host.buttons["MAIN/Create/Block"] = [this] {
            // These are the defaults a bare "answer" keeps, giving a block of volume 1.
            float x = 1, y = 1, z = 1;
            // False means cancelled, by the script or because the session has stopped. The command
            // then returns before it reaches made, which the stop tests rely on.
            if (!AskVector3("Enter dimensions of block:  x y z = ", x, y, z)) return;
            if (x == 0) return SetStatusMessage("Degenerate dimensions for block: 0");
            std::string name;
            if (!AskText("Enter block name: ", name)) return;
            // Records the name and the volume, so dimensions 2 3 4 for "box" give "box 24" and
            // show that all three numbers arrived.
            made.push_back(name + " " + std::to_string(static_cast<int>(x * y * z)));
            SetStatusMessage("Created " + name);
        };
        // A copy-like command: a deferred list whose answer asks a question.
        host.buttons["MAIN/Create/Copy"] = [this] {
            // The press returns with the list still open; the question about the new name is put
            // only when a later choose line runs this function.
            host.list = [this](const std::string& chosen) {
                std::string name;
                if (AskText("Enter new shape name:  ", name)) made.push_back(chosen + ">" + name);
            };
        };
        host.buttons["VwAll"] = [] { Message("Fitted"); };
        // A colour command: the chooser opens with grey preselected.
        host.buttons["Paint"] = [this] {
            std::uint32_t rgb = 0x808080;
            if (!AskColour("Color", rgb)) return made.push_back("no colour");
            char hex[16];
            // Red is in the lowest byte, so "colour 1 2 3" prints as 030201, with blue first.
            std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(rgb));
            made.push_back(std::string("colour ") + hex);
        };
    }

    int Run(const std::string& text) {
        parsedScript script = ParseSessionScript(text);
        // An EXPECT, since the fatal ASSERT macros return without a value and cannot be used in a
        // function that returns int.
        EXPECT_TRUE(script.Ok()) << script.error;
        return runner.Run(script.actions);
    }

    scriptedDialogue outside;  // the port in place before and after a session
    fakeHost host;
    // Holds on to the host, so it has to be declared after it. Tests that call Run more than once
    // share this runner, while line numbers start at 1 again with each script.
    sessionRunner runner{host};
    std::vector<std::string> made;
};

TEST_F(SessionRunnerTest, QuestionsAreAnsweredFromTheFollowingLines) {
    const int result =
        Run("press MAIN/Create/Block\n"
            "answer 2 3 4\n"
            "answer box\n"
            "expect-status Created box\n"
            "press MAIN/Create/Block\n"
            "answer\n"
            "answer cube\n"
            "press MAIN/Create/Copy\n"
            "choose box\n"
            "answer box2\n"
            "press VwAll\n"
            "expect-message Fitted\n");
    EXPECT_EQ(result, 0) << runner.Error();
    EXPECT_THAT(made, ElementsAre("box 24", "cube 1", "box>box2"));
    EXPECT_EQ(host.shownStatus, "Created cube");
    // The runner puts its own port in place while it runs and has to give back the earlier one.
    // The empty log below shows that no question or message slipped through to it meanwhile.
    EXPECT_EQ(&DialoguePort(), &outside);
    EXPECT_TRUE(outside.Log().empty());
}

struct stopCase {
    const char* name;
    const char* script;
    const char* error;
};

// A question left open at the end of the script is reported at the line that raised it, as in the
// second case, where only a comment follows the press. A line that doesn't fit is reported at its
// own number. In the "status differs" case the x of 0 makes the block command refuse and set the
// status.
const stopCase kStops[] = {
    {"question met by a press", "press MAIN/Create/Block\nanswer 1 1 1\npress VwAll\n",
     "line 3: 'press VwAll' does not answer the question 'Enter block name: ' (answer or "
     "cancel expected)"},
    {"question at the end", "press MAIN/Create/Block\n# no answer\n",
     "line 1: the question 'Enter dimensions of block:  x y z = ' has no answer"},
    {"yes for a typed question", "press MAIN/Create/Block\nyes\n",
     "line 2: 'yes' does not answer the question 'Enter dimensions of block:  x y z = ' (answer "
     "or cancel expected)"},
    {"answer with no question", "press VwAll\nanswer box\n",
     "line 2: no question is open for 'answer box'"},
    {"no with no question", "no\n", "line 1: no question is open for 'no'"},
    {"colour with no chooser", "colour 1 2 3\n", "line 1: no question is open for 'colour 1 2 3'"},
    {"colour for a typed question", "press MAIN/Create/Block\ncolour 1 2 3\n",
     "line 2: 'colour 1 2 3' does not answer the question 'Enter dimensions of block:  x y z = ' "
     "(answer or cancel expected)"},
    {"unknown button", "press MAIN/Create/Blok\n", "line 1: unknown button 'MAIN/Create/Blok'"},
    {"status differs", "press MAIN/Create/Block\nanswer 0 1 1\nexpect-status Created\n",
     "line 3: the status is 'Degenerate dimensions for block: 0', expected 'Created'"},
    {"no message yet", "expect-message Fitted\n",
     "line 1: the last message is '', expected 'Fitted'"},
    {"no list open", "choose box\n", "line 1: no selection list holds 'box'"},
    {"screenshot fails", "screenshot views.bmp\n", "line 1: cannot write screenshot 'views.bmp'"},
    {"lines after quit", "quit\nyes\npress VwAll\n",
     "line 3: the program has quit before this line"},
};

TEST_F(SessionRunnerTest, LinesThatDoNotFitStopTheSession) {
    for (const stopCase& c : kStops) {
        SCOPED_TRACE(c.name);
        made.clear();
        sessionRunner fresh{host};  // the last status and message start empty
        // The scripts are taken as parsing without error; what is tested is how they fail while
        // running, which gives the result 1.
        EXPECT_EQ(fresh.Run(ParseSessionScript(std::string_view(c.script)).actions), 1);
        EXPECT_EQ(fresh.Error(), c.error);
        // In the first case the dimensions are answered but the name is not, so the block command
        // must not get as far as making anything.
        EXPECT_TRUE(made.empty());
        EXPECT_EQ(&DialoguePort(), &outside);
    }
}

TEST_F(SessionRunnerTest, TheColourChooserTakesAColourOrACancel) {
    // The second chooser is cancelled, and AskColour returning false gives "no colour" rather than
    // the preselected grey.
    EXPECT_EQ(Run("press Paint\ncolour 1 2 3\npress Paint\ncancel\n"), 0) << runner.Error();
    EXPECT_THAT(made, ElementsAre("colour 030201", "no colour"));
    // A typed answer doesn't fit the chooser, just as a colour doesn't fit a typed question; the
    // message lists what would have been accepted.
    EXPECT_EQ(Run("press Paint\nanswer red\n"), 1);
    EXPECT_EQ(runner.Error(),
              "line 2: 'answer red' does not answer the question 'Color' (colour or cancel "
              "expected)");
}

TEST_F(SessionRunnerTest, QuestionsAfterAStopAreCancelledWithoutTakingLines) {
    // The command goes on after a refused question, as it cannot be broken off from outside; the
    // later questions must still return, and each return value is one digit of the result.
    host.buttons["Two"] = [this] {
        std::string a, b;
        const bool first = AskText("First: ", a);
        const bool second = AskText("Second: ", b);
        const bool sure = Confirm("Sure? ");
        made.push_back(std::to_string(first) + std::to_string(second) + std::to_string(sure));
    };
    // "key Up" doesn't answer "First: " and stops the session. If the second question still took
    // lines, "answer x" would give 010 instead of 000.
    EXPECT_EQ(Run("press Two\nkey Up\nanswer x\n"), 1);
    EXPECT_EQ(runner.Error().substr(0, 7), "line 2:");
    EXPECT_THAT(made, ElementsAre("000"));
    // The key line is only reported; it must not also be carried out.
    EXPECT_THAT(host.log, ElementsAre("press Two"));
}

TEST_F(SessionRunnerTest, PointerLinesReachTheHost) {
    EXPECT_EQ(Run("click 1 2\ndouble-click 3 4 view 0\nright-click 5 6 view 1\n"
                  "drag 1 2 3 4\nclick-world 1.5 -2\ndrag-world 1 2 -3 -4\nkey Escape\n"
                  "screenshot a.png\n"),
              0)
        << runner.Error();
    EXPECT_THAT(host.log, ElementsAre("click -1 1 2", "double 0 3 4", "right 1 5 6", "drag -1 1 2",
                                      "to -1 3 4", "click 1 115 120", "drag 1 110 80",
                                      "to 1 70 140", "key Escape", "screenshot a.png"));
    // World x 20000 is pixel 100 + 10 x 20000 = 200100 here: beyond what a pointer line names.
    host.log.clear();
    EXPECT_EQ(Run("click-world 20000 0\n"), 1);
    EXPECT_EQ(runner.Error(), "line 1: the world point lies beyond the view's pixels");
    EXPECT_EQ(Run("drag-world 0 0 0 20000\n"), 1);
    EXPECT_EQ(runner.Error(), "line 1: the world point lies beyond the view's pixels");
    EXPECT_TRUE(host.log.empty());
    host.orthographicShown = false;
    EXPECT_EQ(Run("click-world 0 0\n"), 1);
    EXPECT_EQ(runner.Error(), "line 1: the x-y orthographic view is not shown");
    EXPECT_EQ(Run("drag-world 0 0 1 1\n"), 1);
    EXPECT_EQ(runner.Error(), "line 1: the x-y orthographic view is not shown");
}

TEST_F(SessionRunnerTest, QuitEndsTheSessionOnlyWhenTheExitQuestionSaysYes) {
    // Answered with no, Quit returns false and the script carries on with the press; only the
    // second quit, answered with yes, ends the session. No action may follow that one.
    EXPECT_EQ(Run("quit\nno\npress VwAll\nquit\nyes\n"), 0) << runner.Error();
    EXPECT_TRUE(runner.Quitted());
    EXPECT_THAT(host.log, ElementsAre("quit", "press VwAll", "quit"));
}

// The runner starts from the status line the host shows, before any command has run.
TEST_F(SessionRunnerTest, FirstLineCanExpectTheStatusShownAtStart) {
    host.shownStatus = "Ready";
    // VwAll shows a message and leaves the status line alone, so "Ready" still holds after it.
    EXPECT_EQ(Run("expect-status Ready\npress VwAll\nexpect-status Ready\n"), 0) << runner.Error();
    // With no text the line expects an empty status; it is a real check and not a line that
    // matches anything.
    EXPECT_EQ(Run("expect-status\n"), 1);
    EXPECT_EQ(runner.Error(), "line 1: the status is 'Ready', expected ''");
}

TEST_F(SessionRunnerTest, ParseErrorRunsNothing) {
    // The first line is valid, yet it must not run: the whole script is read before any action
    // starts.
    std::istringstream in("press VwAll\nprss VwAll\n");
    EXPECT_EQ(runner.RunScript(in), 1);
    EXPECT_EQ(runner.Error(), "line 2: unknown action 'prss'");
    EXPECT_TRUE(host.log.empty());
}

// --- recording ---

TEST(SessionRecorderTest, RecordedSessionReplaysTheSameAnswers) {
    scriptedDialogue window;  // stands for the prompt windows of an interactive session
    std::vector<sessionAction> recorded;
    {
        sessionRecorder recorder;
        // Queued in the order the questions below are put: dimensions, name, radius, axis, the
        // yes-or-no question and two colour choosers. The recorder passes each question on to this
        // window and notes the reply.
        window.KeepDefault().Answer("box").Cancel().Answer("").Yes().Colour(0x0A0B0C).Cancel();
        // The line number is set on purpose; the recorder must drop it, as the check for 0 at the
        // end shows.
        recorder.Record({.verb = V::press, .text = "MAIN/Create/Block", .line = 9});
        float x = 1, y = 1, z = 1;
        EXPECT_TRUE(AskVector3("Enter dimensions of block:  x y z = ", x, y, z));
        std::string name;
        EXPECT_TRUE(AskText("Enter block name: ", name));
        EXPECT_FALSE(AskFloat("Enter radius:  r = ", x));
        std::string line = "old";
        // The reply is empty text although "old" was offered, so it has to be recorded as
        // "answer-empty"; a bare "answer" would bring back "old" on replay.
        EXPECT_TRUE(Ask("Enter axis (x,y,z,p):  ", line));
        EXPECT_TRUE(Confirm("Sure? "));
        std::uint32_t rgb = 0;
        EXPECT_TRUE(AskColour("Color", rgb));
        EXPECT_EQ(rgb, 0x0A0B0Cu);
        EXPECT_FALSE(AskColour("Color", rgb));
        SetStatusMessage("done");
        // Taken out before the recorder goes at the end of the block, which is also when the
        // window becomes the dialogue port again.
        recorded = recorder.Actions();
    }
    EXPECT_EQ(&DialoguePort(), &window);
    // The status reached the window through the recorder, but it makes no line in the script
    // below.
    EXPECT_THAT(window.Statuses(), ElementsAre("done"));
    // The colour 0x0A0B0C is written from its lowest byte up: 0x0C = 12 for red, 0x0B = 11 for
    // green and 0x0A = 10 for blue.
    EXPECT_EQ(WriteSessionScript(recorded),
              "press MAIN/Create/Block\nanswer\nanswer box\ncancel\nanswer-empty\nyes\n"
              "colour 12 11 10\ncancel\n");
    EXPECT_EQ(recorded[0].line, 0);
}

}  // namespace
}  // namespace tarn
