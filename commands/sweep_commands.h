// Extrude and Revolve: surfaces swept from a curve of the world. A polygonal curve sweeps
// itself (a discrete tabulated cylinder or surface of revolution); a parametric curve is swept
// by the makers the parametric surfaces install, and without them the command says the item
// is not implemented yet.
#pragma once

#include <functional>
#include <memory>

#include "geometry/vector3.h"

namespace tarn {

class commandTree;
class shape;
class viewArea;

// Makers of the parametric sweeps of a parametric curve (Kind 3): the tabulated cylinder along
// d, and the surface of revolution about the line through a and b from angle a0 to a1
// (radians). Either may give null, which the commands report as the curve's own sweep would.
struct parametricSweeps {
    std::function<std::unique_ptr<shape>(const shape& curve, const vector3& d)> tabCyl;
    std::function<std::unique_ptr<shape>(const shape& curve, const point3& a, const point3& b,
                                         float a0, float a1)>
        revolved;
};

// Binds Extrude and Revolve; they act on area, which must outlive the tree's use of them.
void BindSweepCommands(commandTree& tree, viewArea& area, parametricSweeps parametric = {});

// --- the commands ---
void ExtrudeCurve(viewArea& area, const parametricSweeps& parametric);
void RevolveCurve(viewArea& area, const parametricSweeps& parametric);

// The axis question "Enter axis (x,y,z,p):  ": X, Y and Z are the axes through the origin, P
// asks two points. False when the question or a point is cancelled.
bool AskAxis(point3& a, point3& b);

}  // namespace tarn
