// Which menu panel is shown, and the rules for moving between panels.
//
// Exactly one panel is shown at a time. Items with a submenu go down one level when the
// submenu's enter callback agrees; header buttons go up any number of levels, running the
// leave callbacks of the panels left, innermost first; GoBack (Escape, or a right click below
// the buttons) goes up one level. The window effects go through a `panelPort`, which the
// window layer implements with real panels and tests implement with a recorder. Beeps go
// through the dialogue port like every other beep.
#pragma once

#include <string_view>

#include "shell/menu_panel.h"

namespace tarn {

// Where the pointer goes when a panel is shown: onto its first item. left, top and width are
// the panel's rectangle in screen coordinates, buttonHeight the height of one button.
struct pointerPosition {
    int x = 0;
    int y = 0;
};
pointerPosition FirstItemPointer(int left, int top, int width, int buttonHeight, int depth);

class panelPort {
public:
    virtual ~panelPort() = default;
    virtual void HidePanel(const menuPanel& panel) = 0;
    virtual void ShowPanel(const menuPanel& panel) = 0;
    // Moves the mouse pointer to FirstItemPointer of the shown panel.
    virtual void MovePointerToFirstItem(const menuPanel& panel) = 0;
};

class panelNavigator {
public:
    // Starts at the root of tree, which must be built. Nothing is shown until ShowPanel.
    panelNavigator(const commandTree& tree, panelPort& port);

    menuPanel& Current() const { return *current_; }

    // Hides the current panel, makes panel current, shows it and puts the pointer on its
    // first item.
    void ShowPanel(menuPanel& panel);
    // The click on panel's button number button (an index into panel.buttons).
    void PressButton(menuPanel& panel, int button);
    // Presses the button named by a path of commandTree::FindButtonByPath as the user would:
    // the panels from the shown one to the button's are left and entered on the way (with their
    // leave and enter actions; a panel that refuses to open stops there). False when the path
    // names no button.
    bool PressPath(std::string_view path);
    // Goes from the shown panel to target as PressPath does; false when a panel on the way
    // refused to open.
    bool GoTo(menuPanel& target);
    // Up one level; beeps at MAIN; ignored while the selection list is visible.
    void GoBack();

    // The selection list of names is shown (set by the chooser while it is open).
    void SetSelectionListVisible(bool visible) { selectionListVisible_ = visible; }
    bool SelectionListVisible() const { return selectionListVisible_; }

private:
    void GoUpTo(menuPanel& from, int level);

    const commandTree& tree_;
    panelPort& port_;
    menuPanel* current_;
    bool selectionListVisible_ = false;
};

}  // namespace tarn
