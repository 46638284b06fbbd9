// The loop of "Move Pts" and "Mov Ctrl": pick a point of the figure, drag it (with its twin in
// a closed figure), and again, until the user finishes, stops picking, or cancels a drag and
// confirms that every change of the loop is to go.
//
// The figure's points are in its own coordinates; picks and drags give points of the x-y view
// (z = 0), taken into the figure's coordinates by its frame. The editing state holds the
// working copy (the points as they were at the start), the selected index and the twin.
#pragma once

#include <functional>
#include <vector>

#include "geometry/vector3.h"

namespace tarn {

struct commandStates;
class shape;
class viewArea;

// What the loop edits. Each function is called when needed, so a figure that has left the
// world since the last event ends the loop (figure gives null).
struct pointFigure {
    // The shape whose frame places the points; null when it is gone.
    std::function<shape*()> figure;
    // Its live points (the drags write into them).
    std::function<std::vector<point3>&()> points;
    bool closed = false;
    // After each change of the points, and after they were put back: recompute, re-project
    // and redraw.
    std::function<void()> changed;
    // When the loop ends; restored: the working copy was put back.
    std::function<void(bool restored)> ended;
};

// The loop of one session: its figure and whether it still runs.
struct pointDragLoop {
    viewArea* area = nullptr;
    pointFigure figure;
    bool running = false;
};

// Copies the points to the working copy of states' editing state and starts the loop ("Use
// mouse to pick control point" on the first move). The loop runs on the mouse modes of states:
// this returns at once.
void MovePointsOf(commandStates& states, viewArea& area, pointFigure figure);

// The loop's figure is still being edited.
bool MovingPoints(const commandStates& states);

}  // namespace tarn
