// The menu panels of the side column as plain data, and the command table behind their items.
//
// A `commandTree` owns every panel, created once below the root panel "MAIN". A panel's
// buttons start with one header button per ancestor (the titles on the path from MAIN), then
// its own title as a header button, then its items. An item either opens a submenu or names a
// command by `commandId`; the command table maps identifiers to functions that the command
// modules install with BindCommand. Pressing an item whose command is not bound tells the user
// "This item is not yet implemented!". Nothing here knows about windows: the window layer
// draws the buttons of `Buttons()` and hands clicks to the `panelNavigator`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_ids.h"

namespace tarn {

struct menuPanel;

struct menuButton {
    std::string label;
    // Header: the depth of the panel whose title it shows. Item: the panel's own depth.
    int level = 0;
    bool header = false;
    menuPanel* submenu = nullptr;
    // Used only when there is no submenu.
    commandId command = commandId::none;
};

struct menuPanel {
    std::string title;
    int depth = 0;
    menuPanel* parent = nullptr;
    std::vector<menuButton> buttons;
    // Asked before the panel opens from its parent; it opens only on true.
    std::function<bool()> enter = [] { return true; };
    // Run when the panel is left upwards.
    std::function<void()> leave = [] {};

    // Index in `buttons` of the first item (the headers come before it).
    int FirstItem() const { return depth + 1; }
    int ItemCount() const { return static_cast<int>(buttons.size()) - FirstItem(); }
    // The panel on the path from MAIN to this one whose depth is d (0 <= d <= depth).
    menuPanel& Ancestor(int d);
};

// One panel item as BuildPanel takes it.
struct menuItem {
    std::string label;
    commandId command = commandId::none;
};

// A button found by path: the panel that shows it and its index in the panel's buttons.
struct buttonRef {
    menuPanel* panel = nullptr;
    int index = -1;
    explicit operator bool() const { return panel != nullptr; }
    const menuButton& Button() const { return panel->buttons[index]; }
};

// Attaches submenu (a panel built below panel) to panel's item number item (0 = first item).
void SetSubmenu(menuPanel& panel, int item, menuPanel& submenu);
// Installs the panel's enter and leave callbacks; an empty function restores the default
// (enter returns true, leave does nothing).
void SetPanelCallbacks(menuPanel& panel, std::function<bool()> enter, std::function<void()> leave);

class commandTree {
public:
    commandTree() = default;
    commandTree(const commandTree&) = delete;
    commandTree& operator=(const commandTree&) = delete;

    // Creates a panel below parent (null for the root) with the header buttons of the path
    // from MAIN, its own title and the items in order. The first panel built is the root.
    menuPanel& BuildPanel(menuPanel* parent, std::string title, std::vector<menuItem> items);

    // The root panel "MAIN"; null before any panel is built.
    menuPanel* Root() const;
    // Every panel in the order built (MAIN first, then its sub-panels depth first).
    std::vector<menuPanel*> Panels() const;

    // --- command table ---
    // Installs the function run by id; an empty function unbinds it.
    void BindCommand(commandId id, std::function<void()> fn);
    bool IsBound(commandId id) const;
    // Runs the function bound to id, or tells the user the item is not implemented yet.
    void RunCommand(commandId id) const;
    // Called with the identifier before every bound command runs (the undo history watches
    // the commands this way). An empty function removes it.
    void SetCommandObserver(std::function<void(commandId)> observer) {
        observer_ = std::move(observer);
    }

    // --- lookup by path ---
    // Paths are "/"-separated: the root title, then the labels of the submenu items leading
    // to a panel, e.g. "MAIN/Create/Polygon". A button path ends in any button label of that
    // panel, header or item, e.g. "MAIN/Create/Block" or "MAIN/Create/Polygon/MAIN"; a path
    // ending on a submenu item names that item ("MAIN/Create"), "MAIN" alone MAIN's title. Labels
    // must match exactly; labels holding "/" ("H/Sh Path") are matched whole.
    menuPanel* FindPanelByPath(std::string_view path) const;
    buttonRef FindButtonByPath(std::string_view path) const;

private:
    std::vector<std::unique_ptr<menuPanel>> panels_;
    std::array<std::function<void()>, kCommandCount> commands_;
    std::function<void(commandId)> observer_;
};

}  // namespace tarn
