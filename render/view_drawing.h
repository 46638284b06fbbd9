// Drawing one view: the scene pass (projection, lighting, decorations and the world's visible
// shapes), then the overlay pass of 2-D drawings (labels) over it. The caller has made the
// view's context current and swaps the buffers afterwards.
//
// Each pass sets every piece of GL state its drawings rely on at its start, so no drawing
// inherits what the previous pass or shape left behind.
#pragma once

#include <functional>

#include "display/gdi_device.h"
#include "display/view_area.h"
#include "display/vuport.h"
#include "shapes/world.h"

namespace tarn {

class renderContext;

// Scene pass state of d: depth test (on with depthBuffer, cleared either way), clear colour
// black, projection, model-view identity, lighting, line stipple on, texturing off.
void BeginScenePass(display& d, bool depthBuffer);
// Every visible shape of the world's list in order, and after each the path of its motion when
// that path is visible.
void DrawWorld(world& w, renderContext& context);
// ShowGdi of every visible label set of the world, the crosses of the control points that
// visible spline curves show, then the commands' overlay drawing.
void DrawOverlays(world& w, gdiDevice& device, display& d);
// A drawing a command adds to the overlay pass of every view while it runs (the rotation
// dial); null removes it.
using overlayDrawing2d = std::function<void(gdiDevice& device, display& d)>;
void SetCommandOverlay(overlayDrawing2d drawing);

// The whole view: scene pass, flush, a GL error check ("OpenGL Swap Error:  " and the error
// text), then the overlays. An overlay that is a glOverlayDevice gets its pixel pass set up.
void DrawView(tarnVuport& view, world& w, gdiDevice& overlay);
// The same with the renderer's own GL overlay device.
void DrawView(tarnVuport& view, world& w);

// Start-up of the drawing layer: the GL projection port.
void InstallRenderer();
// Makes area's views draw with DrawView (their Redraw makes the view's context current
// through its window port first).
void InstallViewDrawing(viewArea& area);

}  // namespace tarn
