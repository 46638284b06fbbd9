// What the object commands keep between the steps of one command: one record for each session
// (command_states.h), reset by the commands themselves.
//
// The record holds references to shapes of the world. A shape can leave the world between two
// steps (removed, the world cleared, a world restored), so every step looks its shapes up in
// the world again with Alive before it uses them; a shape that has gone counts as none.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

class circle;
class display;
class shape;
class viewArea;
class world;

// A pen of the 2-D drawing: style (penStyle), width in pixels, colour.
struct penSpec {
    int style = 0;
    int width = 1;
    std::uint32_t colour = 0;
};

// Move modes: which two axes of the user frame span the move plane.
inline constexpr int kMoveXY = 1;
inline constexpr int kMoveXZ = 2;
inline constexpr int kMoveYZ = 3;

// Radius of the dial drawn during rotations and where its labels sit along the axes.
inline constexpr float kDialRadius = 3.0f;
inline constexpr float kDialLabelDistance = 3.1f;
inline constexpr int kDialSegments = 24;

// The frame of a shape a move changes, as it was when the drag started.
struct savedPlacement {
    shape* s;
    frame f;
    std::int32_t counter;
};

struct objectCommandState {
    objectCommandState();
    ~objectCommandState();
    objectCommandState(const objectCommandState&) = delete;
    objectCommandState& operator=(const objectCommandState&) = delete;

    // The shape the MOVE commands act on; null: the next MOVE command asks for it.
    shape* moveObject = nullptr;
    int moveMode = kMoveXY;
    bool rotating = false;
    // The user frame of the perspective display while the MOVE panel is open.
    shape* userFrame = nullptr;
    bool userFrameWasVisible = false;
    // The move plane: the user frame's origin and the two axes moveMode chooses.
    point3 moveOrigin{};
    vector3 moveAxis1{}, moveAxis2{};
    // The pen of the rotation drag: dotted, width 1, in the view's foreground colour; held
    // while a rotation drag runs.
    penSpec dottedPen;
    bool dottedPenHeld = false;
    // A circle of radius 3 over [0, 6.283185] with 24 segments and its body, drawn during
    // rotations in the plane of the rotation.
    std::unique_ptr<circle> dial;
    // The display the dial is drawn in while a rotation drag runs; null otherwise.
    display* dialDisplay = nullptr;
    // The view area whose overlay draws the dial.
    viewArea* dialArea = nullptr;
    // The shapes chosen by the colour and affix commands.
    shape* colourTarget = nullptr;
    shape* affixFirst = nullptr;
    shape* affixSecond = nullptr;
    // The placements of the shapes a MOVE drag changes, to go back to.
    std::vector<savedPlacement> saved;
};

// s when it is still a shape of w's world (the root counts), else null.
shape* Alive(const world& w, shape* s);

}  // namespace tarn
