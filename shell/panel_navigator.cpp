#include "shell/panel_navigator.h"

#include <algorithm>
#include <cassert>

#include "shell/dialogue/dialogue.h"

namespace tarn {

pointerPosition FirstItemPointer(int left, int top, int width, int buttonHeight, int depth) {
    return {left + width / 4, top + (depth + 1) * buttonHeight + 8};
}

panelNavigator::panelNavigator(const commandTree& tree, panelPort& port)
    : tree_(tree), port_(port), current_(tree.Root()) {
    assert(current_ && "build the command tree before navigating it");
}

void panelNavigator::ShowPanel(menuPanel& panel) {
    port_.HidePanel(*current_);
    current_ = &panel;
    port_.ShowPanel(panel);
    port_.MovePointerToFirstItem(panel);
}

void panelNavigator::PressButton(menuPanel& panel, int button) {
    assert(button >= 0 && button < static_cast<int>(panel.buttons.size()));
    const menuButton& b = panel.buttons[button];
    if (b.header) {
        if (b.level < panel.depth) GoUpTo(panel, b.level);
    } else if (b.submenu) {
        if (b.submenu->enter()) ShowPanel(*b.submenu);
    } else {
        tree_.RunCommand(b.command);
    }
}

bool panelNavigator::PressPath(std::string_view path) {
    buttonRef ref = tree_.FindButtonByPath(path);
    if (!ref) return false;
    if (GoTo(*ref.panel)) PressButton(*ref.panel, ref.index);
    return true;
}

// As the user gets there: up from the shown panel to the first panel on target's path, leaving
// each, then down to target, each panel entered only when its enter action lets it open.
bool panelNavigator::GoTo(menuPanel& target) {
    if (current_ == &target) return true;
    int common = std::min(current_->depth, target.depth);
    while (common > 0 && &current_->Ancestor(common) != &target.Ancestor(common)) --common;
    if (current_->depth > common) GoUpTo(*current_, common);
    for (int d = common + 1; d <= target.depth; ++d) {
        menuPanel& next = target.Ancestor(d);
        if (!next.enter()) return false;
        ShowPanel(next);
    }
    return true;
}

void panelNavigator::GoBack() {
    if (selectionListVisible_) return;
    if (current_->depth == 0) {
        DialoguePort().Beep();
        return;
    }
    GoUpTo(*current_, current_->depth - 1);
}

// Leaves every panel from `from` up to (not including) its ancestor at level, innermost first,
// then shows that ancestor.
void panelNavigator::GoUpTo(menuPanel& from, int level) {
    menuPanel& target = from.Ancestor(level);
    for (menuPanel* p = &from; p != &target; p = p->parent) p->leave();
    ShowPanel(target);
}

}  // namespace tarn
