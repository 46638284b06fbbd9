// Drawing one view: the scene pass (projection, lighting, decorations and the world's visible
// shapes), then the overlay pass of 2-D drawings (labels) over it. The caller has made the
// view's context current and swaps the buffers afterwards.
//
// Each pass sets every piece of GL state its drawings rely on at its start, so no drawing
// inherits what the previous pass or shape left behind.
#pragma once

#include <functional>

#include "display/view_area.h"
#include "display/vuport.h"
#include "shapes/gdi_device.h"
#include "shapes/world.h"

namespace tarn {

class renderContext;

// Scene pass state of d: depth test (on with depthBuffer, cleared either way), clear colour
// black, projection (through the port of d's renderer), model-view identity, lighting, line
// stipple on, texturing off.
void BeginScenePass(display& d, bool depthBuffer);
// Every visible shape of the world's list in order, and after each the path of its motion when
// that path is visible.
void DrawWorld(world& w, renderContext& context);
// ShowGdi of every visible label set of the world, the crosses of the control points that
// visible spline curves show, then the running command's overlay drawing (the area's
// commandOverlay; empty: none).
void DrawOverlays(world& w, gdiDevice& device, display& d, const overlayDrawing2d& command);

// The whole view: scene pass, flush, a GL error check ("OpenGL Swap Error:  " and the error
// text), then the overlays. An overlay that is a glOverlayDevice gets its pixel pass set up.
// The view's context is current; its renderer (render/context_renderer.h) draws.
void DrawView(tarnVuport& view, world& w, gdiDevice& overlay, const overlayDrawing2d& command);
// The same with the GL overlay device of the view's renderer.
void DrawView(tarnVuport& view, world& w, const overlayDrawing2d& command);

// Makes area's views draw with DrawView (their Redraw makes the view's context current
// through its window port first).
void InstallViewDrawing(viewArea& area);

}  // namespace tarn
