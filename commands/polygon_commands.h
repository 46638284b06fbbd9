// The commands that take points picked in the x-y view: the polygon and piecewise-linear curve
// of the POLYGON and PWLCURVE panels, selecting and dragging the points of the current
// polygon, and the circle and facet of the CREATE panel.
//
// Picks and drags run on the mouse modes, so each command returns once it has started picking
// and finishes in the continuation of the pick. Nothing half-made stays behind: a figure the
// world refuses is destroyed and is not current.
#pragma once

namespace tarn {

class commandTree;
struct commandStates;
class viewArea;

// Binds Circle, Facet, the POLYGON panel's Create, Select and Move Pts and the PWLCURVE
// panel's Create; they act on area and states, which must outlive the tree's use of them.
void BindPolygonCommands(commandTree& tree, viewArea& area, commandStates& states);

// --- the commands ---
// "Closed Polygon? ", then the points; the polygon becomes the current polygon.
void CreatePolygon(commandStates& states, viewArea& area);
// "Closed Pwlcurve? ", then the points; the curve is not made current.
void CreatePwlCurve(commandStates& states, viewArea& area);
// The "SHAPES" list of the polygonal curves; the chosen one becomes current, highlighted.
void SelectPolygon(commandStates& states, viewArea& area);
// Drags points of the current polygon (see point_drag.h).
void MovePolygonPoints(commandStates& states, viewArea& area);
// A circle of resolution 12 about a centre picked in the x-y view.
void CreateCircle(commandStates& states, viewArea& area);
// A facet from points picked in the x-y view, the first repeated as the last.
void CreateFacet(commandStates& states, viewArea& area);

}  // namespace tarn
