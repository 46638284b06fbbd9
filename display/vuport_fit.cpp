// Fitting a view's camera to shapes, and the services the shapes ask of the views.
#include <algorithm>

#include "display/view_area.h"
#include "display/vuport.h"
#include "shapes/shape.h"
#include "shapes/shape_node.h"
#include "shapes/view_box.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Room left around a box fitted into the x-y window: 5 % of the window on each side.
constexpr float kWindowMargin = 1.1f;
// Below this width a box is a point or a line along z: the window keeps its width.
constexpr float kSmallestWindow = 1e-4f;

// The x-y window that shows the whole box of the view box: its x and y extent in the world,
// centred, the x range widened when the y extent needs more at the window's aspect (the window
// takes its y extent from its x range).
void FitWindowToViewBox(display& d, const viewBox& box) {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int corner = 0; corner < 8; ++corner) {
        point3 p;
        for (int k = 0; k < 3; ++k) {
            const float along = (corner >> k & 1) ? box.maximum[k] : box.minimum[k];
            p = Add(p, Scale(along, box.axes[k]));
        }
        x0 = corner == 0 ? p.x : std::min(x0, p.x);
        x1 = corner == 0 ? p.x : std::max(x1, p.x);
        y0 = corner == 0 ? p.y : std::min(y0, p.y);
        y1 = corner == 0 ? p.y : std::max(y1, p.y);
    }
    float width = kWindowMargin * std::max(x1 - x0, (y1 - y0) / d.aspect);
    if (!(width >= kSmallestWindow)) {
        float wx0 = 0, wy0 = 0, wx1 = 0, wy1 = 0;
        d.GetWindow(wx0, wy0, wx1, wy1);
        width = wx1 - wx0;
    }
    const float cx = 0.5f * (x0 + x1), cy = 0.5f * (y0 + y1);
    d.SetWindow(cx - 0.5f * width, cy, cx + 0.5f * width, cy);
}

}  // namespace

// The perspective view moves its camera back until the whole box is seen at the view's
// aspect; the x-y view keeps its camera and sets its window instead.
bool tarnVuport::FitCameraToShape(shape& s) {
    display& d = Display();
    camera fitted = cam;
    viewBox box;
    const bool moved =
        s.nodeP ? s.FitTreeView(box, fitted, d.aspect) : s.FitView(box, fitted, d.aspect);
    if (!moved) return false;
    if (d.IsOrthographic())
        FitWindowToViewBox(d, box);
    else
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
    viewHooks& views = area.world.Views();
    views.SetRefresh([&area] { area.Refresh(); });
    views.SetActiveCamera([&area](camera& c) {
        c = area.ActiveView().cam;
        return true;
    });
}

void DisconnectShapesFromViews(viewArea& area) {
    viewHooks& views = area.world.Views();
    views.SetRefresh(nullptr);
    views.SetActiveCamera(nullptr);
}

}  // namespace tarn
