// Crosses at the control points of a spline curve, drawn over a view through its 2-D device.
#pragma once

#include "display/display.h"
#include "display/gdi_device.h"
#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

// A cross of strokes 3 pixels each way, in the views' foreground colour (white), at each of the
// n points (local to f) that d maps onto its screen.
void MarkControlPoints(gdiDevice& device, const display& d, int n, const point3* points,
                       const frame& f);

}  // namespace tarn
