// The menu column: one FLTK group of push buttons per menuPanel, all in the same rectangle,
// one shown at a time. Buttons are drawn from the command tree's data (header buttons bold);
// a left click presses the button through the panelNavigator, a right click below the buttons
// goes back. This is the navigator's panelPort.
#pragma once

#include <FL/Fl_Group.H>

#include <map>
#include <memory>

#include "shell/menu_panel.h"
#include "shell/panel_navigator.h"

namespace tarn {

class panelGroup;
struct windowServices;

class menuColumn final : public Fl_Group, public panelPort {
public:
    // Builds a group for every panel of tree, all hidden; services (the main window's) must
    // outlive the column.
    menuColumn(int x, int y, int w, int h, const commandTree& tree, windowServices& services);
    windowServices& Services() const { return services_; }

    // Must be set before the first click.
    void SetNavigator(panelNavigator* navigator) { navigator_ = navigator; }
    panelNavigator* Navigator() const { return navigator_; }

    // Lays every panel out in the column's rectangle.
    void resize(int x, int y, int w, int h) override;

    // The index (from 0) of the shown panel's button a command was last started from, or -1.
    int PressedButton() const { return pressedButton_; }
    void SetPressedButton(int index) { pressedButton_ = index; }
    int ButtonHeight() const;

    // --- panelPort ---
    void HidePanel(const menuPanel& panel) override;
    void ShowPanel(const menuPanel& panel) override;
    void MovePointerToFirstItem(const menuPanel& panel) override;

private:
    windowServices& services_;
    std::map<const menuPanel*, panelGroup*> groups_;
    panelNavigator* navigator_ = nullptr;
    int pressedButton_ = -1;
};

}  // namespace tarn
