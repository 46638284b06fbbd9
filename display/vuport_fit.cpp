// Fitting a view's camera to shapes, and the services the shapes ask of the views.
#include "display/view_area.h"
#include "display/vuport.h"
#include "shapes/discrete/quadric.h"
#include "shapes/shape.h"
#include "shapes/shape_node.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

bool tarnVuport::FitCameraToShape(shape& s) {
    camera fitted = cam;
    const bool moved = s.nodeP ? s.FitTreeView(fitted) : s.FitView(fitted);
    if (!moved) return false;
    cam = fitted;
    ApplyViewCamera();
    return true;
}

void tarnVuport::ViewPickedObject(shape* picked) {
    if (!picked) {
        SetStatusMessage("No object was selected");
        return;
    }
    if (picked->nodeP) SetStatusMessage("Object selected:  " + picked->nodeP->name);
    FitCameraToShape(*picked);
}

void ConnectShapesToViews(viewArea& area) {
    SetRefreshViewsHook([&area] { area.Refresh(); });
    SetActiveCameraHook([&area](camera& c) {
        c = area.ActiveView().cam;
        return true;
    });
    SetResRemakeService([&area](shape& s) { area.world.RemakeInViews(s); });
}

void DisconnectShapesFromViews() {
    SetRefreshViewsHook(nullptr);
    SetActiveCameraHook(nullptr);
    SetResRemakeService(nullptr);
}

}  // namespace tarn
