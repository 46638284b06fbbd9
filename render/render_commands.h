// The commands of the RENDER panel, the "S" shading control and the OpenGL diagnostics of the
// RENDER and TESTS panels, as plain functions for the command tree. The view commands act on
// the area's active view and redraw it.
#pragma once

#include <string>

#include "display/view_area.h"

namespace tarn {

// --- lighting and depth switches ---
void DepthBufferCommand(viewArea& area);  // "Dpth Buf"
void LightingCommand(viewArea& area);     // "Lighting"
void LocalViewerCommand(viewArea& area);  // "LocView"
void LightsCommand(viewArea& area);       // "Lights"
void MaterialCommand(viewArea& area);     // "Material"
void NewLightCommand(viewArea& area);     // "NewLight"
void ShadingCommand(viewArea& area);      // "S"

// --- diagnostics ---
// "The number of R,G,B,Alpha bit planes:  r,g,b,a" of the context d's view draws in, or
// "OpenGL not initialized or active!" until the host has started that context.
std::string BitPlanesText(display& d);
void BitPlanesCommand(viewArea& area);  // "Bit Plns", of the active view
// "Status": the pending GL errors (at most six messages, the first even for no error), then
// "Double buffering, Num Aux buffers:  " with "yes, "/"no, " and the count. Needs a current
// context.
void StatusCommand();
void WriteTextCommand();  // "Wrt Text"

// --- picking ("Pick Shp", "Pick Srf") ---
// The status text of the pick mode the shell enters.
void StartPickShape();
void StartPickSurface();
// The click of the pick mode at (px, py) of the active view: makes its context current,
// picks and tells what was picked.
void PickShapeClick(viewArea& area, int px, int py);
void PickSurfaceClick(viewArea& area, int px, int py);

}  // namespace tarn
