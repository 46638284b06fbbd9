// Rubber-band drags in the active view: a line from an anchor (DragLine), a bare point
// (DragPoint) and a point in a plane given by three screen points (SetPlane, DragInPlane).
//
// While a drag runs the pointer is confined to the view and captured, and the view's moves are
// tracked; the line and guide lines are drawn in XOR on the view's overlay, so drawing them
// again erases them. A click ends a drag, a cancel (right button, Escape) ends it cancelled; the
// continuation then reads DragResult.
//
// Each drag runs on an interaction (mouse_mode.h), which keeps its state between the events.
#pragma once

#include <functional>

namespace tarn {

class interaction;

// An interaction's drag, reset by each start (the plane and anchor stay until set again).
struct dragState {
    int view = 0;
    int anchorX = 0, anchorY = 0;    // the line's fixed end
    int currentX = 0, currentY = 0;  // the pointer's pixel
    bool finished = false;
    bool cancelled = false;
    // Plane drags: P = O + s·A + t·B in screen pixels.
    bool anchored = false;  // SetPlane's anchor flag: a line drag from O follows
    float ox = 0, oy = 0;
    float ax = 0, ay = 0, bx = 0, by = 0;
    float det = 0;
    float s = 0, t = 0;
    bool planeSet = false;
    // DragPoint's receiver of the moves.
    std::function<void(int x, int y)> moved;
    // The follower set for the next line or plane drag, and the one of the drag running.
    std::function<void(int x, int y)> follower;
    std::function<void(int x, int y)> follow;
};

// Anchor and starting pixel of the next DragLine or DragInPlane.
void SetDragAnchor(interaction& in, int x, int y);
// The plane of DragInPlane from the screen points O, PA and PB (A = PA − O, B = PB − O); the
// drags start at O, and O becomes the anchor. "Bad coordinate plane for this view!" and false
// when A and B are (nearly) parallel on screen.
bool SetPlane(interaction& in, bool anchor, int ox, int oy, int pax, int pay, int pbx, int pby);

// A line from the anchor to the pointer, redrawn on each move.
void DragLine(interaction& in, std::function<void()> continuation,
              std::function<void()> secondContinuation = nullptr);
// The pointer starts at (x, y); each move stores the pixel and calls moved(x, y). A finish
// (right button with the left held, or Insert) sets finished.
void DragPoint(interaction& in, std::function<void(int x, int y)> moved,
               std::function<void()> continuation, int x, int y);
// The pointer in the plane of SetPlane: each move solves (s, t) and draws the guide lines from
// floor(O + s·A) and floor(O + t·B) to the pointer. Without a plane it ends cancelled at once.
void DragInPlane(interaction& in, std::function<void()> continuation,
                 std::function<void()> secondContinuation = nullptr);

// The next DragLine or DragInPlane calls follow(x, y) on each move of the pointer, after the
// old rubber band is erased and before the new one is drawn, so follow may redraw the views
// (a redraw forgets what the overlay held). Every drag start forgets the follower it does not
// use.
void FollowNextDrag(interaction& in, std::function<void(int x, int y)> follow);

// How the last drag ended and its last pixel.
void DragResult(const interaction& in, bool& cancelled, int& x, int& y);

}  // namespace tarn
