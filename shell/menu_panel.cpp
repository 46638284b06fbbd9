// Panel construction, the command table and the lookup of panels and buttons by path.
#include "shell/menu_panel.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

int Slot(commandId id) {
    int slot = static_cast<int>(id);
    assert(slot >= 0 && slot < kCommandCount && "commandId::count names no command");
    return slot;
}

bool StartsWithLabel(std::string_view path, const std::string& label) {
    return path.size() > label.size() && path.substr(0, label.size()) == label &&
           path[label.size()] == '/';
}

// Walks the submenu items named by path from panel and returns the panel the walk ends in,
// with rest holding what is left of the path ("" when it named a panel exactly). A step that
// names a button without a submenu ends the walk there, so rest is that button's label.
menuPanel* Walk(menuPanel* panel, std::string_view& rest) {
    while (!rest.empty()) {
        menuPanel* next = nullptr;
        for (int i = panel->FirstItem(); i < static_cast<int>(panel->buttons.size()); ++i) {
            const menuButton& b = panel->buttons[i];
            if (b.submenu && (rest == b.label || StartsWithLabel(rest, b.label))) {
                next = b.submenu;
                rest.remove_prefix(std::min(rest.size(), b.label.size() + 1));
                break;
            }
        }
        if (!next) return panel;
        panel = next;
    }
    return panel;
}

// Splits off the root title; false when path does not start with it or ends in "/" after it.
bool SkipRoot(const menuPanel* root, std::string_view& path) {
    if (!root) return false;
    if (path == root->title) {
        path = {};
        return true;
    }
    if (!StartsWithLabel(path, root->title)) return false;
    path.remove_prefix(root->title.size() + 1);
    return !path.empty();
}

}  // namespace

menuPanel& menuPanel::Ancestor(int d) {
    assert(d >= 0 && d <= depth && "an ancestor's depth lies between 0 and the panel's");
    menuPanel* p = this;
    while (p->depth > d) p = p->parent;
    return *p;
}

void SetSubmenu(menuPanel& panel, int item, menuPanel& submenu) {
    assert(item >= 0 && item < panel.ItemCount() && "item numbers count the panel's items");
    assert(submenu.parent == &panel && "a submenu is built below the panel that opens it");
    panel.buttons[panel.FirstItem() + item].submenu = &submenu;
}

void SetPanelCallbacks(menuPanel& panel, std::function<bool()> enter, std::function<void()> leave) {
    panel.enter = enter ? std::move(enter) : [] { return true; };
    panel.leave = leave ? std::move(leave) : [] {};
}

menuPanel& commandTree::BuildPanel(menuPanel* parent, std::string title,
                                   std::vector<menuItem> items) {
    assert((parent == nullptr) == panels_.empty() && "the root is built first, and only it");
    auto panel = std::make_unique<menuPanel>();
    panel->depth = parent ? parent->depth + 1 : 0;
    panel->parent = parent;
    if (parent) {
        for (int i = 0; i < parent->FirstItem() - 1; ++i)
            panel->buttons.push_back(parent->buttons[i]);
        panel->buttons.push_back({parent->title, parent->depth, true, nullptr, commandId::none});
    }
    panel->buttons.push_back({title, panel->depth, true, nullptr, commandId::none});
    for (menuItem& item : items) {
        panel->buttons.push_back(
            {std::move(item.label), panel->depth, false, nullptr, item.command});
    }
    panel->title = std::move(title);
    panels_.push_back(std::move(panel));
    return *panels_.back();
}

menuPanel* commandTree::Root() const { return panels_.empty() ? nullptr : panels_.front().get(); }

std::vector<menuPanel*> commandTree::Panels() const {
    std::vector<menuPanel*> all;
    for (const auto& p : panels_) all.push_back(p.get());
    return all;
}

void commandTree::BindCommand(commandId id, std::function<void()> fn) {
    commands_[Slot(id)] = std::move(fn);
}

bool commandTree::IsBound(commandId id) const { return static_cast<bool>(commands_[Slot(id)]); }

void commandTree::RunCommand(commandId id) const {
    const std::function<void()>& fn = commands_[Slot(id)];
    if (fn) {
        if (observer_) observer_(id);
        fn();
    } else {
        Message("This item is not yet implemented!");
    }
}

menuPanel* commandTree::FindPanelByPath(std::string_view path) const {
    if (!SkipRoot(Root(), path)) return nullptr;
    menuPanel* panel = Walk(Root(), path);
    return path.empty() ? panel : nullptr;
}

buttonRef commandTree::FindButtonByPath(std::string_view path) const {
    if (!SkipRoot(Root(), path)) return {};
    if (path.empty()) return {Root(), 0};
    std::string_view rest = path;
    menuPanel* panel = Walk(Root(), rest);
    // A path ending on a submenu item names the item that opens the panel walked into.
    menuPanel* holder = rest.empty() ? panel->parent : panel;
    for (int i = 0; i < static_cast<int>(holder->buttons.size()); ++i) {
        const menuButton& b = holder->buttons[i];
        if (rest.empty() ? b.submenu == panel : b.label == rest) return {holder, i};
    }
    return {};
}

}  // namespace tarn
