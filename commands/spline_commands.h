// The commands of the SPLINES panel: cubic B-splines through points picked in the x-y view
// (open, periodic, closed), selecting one, its resolution, dragging its control points, and
// showing them. The panel's entry and exit keep the editing state (edit_state.h).
#pragma once

namespace tarn {

class commandTree;
struct commandStates;
class viewArea;

// Binds Open, Periodic, Closed, Select, Edit Res, Mov Ctrl and Tgl Ctrl; they act on area and
// states, which must outlive the tree's use of them.
void BindSplineCommands(commandTree& tree, viewArea& area, commandStates& states);

// --- the commands ---
// kind: kOpenSpline (at most 37 points), kPeriodicSpline or kClosedSpline (first point repeated
// at the end). The new spline becomes current, highlighted.
void CreateSpline(commandStates& states, viewArea& area, int kind);
// The "SHAPES" list of the polynomial B-splines; a cubic in the x-y plane becomes current.
void SelectSpline(commandStates& states, viewArea& area);
void EditSplineRes(commandStates& states, viewArea& area);
// Drags the current spline's control points, shown as crosses while it runs.
void MoveControlPoints(commandStates& states, viewArea& area);
void ToggleControlPoints(commandStates& states, viewArea& area);

}  // namespace tarn
