// What the window layer provides for the mouse modes and the deferred choosers: the pointer
// effects of the views, their overlay, and the views themselves. The selection list and the
// modeless input window are the ports of shell/selection_list_port.h.
//
// Each port only shows, moves and reports; the rules (which answer wins, what closes what, when
// a mode ends) live in the choosers and the mouse modes, so tests drive them with recorders.
// With no port installed nothing is shown or moved.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/selection_list_port.h"

namespace tarn {

class display;
class gdiDevice;

// The text of an answer, or none when the user cancelled.
using chooserAnswer = std::function<void(std::optional<std::string> text)>;

// Pointer effects in the view windows; views are 0 (perspective) and 1.
class pointerPort {
public:
    virtual ~pointerPort() = default;
    // Moves the pointer to the centre of view, or to pixel (x, y) of it (y downwards).
    virtual void MovePointerToCentre(int view) = 0;
    virtual void MovePointerTo(int view, int x, int y) = 0;
    // Every mouse event goes to view until ReleaseCapture, wherever the pointer is.
    virtual void CaptureMouse(int view) = 0;
    virtual void ReleaseCapture() = 0;
    // Keeps the pointer inside view until ReleaseConfinement.
    virtual void ConfineToView(int view) = 0;
    virtual void ReleaseConfinement() = 0;
};

// The 2-D overlay of a view for crosses and XOR rubber bands (null draws nothing), and the
// call that shows what was drawn on it.
struct overlayAccess {
    std::function<gdiDevice*(int view)> device;
    std::function<void(int view)> done;
};

// What the mouse modes need of the views: which is active, clicking into the other one, its
// display (pixel mappings and size) and a redraw.
class interactionViews {
public:
    virtual ~interactionViews() = default;
    virtual int ActiveIndex() const = 0;
    // True when the click made view i active (then the press starts nothing in it).
    virtual bool ActivateClickedView(int i) = 0;
    virtual display& ViewDisplay(int i) = 0;
    virtual void RedrawView(int i) = 0;
};

}  // namespace tarn
