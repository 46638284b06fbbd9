// Output channels, the string table, the text, yes/no and choice questions, the default port
// and the scripted dialogue itself.
#include "shell/dialogue/dialogue.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using strings = std::vector<std::string>;
const std::string kBadChoice = "Bad input.  Please reenter!";

TEST(Dialogue, OutputChannels) {
    scriptedDialogue d;
    Message("Invalid input!");
    SetStatusMessage("No object was selected!");
    SetStatusText(kReadyStatus);
    // -1 puts a single blank on the status line, although StatusText(-1) itself is empty.
    SetStatusText(-1);
    SetStatusText(460);
    // An id without a text is still sent: it clears the line and is logged as an empty status.
    SetStatusText(1);  // not in the table
    EXPECT_EQ(d.Messages(), strings{"Invalid input!"});
    EXPECT_EQ(d.Statuses(),
              (strings{"No object was selected!", "Ready", " ", "Use mouse to pick shape", ""}));
    EXPECT_EQ(d.LastStatus(), "");
    EXPECT_EQ(d.Beeps(), 0);
    d.Clear();
    EXPECT_TRUE(d.Log().empty());
    EXPECT_EQ(d.LastStatus(), "");
}

TEST(Dialogue, StatusTexts) {
    const std::pair<int, const char*> cases[] = {
        {259, " "},
        {57345, "Ready"},
        {260, "Changes current object"},
        {262, "Changes current frame"},
        {270, "Change shading"},
        {298, "Spin camera horizontally"},
        {450, "Enter center (use mouse or keyboard)"},
        {452, "Pick point to turn camera to"},
        {459, "Use mouse to pick points (1st will become last)"},
        {462, "Use mouse to pick control point"},
        {0, ""},
        {-1, ""},
        {463, ""},
    };
    // EXPECT_STREQ tells a null pointer from an empty string, so ids without a text must return ""
    // and not null.
    for (const auto& [id, text] : cases) EXPECT_STREQ(StatusText(id), text) << id;
}

TEST(Dialogue, ConfirmAndAsk) {
    scriptedDialogue d;
    // Answers are queued and used in the order of the questions: two for Confirm, then two for
    // Ask.
    d.Yes().No().Answer("").Cancel();
    EXPECT_TRUE(Confirm("Sure you want to abort? "));
    EXPECT_FALSE(Confirm("Sure you want to abort? "));
    std::string answer = "old";
    EXPECT_TRUE(Ask("Name: ", answer));  // an empty answer is an answer
    EXPECT_EQ(answer, "");
    answer = "kept";
    EXPECT_FALSE(Ask("Name: ", answer));
    EXPECT_EQ(answer, "kept");
    EXPECT_EQ(d.Questions().size(), 4u);
    // Four questions leave two defaults: Confirm offers none, while Ask offers the caller's
    // current text.
    EXPECT_EQ(d.Defaults(), (strings{"old", "kept"}));
}

// A window port may leave its edited text in the answer when the user cancels.
class editThenCancelPort : public dialoguePort {
public:
    void ShowMessage(const std::string&) override {}
    void ShowStatus(const std::string&) override {}
    void Beep() override {}
    int AskYesNo(const std::string&) override { return kNo; }
    // Writes to the reference and then cancels, so a caller's string stays intact only if Ask and
    // AskText copy the answer back on success alone.
    int AskLine(const std::string&, std::string& answer) override {
        answer = "half-typed";
        return kCancelled;
    }
};

TEST(Dialogue, CancelKeepsTheCallersValues) {
    editThenCancelPort port;
    // The port lives on this stack frame, so the previous one must be put back before the test
    // returns. The checks between are EXPECTs, which do not leave the function early.
    dialoguePort* previous = SetDialoguePort(&port);
    std::string text = "old";
    EXPECT_FALSE(Ask("Name: ", text));
    EXPECT_FALSE(AskText("Name: ", text));
    EXPECT_EQ(text, "old");
    SetDialoguePort(previous);
}

// One scripted run of AskText: answers are played in order, and defaults lists the text offered
// with each question, so its length is the number of times asked.
struct textCase {
    const char* name;
    std::vector<const char*> answers;  // nullptr: cancel
    bool result;
    std::string answer;
    int beeps;
    strings defaults;
};

TEST(Dialogue, AskTextRepeatsWhileEmpty) {
    // Declared before the table because a case keeps only its c_str() pointer. 200 characters show
    // that the answer is not cut.
    const std::string longName(200, 'n');
    const textCase cases[] = {
        {"answered", {"box"}, true, "box", 0, {"abc"}},
        {"empty answers beep", {"", "", "name"}, true, "name", 2, {"abc", "", ""}},
        {"empty then cancel", {"", nullptr}, false, "abc", 1, {"abc", ""}},
        {"cancel", {nullptr}, false, "abc", 0, {"abc"}},
        {"long answer whole", {longName.c_str()}, true, longName, 0, {"abc"}},
    };
    for (const textCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue d;
        for (const char* a : c.answers) a ? d.Answer(a) : d.Cancel();
        std::string answer = "abc";
        // After an empty answer the next question offers the empty text, not "abc". The caller's
        // "abc" still survives a later cancel.
        EXPECT_EQ(AskText("New name: ", answer), c.result);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(d.Beeps(), c.beeps);
        EXPECT_EQ(d.Defaults(), c.defaults);
    }
}

// One scripted run of AskChoice. There is no field for a cancelled outcome, since a cancel only
// makes it ask again.
struct choiceCase {
    const char* name;
    char c1, c2;
    std::vector<const char*> answers;  // nullptr: cancel
    char result;
    strings defaults;
    int badInputs;
};

TEST(Dialogue, AskChoiceInsists) {
    const choiceCase cases[] = {
        {"lower case", 'P', 'D', {"p"}, 'P', {""}, 0},
        {"second choice, rest ignored", 'P', 'D', {"dots"}, 'D', {""}, 0},
        {"cancel asks again", 'P', 'D', {nullptr, "P"}, 'P', {"", ""}, 1},
        {"empty asks again", 'P', 'D', {"", "d"}, 'D', {"", ""}, 1},
        {"wrong letter, upper-cased default", 'P', 'D', {"xy", "p"}, 'P', {"", "XY"}, 1},
        {"blank first", 'P', 'D', {" p", "p"}, 'P', {"", " P"}, 1},
        {"digits", '1', '2', {"3", "2"}, '2', {"", "3"}, 1},
    };
    for (const choiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue d;
        for (const char* a : c.answers) a ? d.Answer(a) : d.Cancel();
        // Only the first character counts, in either case, and the result is the choice as passed
        // in: "dots" gives 'D'. A rejected answer returns upper-cased as the next default, "xy" as
        // "XY".
        EXPECT_EQ(AskChoice("Mode (P/D)? ", c.c1, c.c2), c.result);
        EXPECT_EQ(d.Defaults(), c.defaults);
        // Parentheses choose the constructor that repeats the text badInputs times; 0 gives an
        // empty list.
        EXPECT_EQ(d.Messages(), strings(c.badInputs, kBadChoice));
    }
}

TEST(Dialogue, DefaultPortCancelsEverything) {
    // Null selects the default port. The returned null also proves that no earlier test left its
    // own port installed, without which the checks below would test the wrong one.
    ASSERT_EQ(SetDialoguePort(nullptr), nullptr);
    Message("a message for standard error");
    SetStatusText(kReadyStatus);
    EXPECT_FALSE(Confirm("Sure? "));
    std::string answer = "x";
    EXPECT_FALSE(AskText("Name: ", answer));
    EXPECT_EQ(answer, "x");
    float f = 1;
    EXPECT_FALSE(AskFloat("f = ", f));
    EXPECT_EQ(f, 1);
    // The default port's cancel must not lead to endless asking: the first choice is returned.
    EXPECT_EQ(AskChoice("Mode (P/D)? ", 'P', 'D'), 'P');
}

TEST(ScriptedDialogue, RestoresThePreviousPort) {
    scriptedDialogue outer;
    {
        // Ports nest like scopes: the inner destructor puts the outer one back, so dialogues must
        // end in the reverse order of their creation.
        scriptedDialogue inner;
        EXPECT_EQ(&DialoguePort(), &inner);
        Message("inner");
    }
    EXPECT_EQ(&DialoguePort(), &outer);
    Message("outer");
    EXPECT_EQ(outer.Messages(), strings{"outer"});
}

// The scripted dialogue turns script mistakes into failures instead of hanging.
char gChoice = 0;
// Starts as true so that the false expected later must come from the call.
bool gAnswered = true;

// With the script empty, AskChoice must still return, with the first choice, instead of asking
// forever.
char ChoiceWithoutScript() {
    scriptedDialogue d;
    return AskChoice("Mode (P/D)? ", 'P', 'D');
}

bool AskWithConfirmAnswer() {
    scriptedDialogue d;
    d.Yes();
    std::string answer;
    const bool answered = Ask("Name: ", answer);
    // This runs inside EXPECT_NONFATAL_FAILURE, which accepts exactly one failure, so a failure
    // here makes the outer check fail as well.
    EXPECT_EQ(d.Pending(), 0u);  // the wrong answer is used up
    return answered;
}

bool ConfirmWithTextAnswer() {
    scriptedDialogue d;
    // A text answer does not count as a yes, even when it reads "y".
    d.Answer("y");
    return Confirm("Sure? ");
}

TEST(ScriptedDialogue, ScriptMistakesFail) {
    // The expected text is the question itself, so the failure must name the question that had no
    // fitting answer.
    EXPECT_NONFATAL_FAILURE(gChoice = ChoiceWithoutScript(), "Mode (P/D)? ");
    EXPECT_EQ(gChoice, 'P');
    EXPECT_NONFATAL_FAILURE(gAnswered = AskWithConfirmAnswer(), "Name: ");
    EXPECT_FALSE(gAnswered);
    // Set back to true because the check before left it false, which would hide a call that
    // assigned nothing.
    gAnswered = true;
    EXPECT_NONFATAL_FAILURE(gAnswered = ConfirmWithTextAnswer(), "Sure? ");
    EXPECT_FALSE(gAnswered);
}

}  // namespace
}  // namespace tarn
