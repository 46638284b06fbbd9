// Mouse and key events of a view window as the mouse modes see them, and the pointer services
// the modes ask for. Toolkit-free: the FLTK view windows translate their events into these
// records and hand them to the installed sink; the modes reach the pointer through the
// pointerPort (shell/chooser_ports.h) that the main window implements.
#pragma once

#include "shell/chooser_ports.h"

namespace tarn {

enum class viewEventKind {
    leftDown,     // left button pressed (not the second press of a double click)
    leftUp,       // left button released
    doubleClick,  // second press of a left double click
    move,         // pointer moved, buttons up or down
    rightDown,    // right button pressed; leftHeld tells whether the left one is down
    key,          // a key pressed while the view area has the keyboard; key holds its code
};

// Key codes passed with viewEventKind::key: Escape, Insert and Enter pass the codes of
// mouse_mode.h (ModeKeyCode of shell/session_keys.h), Space and Delete these, letters and
// digits their upper-case character code; other keys pass 0.
inline constexpr int kViewKeySpace = 32;
inline constexpr int kViewKeyDelete = 46;

struct viewEvent {
    viewEventKind kind = viewEventKind::move;
    int x = 0;  // pixel in the view window, y growing downwards
    int y = 0;
    bool leftHeld = false;
    int key = 0;
};

class viewEventSink {
public:
    virtual ~viewEventSink() = default;
    // view: 0 or 1. Key events go to the active view. True when the event was used; an
    // unused key goes on to the panels (Escape: GoBack) and the camera keys.
    virtual bool HandleViewEvent(int view, const viewEvent& e) = 0;
};

}  // namespace tarn
