// The prompt line's first-key rule and the selection list's order, on the real FLTK widgets
// (no display is needed: the key events are fed to the widget directly).
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/dialogue/dialogue.h"
#include "shell/fltk/prompt_windows.h"
#include "shell/fltk/selection_list.h"

namespace tarn {
namespace {

// Feeds one key to the input as the event loop would.
void Press(promptInput& input, int key, const char* text) {
    // FLTK widgets read the current event from these statics rather than from arguments of
    // handle(), so all of them must be set before the call. The length comes from the text: 1 for
    // "5", 0 for the empty text given with Home, Left and Shift.
    Fl::e_keysym = key;
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = static_cast<int>(std::string(text).size());
    Fl::e_state = 0;
    input.handle(FL_KEYBOARD);
}

struct firstKeyCase {
    const char* name;
    int key;
    const char* text;
    const char* expected;
};

TEST(PromptInput, FirstKeyReplacesTheDefaultUnlessItEditsIt) {
    const firstKeyCase cases[] = {
        {"digit replaces", '5', "5", "5"},
        {"letter replaces", 'x', "x", "x"},
        {"backspace edits", FL_BackSpace, "\b", "1.00"},
        {"home keeps", FL_Home, "", "1.000"},
        {"left keeps", FL_Left, "", "1.000"},
    };
    // A new input for each case, because the rule concerns only the first key after Begin().
    for (const firstKeyCase& c : cases) {
        promptInput input(0, 0, 200, 20);
        input.taking = true;
        // The starting text is "1.000", so Backspace as the first key leaves "1.00" while a digit
        // leaves only itself.
        input.Begin(FormatFloat(1.0f));
        Press(input, c.key, c.text);
        EXPECT_STREQ(input.value(), c.expected) << c.name;
    }
}

TEST(PromptInput, LaterKeysEditNormallyAndShiftIsNotTheFirstKey) {
    promptInput input(0, 0, 200, 20);
    input.taking = true;
    input.Begin("1.000");
    Press(input, FL_Shift_L, "");
    EXPECT_STREQ(input.value(), "1.000");
    // Shift has not used up the first key, so '2' still replaces the whole text, and '5' is then
    // added after it.
    Press(input, '2', "2");
    Press(input, '5', "5");
    EXPECT_STREQ(input.value(), "25");
}

TEST(PromptInput, EnterAnswersAndEscapeCancelsWithoutInserting) {
    promptInput input(0, 0, 200, 20);
    input.taking = true;
    std::vector<int> results;
    input.onDone = [&](int r) { results.push_back(r); };
    input.Begin("abc");
    Press(input, FL_Enter, "\r");
    Press(input, FL_Escape, "\033");
    EXPECT_EQ(results, (std::vector<int>{kAnswered, kCancelled}));
    EXPECT_STREQ(input.value(), "abc");
}

TEST(SelectionList, OrderIgnoresLetterCaseFirst) {
    std::vector<std::string> names = {"block2", "Arm", "BLOCK", "base", "block", "arm"};
    // Names that differ only in case already stand in the input in the order expected back, so the
    // stable sort gives this result even where ListOrder treats them as equal.
    std::stable_sort(names.begin(), names.end(), ListOrder);
    EXPECT_EQ(names, (std::vector<std::string>{"Arm", "arm", "base", "BLOCK", "block", "block2"}));
}

}  // namespace
}  // namespace tarn
