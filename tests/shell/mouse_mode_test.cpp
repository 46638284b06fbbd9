// The event precedence of a view's mouse mode: which event reaches the callback as what, when
// the mode ends first, and what the one-shot hook takes.
#include "shell/mouse_mode.h"

#include <gtest/gtest.h>

#include "tests/shell/interaction_fixture.h"

namespace tarn {
namespace {

// Events, all at pixel (5, 6): d left down, u left up (D, U: in view 1), 2 double click, m move,
// r right button, R right button with the left held, e Escape, i Insert, a the key A.
// Options: E end-on-click, T track-moves, H a one-shot hook, 2 two views shown.
struct precedenceCase {
    const char* name;
    const char* options;
    const char* events;
    texts log;           // "cb TYPE ended|live", "hook CODE"
    const char* unused;  // the events the mode did not take
};

const precedenceCase kCases[] = {
    {"click on release ends first", "E", "du", {"cb 1 ended"}, ""},
    {"click keeps a mode without end-on-click", "", "du", {"cb 1 live"}, ""},
    {"release without press is nothing", "E", "u", {}, "u"},
    {"press activating the other view is not counted", "E2", "DU", {}, "DU"},
    {"press in the active view of two counts", "E2", "du", {"cb 1 ended"}, ""},
    {"double click", "E", "2", {"cb 8 ended"}, ""},
    {"move untracked", "", "m", {}, "m"},
    {"move tracked", "T", "mm", {"cb 2 live", "cb 2 live"}, ""},
    {"right button cancels", "E", "r", {"cb 99 ended"}, ""},
    {"right with left held finishes", "", "R", {"cb 4 live"}, ""},
    {"Escape acts as cancel", "", "e", {"cb 99 live"}, ""},
    {"Insert acts as finish", "E", "i", {"cb 4 ended"}, ""},
    {"other keys pass on", "", "a", {}, "a"},
    {"hook takes the left press, which then does not count", "EH", "du", {"hook 1"}, "u"},
    {"hook takes the right button once", "EH", "rr", {"hook 2", "cb 99 ended"}, ""},
    {"hook takes any key first", "H", "ae", {"hook 65", "cb 99 live"}, ""},
};

class MouseModeTest : public InteractionTest {
protected:
    bool Send(char e) {
        switch (e) {
            case 'd':
                return in_.LeftDown(0, 5, 6);
            case 'u':
                return in_.LeftUp(0, 5, 6);
            case 'D':
                return in_.LeftDown(1, 5, 6);
            case 'U':
                return in_.LeftUp(1, 5, 6);
            case '2':
                return in_.DoubleClick(0, 5, 6);
            case 'm':
                return in_.Move(0, 5, 6);
            case 'r':
                return in_.RightDown(0, 5, 6, false);
            case 'R':
                return in_.RightDown(0, 5, 6, true);
            case 'e':
                return in_.Key(0, kKeyEscape);
            case 'i':
                return in_.Key(0, kKeyInsert);
            default:
                return in_.Key(0, 'A');
        }
    }
};

TEST_F(MouseModeTest, EventPrecedence) {
    for (const precedenceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::string options = c.options;
        auto has = [&](char o) { return options.find(o) != std::string::npos; };
        views_.numViews = has('2') ? 2 : 1;
        views_.active = 0;
        texts log;
        std::string unused;
        modeStart start;
        start.endOnClick = has('E');
        start.trackMoves = has('T');
        start.callback = [&](int type, int, int) {
            log.push_back("cb " + std::to_string(type) + (in_.InMode(0) ? " live" : " ended"));
        };
        in_.StartMode(start);
        if (has('H'))
            in_.SetOneShotHook(0, [&](int code) { log.push_back("hook " + std::to_string(code)); });
        for (const char* e = c.events; *e; ++e)
            if (!Send(*e)) unused += *e;
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(unused, c.unused);
        in_.EndPick(0);
        in_.SetOneShotHook(0, nullptr);
    }
}

// The status text shows on the first move only and is cleared when the mode ends; a new mode
// replaces the old one's callback and the capture is taken again.
TEST_F(MouseModeTest, StatusTextAndCapture) {
    modeStart start;
    start.statusId = 460;
    start.callback = [](int, int, int) {};
    EXPECT_EQ(in_.StartMode(start), 0);
    in_.Move(0, 1, 1);
    in_.Move(0, 2, 2);
    in_.EndPick(0);
    EXPECT_EQ(dialogue_.Statuses(), (texts{"Use mouse to pick shape", " "}));
    EXPECT_EQ(pointer_.log, (texts{"centre 0", "capture 0", "release"}));
    EXPECT_FALSE(in_.InMode(0));
    EXPECT_EQ(in_.Mode(0).endOnClick, 1);
    EXPECT_EQ(in_.Mode(0).trackMoves, 0);
}

TEST_F(MouseModeTest, ModesBelongToTheActiveView) {
    views_.numViews = 2;
    views_.active = 1;
    int calls = 0;
    modeStart start;
    start.callback = [&](int, int, int) { ++calls; };
    EXPECT_EQ(in_.StartMode(start), 1);
    Click(5, 5, 0);  // activates view 0: not counted, and view 0 has no mode
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(in_.InMode(1));
    EXPECT_EQ(views_.active, 0);
}

}  // namespace
}  // namespace tarn
