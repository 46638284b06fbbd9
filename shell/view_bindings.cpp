#include "shell/view_bindings.h"

#include <memory>
#include <vector>

#include "render/colour_pick.h"
#include "render/lights.h"
#include "render/render_commands.h"
#include "render/textures.h"
#include "render/view_drawing.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/pwl_curve.h"
#include "shell/choosers.h"
#include "shell/command_ids.h"
#include "shell/mouse_mode.h"
#include "shell/point_entry.h"

namespace tarn {

namespace {

// The shape drawn at (px, py) of view: the pick pass needs that view's context, and the
// active view's context is made current again for the drawing that follows.
shape* PickInView(viewArea& area, int view, int px, int py) {
    tarnVuport& v = area.View(view);
    // Without this view's context there is nothing to pick in, so the result is the same as for an
    // empty spot.
    if (!v.Window().MakeCurrent()) return nullptr;
    shape* picked = PickShape(v.Display(), area.world, px, py);
    // When the clicked view is the active one its context is already current. With view 0 active
    // and a click in view 1, context 1 serves the pick and context 0 is current again on return.
    if (view != area.ActiveIndex()) area.ActiveView().Window().MakeCurrent();
    return picked;
}

// Returns the curve as a plain shape, so callers of the maker need not know pwlCurve.
std::unique_ptr<shape> MakePolyline(const std::vector<point3>& points) {
    return std::make_unique<pwlCurve>(points);
}

// The status query reads the GL error state, which belongs to the current context.
void GlStatusCommand(viewArea& area) {
    // If the context cannot be made current the query is skipped, since it would report on some
    // other context.
    if (!area.ActiveView().Window().MakeCurrent()) return;
    StatusCommand();
}

void BindRenderCommands(commandTree& tree, viewArea& area) {
    tree.BindCommand(commandId::depthBuffer, [&area] { DepthBufferCommand(area); });
    tree.BindCommand(commandId::lighting, [&area] { LightingCommand(area); });
    tree.BindCommand(commandId::localViewer, [&area] { LocalViewerCommand(area); });
    tree.BindCommand(commandId::lights, [&area] { LightsCommand(area); });
    tree.BindCommand(commandId::newLight, [&area] { NewLightCommand(area); });
    tree.BindCommand(commandId::material, [&area] { MaterialCommand(area); });
    tree.BindCommand(commandId::bitPlanes, [&area] { BitPlanesCommand(area); });
    tree.BindCommand(commandId::glStatus, [&area] { GlStatusCommand(area); });
}

}  // namespace

void PrepareRendering(viewArea& area) {
    InstallBlockBoundMaker(area.world.Views());
    for (int i = 0; i < 2; ++i) {
        display& d = area.View(i).Display();
        if (!d.lightP) d.lightP = DefaultLight();
    }
}

void InstallViewSeams(viewArea& area, interaction& modes) {
    modes.SetPickShape(
        [&area](int view, int px, int py) { return PickInView(area, view, px, py); });
    modes.SetPolylineMaker(MakePolyline);
}

void RemoveViewSeams(interaction& modes) {
    modes.SetPickShape(nullptr);
    modes.SetPolylineMaker(nullptr);
}

void ViewAllCommand(viewArea& area) { area.ActiveView().FitCameraToShape(area.world.Root()); }

void ViewObjectCommand(interaction& modes, viewArea& area) {
    ChooseObject(modes, "Object name: ", kViewObjectStatus,
                 [&area](shape* picked) { area.ActiveView().ViewPickedObject(picked); });
}

void PointViewCommand(interaction& modes, viewArea& area) {
    PickPoint(modes, area.world.pick, kPointViewStatus, [&area] {
        int px = 0, py = 0;
        if (!PickedPixel(area.world.pick, px, py)) return;
        tarnVuport& view = area.ActiveView();
        view.Display().Pointing(px, py);
        view.ApplyViewCamera();
    });
}

void CoordAxesCommand(viewArea& area) { area.ActiveView().Display().ToggleAxes(); }

void PickShapeCommand(interaction& modes, viewArea& area) {
    StartPickShape();
    PickPoint(modes, area.world.pick, kPickShapeStatus, [&area] {
        int px = 0, py = 0;
        if (PickedPixel(area.world.pick, px, py)) PickShapeClick(area, px, py);
    });
}

void PickSurfaceCommand(interaction& modes, viewArea& area) {
    StartPickSurface();
    PickPoint(modes, area.world.pick, kPickSurfaceStatus, [&area] {
        int px = 0, py = 0;
        if (PickedPixel(area.world.pick, px, py)) PickSurfaceClick(area, px, py);
    });
}

void BindViewCommands(commandTree& tree, viewArea& area, interaction& modes) {
    tree.BindCommand(commandId::viewAll, [&area] { ViewAllCommand(area); });
    tree.BindCommand(commandId::viewObject, [&modes, &area] { ViewObjectCommand(modes, area); });
    tree.BindCommand(commandId::pointView, [&modes, &area] { PointViewCommand(modes, area); });
    tree.BindCommand(commandId::shading, [&area] { ShadingCommand(area); });
    tree.BindCommand(commandId::coordAxes, [&area] { CoordAxesCommand(area); });
    BindRenderCommands(tree, area);
    tree.BindCommand(commandId::pickShape, [&modes, &area] { PickShapeCommand(modes, area); });
    tree.BindCommand(commandId::pickSurface, [&modes, &area] { PickSurfaceCommand(modes, area); });
    tree.BindCommand(commandId::writeText, [] { WriteTextCommand(); });
}

}  // namespace tarn
