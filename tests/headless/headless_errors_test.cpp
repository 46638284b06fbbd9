// Scripts that do not fit the session stop at their first bad line, named by number, with a
// non-zero status.
#include <sstream>

#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

// The error is held without its line end, which the check adds.
struct failingScript {
    const char* name;
    const char* script;
    const char* error;
};

const failingScript kFailing[] = {
    {"unknown button", "press MAIN/Create\npress MAIN/Create/Blok\n",
     "line 2: unknown button 'MAIN/Create/Blok'"},
    {"unknown fixed control", "press VwNone\n", "line 1: unknown button 'VwNone'"},
    {"answer with no question", "# nothing asks\n\nanswer 1 2 3\n",
     "line 3: no question is open for 'answer 1 2 3'"},
    {"cancel with no question", "cancel\n", "line 1: no question is open for 'cancel'"},
    {"question with no answer", "press MAIN/Create/Block\nanswer 1 1 1\n",
     "line 2: the question 'Enter block name: ' has no answer"},
    {"question answered by a press", "press MAIN/Create/Block\npress VwAll\n",
     "line 2: 'press VwAll' does not answer the question 'Enter dimensions of block:  x y z = ' "
     "(answer or cancel expected)"},
    {"exit question answered by a text",
     "press MAIN/Create/Block\nanswer\nanswer box\nquit\nanswer yes\n",
     "line 5: 'answer yes' does not answer the question 'Sure you want to exit the Tarn program? ' "
     "(yes or no expected)"},
    {"choice with no list open", "choose box\n", "line 1: no selection list holds 'box'"},
    {"choice of a row the list does not hold",
     "press MAIN/Create/Block\nanswer\nanswer box\npress MAIN/Create/Copy\nchoose cube\n",
     "line 5: no selection list holds 'cube'"},
    {"world click with the x-y view hidden", "click-world 0 0\n",
     "line 1: the x-y orthographic view is not shown"},
    {"screenshot into no directory", "screenshot no/such/directory/view.png\n",
     "line 1: cannot write screenshot 'no/such/directory/view.png'"},
    {"status expected wrongly", "press MAIN/Create/Block\nanswer 0 1 1\nexpect-status Done\n",
     "line 3: the status is 'Degenerate dimensions for block: 0.000,1.000,1.000', expected "
     "'Done'"},
    {"line after the program quit", "quit\npress VwAll\n",
     "line 2: the program has quit before this line"},
    {"unreadable line", "press VwAll\nkey Space\n", "line 2: unknown key 'Space'"},
    {"binary bytes",
     "\x7f"
     "ELF\x02\x01\x01\x03\xff\xfe\n",
     "line 1: unknown action '\\x7fELF\\x02\\x01\\x01\\x03\\xff\\xfe'"},
    {"long button label",
     "press "
     "MAIN/Create/"
     "012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789\n",
     "line 1: unknown button "
     "'MAIN/Create/01234567890123456789012345678901234567890123456789012345678901234567...'"},
    {"drag beyond the pointer's range", "drag -2147483648 0 2147483647 0\n",
     "line 1: coordinate -2147483648 is outside -100000 to 100000"},
};

TEST(HeadlessErrorsTest, FirstBadLineStopsTheSession) {
    UseOneRasteriserThread();
    // Each script gets a session of its own, so nothing made by one row reaches the next. The
    // error text is compared whole: a second report after the first bad line would fail the row.
    for (const failingScript& c : kFailing) {
        SCOPED_TRACE(c.name);
        std::istringstream script(c.script);
        std::ostringstream errors;
        EXPECT_EQ(RunHeadlessSession(script, errors), 1);
        EXPECT_EQ(errors.str(), std::string(c.error) + "\n");
    }
}

// This form takes a path, not a stream, and reports a file it cannot open before a line is run, so
// no line number appears.
TEST(HeadlessErrorsTest, MissingScriptIsNamed) {
    std::ostringstream errors;
    EXPECT_EQ(RunHeadlessSession("/no/such/session.tarn", errors), 1);
    EXPECT_EQ(errors.str(), "Cannot read session script /no/such/session.tarn!\n");
}

TEST(HeadlessErrorsTest, DirectoryAsScriptIsRefused) {
    std::ostringstream errors;
    // The literals are joined when compiled, so TARN_SOURCE_DIR has to end in a slash. A directory
    // can often be opened as a stream on Linux and fails only when read, so it needs a check and a
    // message of its own.
    const std::string dir = TARN_SOURCE_DIR "sessions";
    EXPECT_EQ(RunHeadlessSession(dir, errors), 1);
    EXPECT_EQ(errors.str(), "Session script " + dir + " is a directory, not a file!\n");
}

// Every status text and message shown goes to the transcript, one a line with its channel; the
// idle text before the first command can be expected.
TEST(HeadlessErrorsTest, TranscriptHoldsEachStatusAndMessage) {
    UseOneRasteriserThread();
    // The first line passes only because no command has yet replaced the idle text. It adds
    // nothing to the transcript, as expecting a status shows none.
    std::istringstream script(
        "expect-status Ready\n"
        "press MAIN/Edit\n"
        "press MAIN/Move\n"
        "press MAIN/Create/Block\n"
        "answer 0 1 1\n");
    std::ostringstream errors, transcript;
    // The errors are printed on failure because they name the script line that stopped the
    // session.
    ASSERT_EQ(RunHeadlessSession(script, errors, &transcript), 0) << errors.str();
    EXPECT_EQ(transcript.str(),
              "status: No objects in world to edit!\n"
              "message: There are no objects to move!\n"
              "status: Degenerate dimensions for block: 0.000,1.000,1.000\n");
}

// A stopped session cancels the questions still asked, so the command in progress makes nothing.
TEST_F(headlessTest, StoppedSessionLeavesTheCommandUnfinished) {
    // The dimensions are answered, but the press comes while the block's name is being asked and
    // stops the run. The half-answered command must not leave a block in the world.
    EXPECT_EQ(Run("press MAIN/Create/Block\nanswer 2 2 2\npress VwAll\n"), 1);
    EXPECT_EQ(host.Area().world.CountShapes(), 0);
    // The run's questions went to the runner and not to the dialogue outside it.
    EXPECT_TRUE(outside.Log().empty());
}

}  // namespace
}  // namespace tarn
