// The commands that act on the views and the renderer, bound to the command tree: the command
// bar's "VwAll", "VwObj" and "Point", the "S" control, "Coord Ax" of UTILS, the RENDER panel and
// the picking tests of TESTS; and the seams the shell leaves to the renderer and the shapes
// (colour picking of a shape under the mouse, the polyline maker of point sequences).
//
// Everything here is toolkit-free: views are reached through their window ports, so the
// commands run the same under the FLTK window and in headless tests.
#pragma once

#include "display/view_area.h"
#include "shell/menu_panel.h"

namespace tarn {

class interaction;

inline constexpr int kViewObjectStatus = 451;   // "Pick object to make center of view"
inline constexpr int kPointViewStatus = 452;    // "Pick point to turn camera to"
inline constexpr int kPickShapeStatus = 460;    // "Use mouse to pick shape"
inline constexpr int kPickSurfaceStatus = 461;  // "Use mouse to pick surface"

// Start-up of the layers below the window for area: the blocks' bounding shapes, and a light
// for each view that has none.
void PrepareRendering(viewArea& area);

// The shape pick of the object choosers (colour picking in the clicked view, its context made
// current for the pick and the active view's made current again after it) and the maker of
// piecewise-linear curves from picked points, given to the mouse modes modes. area must outlive
// their use.
void InstallViewSeams(viewArea& area, interaction& modes);
// Removes both seams from modes.
void RemoveViewSeams(interaction& modes);

// Binds the view, render and test commands to act on area, picking on the mouse modes modes;
// both must outlive the tree's use of them.
void BindViewCommands(commandTree& tree, viewArea& area, interaction& modes);

// --- the commands ---
// "VwAll": the active view's camera fitted to the whole world.
void ViewAllCommand(viewArea& area);
// "VwObj": an object chosen by list, name or pick becomes the centre of the active view.
void ViewObjectCommand(interaction& modes, viewArea& area);
// "Point": the camera of the active view turns to a picked pixel.
void PointViewCommand(interaction& modes, viewArea& area);
// "Coord Ax": the active view's coordinate axes shown or hidden.
void CoordAxesCommand(viewArea& area);
// "Pick Shp" / "Pick Srf": a picked pixel, then what is drawn there is told.
void PickShapeCommand(interaction& modes, viewArea& area);
void PickSurfaceCommand(interaction& modes, viewArea& area);

}  // namespace tarn
