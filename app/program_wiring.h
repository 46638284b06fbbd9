// What start-up connects once the main window exists: the program's session over the window's
// ports (the mouse modes on its pointer, the choosers on its selection list, input line and
// overlays, the frame field of its status area, its About box: session_wiring.h) with the
// window's keys and fixed controls going to that session, and what is the window's own: the
// renderer drawing the views' scenes and the world's labels, the views' mouse events reaching
// the mouse modes. The wiring undoes itself before the window goes.
#pragma once

#include "display/view_area.h"
#include "files/undo_history.h"
#include "shell/fltk/interaction_sink.h"
#include "shell/fltk/main_window.h"
#include "shell/headless/session_wiring.h"
#include "shell/menu_panel.h"

namespace tarn {

class programWiring {
public:
    // window, tree and area must outlive the wiring.
    programWiring(mainWindow& window, commandTree& tree, viewArea& area);
    ~programWiring();
    programWiring(const programWiring&) = delete;
    programWiring& operator=(const programWiring&) = delete;

    // The program's session: the undo history of the commands run, and of a script's `open`
    // lines, and the lines every host runs alike.
    sessionWiring& Session() { return session_; }
    undoHistory& History() { return session_.History(); }

private:
    void ConnectDrawing();

    mainWindow& window_;
    viewArea& area_;
    sessionWiring session_;
    interactionSink sink_;
};

}  // namespace tarn
