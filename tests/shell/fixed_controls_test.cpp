// Scroll steps of the view bars and the exit question.
#include "shell/fixed_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/dialogue/dialogue.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// One call of ScrollStep with its expected result; newPosition decides the step in the drag rows,
// while the line rows pass 0 there.
struct stepCase {
    const char* name;
    const scrollBar& bar;
    scrollAction action;
    int oldPosition;
    int newPosition;
    int step;
};

TEST(ScrollStepTest, LineStepsRunOppositeWaysOnVerticalBars) {
    // Line steps are reversed on kZoomBar and kVerticalSpinBar, where lineLess gives 1 and
    // lineMore -1. A drag gives new minus old with no reversal: 95 - 80 = 15 and 20 - 50 = -30.
    // Page steps and the end of a drag give 0 although the positions differ.
    const stepCase kCases[] = {
        {"left", kHorizontalSpinBar, scrollAction::lineLess, 50, 0, -1},
        {"right", kHorizontalSpinBar, scrollAction::lineMore, 50, 0, 1},
        {"up", kZoomBar, scrollAction::lineLess, 80, 0, 1},
        {"down", kVerticalSpinBar, scrollAction::lineMore, 50, 0, -1},
        {"drag", kZoomBar, scrollAction::drag, 80, 95, 15},
        {"drag back", kHorizontalSpinBar, scrollAction::drag, 50, 20, -30},
        {"page", kZoomBar, scrollAction::pageMore, 80, 120, 0},
        {"page back", kHorizontalSpinBar, scrollAction::pageLess, 50, 40, 0},
        {"end of drag", kVerticalSpinBar, scrollAction::endDrag, 50, 70, 0},
    };
    for (const stepCase& c : kCases) {
        EXPECT_EQ(ScrollStep(c.bar, c.action, c.oldPosition, c.newPosition), c.step) << c.name;
    }
}

TEST(FixedControlsTest, EveryButtonHasItsStatusText) {
    for (const fixedButton& b : kCommandBarButtons) EXPECT_STRNE(StatusText(b.id), "") << b.label;
    for (const fixedButton& b : kViewControlButtons) EXPECT_STRNE(StatusText(b.id), "") << b.label;
    EXPECT_STREQ(StatusText(kCommandBarButtons[3].id), "Restore standard view");
}

TEST(FixedControlsTest, ButtonsAreFoundByTheirLabelWithOrWithoutItsBlanks) {
    struct findCase {
        const char* label;
        int id;  // 0: not found
    };
    const findCase kCases[] = {
        {"VwAll", 290},   {"Remove", 297}, {"S", 270},   {"N", 272}, {"CurObj:", 201},
        {" About ", 203}, {"About", 203},  {"about", 0}, {"", 0},    {"MAIN/Create", 0},
    };
    for (const findCase& c : kCases) {
        const fixedButton* b = FindFixedButton(c.label);
        EXPECT_EQ(b ? b->id : 0, c.id) << "'" << c.label << "'";
    }
}

TEST(MayExitTest, EmptyWorldClosesWithoutAsking) {
    scriptedDialogue dialogue;
    EXPECT_TRUE(MayExit(false));
    EXPECT_TRUE(dialogue.Log().empty());
}

TEST(MayExitTest, WorldWithObjectsBeepsAndAsks) {
    scriptedDialogue dialogue;
    // The answers are used in order: the first MayExit gets NO and returns false, the second gets
    // YES and returns true, with one beep per question.
    dialogue.No().Yes();
    EXPECT_FALSE(MayExit(true));
    EXPECT_TRUE(MayExit(true));
    EXPECT_EQ(dialogue.Beeps(), 2);
    EXPECT_EQ(dialogue.Questions(),
              (std::vector<std::string>{"Sure you want to exit the Tarn program? ",
                                        "Sure you want to exit the Tarn program? "}));
}

}  // namespace
}  // namespace tarn
