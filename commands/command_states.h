// What the modelling commands of one session keep between their steps and between runs: the
// editing state of the polygon and spline panels, the object commands' record (with the
// placements a MOVE drag may put back), the loop of "Move Pts" and "Mov Ctrl", and the mouse
// modes they pick and drag on.
//
// The session owns one and hands it to the Bind...Commands functions and the panels' actions,
// whose commands capture it; two sessions each have their own, and neither sees the other's.
#pragma once

#include "commands/edit_state.h"
#include "commands/object_state.h"
#include "commands/point_drag.h"

namespace tarn {

class interaction;

struct commandStates {
    // modes must outlive the record.
    explicit commandStates(interaction& m) : modes(m) {}
    commandStates(const commandStates&) = delete;
    commandStates& operator=(const commandStates&) = delete;

    interaction& modes;
    editState edit;
    objectCommandState objects;
    pointDragLoop pointLoop;
};

}  // namespace tarn
