// The pointer events of a script's pointer lines, as the window system delivers them: the
// pointer moves onto the pixel first, then the buttons act. Both session hosts replay these
// lists, the headless host into the mouse modes, the window host as events of its toolkit.
#pragma once

#include <vector>

namespace tarn {

enum class pointerAction {
    move,         // the pointer moves onto the pixel (with the left button held: a drag move)
    leftDown,     // left button pressed
    leftUp,       // left button released
    doubleClick,  // the second press of a double click
    rightDown,    // right button pressed, the left one up
    rightUp,      // right button released
};

struct pointerStep {
    pointerAction action;
    int x, y;  // pixel of the view, y downwards
    bool operator==(const pointerStep&) const = default;
};

// Move, press, release.
std::vector<pointerStep> ClickSteps(int x, int y);
// A click, then the second press as the double click and its release.
std::vector<pointerStep> DoubleClickSteps(int x, int y);
// Move, right press, right release.
std::vector<pointerStep> RightClickSteps(int x, int y);
// Move onto (x1, y1), press, moves spread along the line to (x2, y2), about one every 8 pixels
// of its longer side (1 to 64 of them, the last on (x2, y2)), release at (x2, y2).
std::vector<pointerStep> DragSteps(int x1, int y1, int x2, int y2);

}  // namespace tarn
