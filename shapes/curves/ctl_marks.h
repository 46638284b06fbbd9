// Crosses at the control points of a spline curve, drawn over a view through its 2-D device.
// The views mark the control points of every visible spline curve that shows them (its showCtl
// set, by "Tgl Ctrl" or while "Mov Ctrl" runs) in the overlay of each drawing.
#pragma once

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"
#include "shapes/gdi_device.h"

namespace tarn {

class world;

// A cross of strokes 3 pixels each way, in the views' foreground colour (white), at each of the
// n points (local to f) that d maps onto its screen.
void MarkControlPoints(gdiDevice& device, const display& d, int n, const point3* points,
                       const frame& f);

// The control points of the visible spline curves of w that show them, marked over d.
void MarkShownControlPoints(const world& w, gdiDevice& device, display& d);

}  // namespace tarn
