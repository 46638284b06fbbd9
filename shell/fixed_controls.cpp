/*
 * Turns scroll bar actions into steps, connects view commands to the view area, confirms leaving
 * the program and translates between button labels and commands. Both lookups go through the same
 * three button tables in the same order, and the first usable match wins. No state is kept here,
 * but the bound commands refer to the view area, which must outlive them.
 */
#include "shell/fixed_controls.h"

#include <span>

#include "display/view_area.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

int ScrollStep(const scrollBar& bar, scrollAction action, int oldPosition, int newPosition) {
    // The two line steps are opposite, and their sign depends on the bar: lineLess gives 1 on a
    // vertical bar and -1 on a horizontal one. A drag from 40 to 55 gives 15 on either.
    int lineLess = bar.vertical ? 1 : -1;
    switch (action) {
        case scrollAction::lineLess:
            return lineLess;
        case scrollAction::lineMore:
            return -lineLess;
        case scrollAction::drag:
            return newPosition - oldPosition;
        case scrollAction::pageLess:
        case scrollAction::pageMore:
        case scrollAction::endDrag:
            return 0;
    }
    return 0;
}

void BindFixedControls(commandTree& tree, viewArea& area) {
    tree.BindCommand(commandId::numberOfViews, [&area] { area.ChooseNumberOfViews(); });
    tree.BindCommand(commandId::nextView, [&area] {
        if (!area.ActivateNextView()) DialoguePort().Beep();
    });
    tree.BindCommand(commandId::standardView, [&area] { area.RestoreStandardView(); });
}

// An empty world exits without a question. Under the default port the question is answered NO, so
// a world with objects refuses to exit.
bool MayExit(bool worldHasObjects) {
    if (!worldHasObjects) return true;
    DialoguePort().Beep();
    return Confirm("Sure you want to exit the Tarn program? ");
}

const fixedButton* FindFixedButton(const std::string& label) {
    const auto matches = [&label](const fixedButton& b) {
        const std::string full = b.label;
        const size_t first = full.find_first_not_of(' ');
        const size_t last = full.find_last_not_of(' ');
        // Accepts the label as stored or without its outer spaces. The npos test comes first
        // because substr would throw for a label of spaces only.
        return label == full ||
               (first != std::string::npos && label == full.substr(first, last - first + 1));
    };
    for (const fixedButton& b : kObjectStripButtons)
        if (matches(b)) return &b;
    for (const fixedButton& b : kViewControlButtons)
        if (matches(b)) return &b;
    for (const fixedButton& b : kCommandBarButtons)
        if (matches(b)) return &b;
    return nullptr;
}

std::string FixedButtonLabel(commandId command) {
    const std::span<const fixedButton> tables[] = {kObjectStripButtons, kViewControlButtons,
                                                   kCommandBarButtons};
    for (const std::span<const fixedButton> table : tables) {
        for (const fixedButton& b : table) {
            if (b.command != command) continue;
            const std::string full = b.label;
            const size_t first = full.find_first_not_of(' ');
            // A button with a blank label is passed over, so a later button with the same command
            // can still supply the text.
            if (first == std::string::npos) continue;
            return full.substr(first, full.find_last_not_of(' ') - first + 1);
        }
    }
    return "";
}

}  // namespace tarn
