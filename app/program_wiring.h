// What start-up connects once the main window exists: the renderer draws the views' scenes and
// the world's labels, the views' mouse events reach the mouse modes, the choosers use the
// window's selection list, input line and overlays, the shapes refresh the views, the commands
// of the panels and fixed controls are bound and the panels' enter and leave actions
// installed. The wiring undoes itself before the window goes.
#pragma once

#include "commands/panel_actions.h"
#include "display/view_area.h"
#include "files/undo_history.h"
#include "shell/fltk/interaction_sink.h"
#include "shell/fltk/main_window.h"
#include "shell/menu_panel.h"
#include "shell/mouse_mode.h"

namespace tarn {

class programWiring {
public:
    // window, tree and area must outlive the wiring.
    programWiring(mainWindow& window, commandTree& tree, viewArea& area);
    ~programWiring();
    programWiring(const programWiring&) = delete;
    programWiring& operator=(const programWiring&) = delete;

    // The undo history of the commands run, and of a script's `open` lines.
    undoHistory& History() { return history_; }

private:
    void ConnectDrawing();
    void BindCommands();

    mainWindow& window_;
    commandTree& tree_;
    viewArea& area_;
    areaViews views_;
    interaction modes_;
    interactionSink sink_;
    panelActions panelActions_;
    undoHistory history_;
    interaction* previous_ = nullptr;
};

}  // namespace tarn
