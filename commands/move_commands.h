// The MOVE panel: translating and rotating one object (with what is affixed to it and its
// subtree) in a plane of the user frame by dragging in the active view.
//
// Opening the panel shows the user frame of the perspective display; a translation drags from
// the frame's origin to a click, which moves the object by the vector in the move plane from
// the origin to the clicked point; a rotation shows a dial in the move plane and turns the
// object about the plane's normal through the origin so that the plane's first axis turns onto
// the clicked direction. While a drag runs the object follows the pointer in every view; a
// cancel puts it back.
#pragma once

#include "geometry/vector3.h"
#include "shell/menu_panel.h"

namespace tarn {

struct commandStates;
class display;
struct objectCommandState;
class viewArea;

// Binds the MOVE panel's commands and installs its enter and leave actions (EnterMove,
// LeaveMove) on the panel "MAIN/Move"; they act on area and states, which must outlive the
// tree's use of them.
void BindMoveCommands(commandTree& tree, viewArea& area, commandStates& states);

// The opening check of the panel: false, after its message, with no shape in the world, in an
// orthographic view or without a user frame. Shows the user frame and takes the current
// object as the object to move (none when the world is current).
bool EnterMove(objectCommandState& st, viewArea& area);
// Hides the user frame again when it was hidden before EnterMove.
void LeaveMove(objectCommandState& st, viewArea& area);

// "XY Tr", "XZ Tr", "YZ Tr" (mode 1, 2, 3) and "XY Rot", "XZ Rot", "YZ Rot".
void StartTranslation(commandStates& states, viewArea& area, int mode);
void StartRotation(commandStates& states, viewArea& area, int mode);
// "New Obj": the "OBJECTS" list; the chosen shape becomes the object to move.
void NewMoveObjectCommand(objectCommandState& st, viewArea& area);

// The move plane for the active view: false after "Move Frame not in view!" when its origin
// or an axis end does not map into the view, or after SetPlane's refusal.
bool SetUpMovePlane(commandStates& states, viewArea& area);
// The coefficients (s, t) of the point of st's move plane seen at view-plane point p of d
// (camera coordinates): the point is origin + s·axis1 + t·axis2.
void ComputeCoeffs(const objectCommandState& st, const display& d, const point3& p, float& s,
                   float& t);

}  // namespace tarn
