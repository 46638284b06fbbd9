/*
 * Builds the event lists of clicks and drags as plain data; nothing is sent from here, and the
 * order within a list is the order to replay.
 */
#include "shell/pointer_steps.h"

#include <algorithm>
#include <cstdlib>

namespace tarn {

std::vector<pointerStep> ClickSteps(int x, int y) {
    return {{pointerAction::move, x, y},
            {pointerAction::leftDown, x, y},
            {pointerAction::leftUp, x, y}};
}

std::vector<pointerStep> DoubleClickSteps(int x, int y) {
    std::vector<pointerStep> steps = ClickSteps(x, y);
    steps.push_back({pointerAction::doubleClick, x, y});
    steps.push_back({pointerAction::leftUp, x, y});
    return steps;
}

std::vector<pointerStep> RightClickSteps(int x, int y) {
    return {{pointerAction::move, x, y},
            {pointerAction::rightDown, x, y},
            {pointerAction::rightUp, x, y}};
}

std::vector<pointerStep> DragSteps(int x1, int y1, int x2, int y2) {
    std::vector<pointerStep> steps = {{pointerAction::move, x1, y1},
                                      {pointerAction::leftDown, x1, y1}};
    const int dx = x2 - x1, dy = y2 - y1;
    // From (0, 0) to (40, 16) this gives 40 / 8 = 5 moves, the first to (8, 3). A drag of no
    // length still gets one move.
    const int moves = std::clamp(std::max(std::abs(dx), std::abs(dy)) / 8, 1, 64);
    // Multiplying before dividing makes the last move, i == moves, land exactly on the end point.
    for (int i = 1; i <= moves; ++i)
        steps.push_back({pointerAction::move, x1 + dx * i / moves, y1 + dy * i / moves});
    steps.push_back({pointerAction::leftUp, x2, y2});
    return steps;
}

}  // namespace tarn
