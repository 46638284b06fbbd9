// Extrude and Revolve: surfaces swept from a curve of the world by the curve's own sweep
// operations: a polygonal curve makes a discrete tabulated cylinder or surface of revolution,
// a parametric curve a parametric one.
#pragma once

#include "geometry/vector3.h"

namespace tarn {

class commandTree;
class viewArea;

// Binds Extrude and Revolve; they act on area, which must outlive the tree's use of them.
void BindSweepCommands(commandTree& tree, viewArea& area);

// --- the commands ---
void ExtrudeCurve(viewArea& area);
void RevolveCurve(viewArea& area);

// The axis question "Enter axis (x,y,z,p):  ": X, Y and Z are the axes through the origin, P
// asks two points. False when the question or a point is cancelled.
bool AskAxis(point3& a, point3& b);

}  // namespace tarn
