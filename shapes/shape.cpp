// The base behaviours of the shape interface: copying, placement with the renormalisation
// rule, bodies, view fitting and vertex picking.
#include "shapes/shape.h"

#include "shapes/display.h"
#include "shapes/pick_record.h"
#include "shapes/view_box.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Updates a frame takes between two renormalisations.
constexpr std::int32_t kRenormalizeAfter = 10;

}  // namespace

shape::shape(const shape& source)
    : frameOf(source.frameOf),
      renormalizeCount(source.renormalizeCount),
      visible(source.visible),
      showShaded(source.showShaded),
      hue(source.hue),
      rstyle(source.rstyle),
      boundP(source.boundP ? source.boundP->Copy() : nullptr),
      descriptionP(source.descriptionP),
      motionP(source.motionP ? source.motionP->Copy() : nullptr) {}

shape::~shape() = default;

// --- projection ---

void shape::DpyAdd(display& d) {
    if (InWorld()) {
        Message("DpyAdd called on shape in world!");
        return;
    }
    PrepareBody();
    ProjectBody(d);
}

// --- placement ---

void shape::BeforeUpdate() {
    if (renormalizeCount > kRenormalizeAfter) {
        Renormalize(frameOf);
        renormalizeCount = 0;
    }
    ++renormalizeCount;
}

void shape::SetFrame(const frame& f) {
    frameOf = f;
    SetReproject(true);
}

void shape::Transform(const frame& m) {
    BeforeUpdate();
    frame product;
    Compose(m, frameOf, product);
    frameOf = product;
    SetReproject(true);
}

void shape::Translate(const vector3& v) {
    BeforeUpdate();
    TranslateWorld(frameOf, v);
    SetReproject(true);
}

// --- view fitting and bounds ---

void shape::ViewBounds(viewBox& box, const frame& cameraView) {
    StartViewBox(box, cameraView);
    AddToViewBox(box);
}

bool shape::FitView(viewBox& box, camera& cam, float aspect) {
    ViewBounds(box, cam.view);
    if (!box.added) return false;
    cam = FitViewBox(box, aspect);
    return true;
}

bool shape::FitTreeView(viewBox& box, camera& cam, float aspect) {
    StartViewBox(box, cam.view);
    ForEachInSubtree([&box](shape& s) {
        if (s.HasBody()) s.AddToViewBox(box);
    });
    if (!box.added) return false;
    cam = FitViewBox(box, aspect);
    return true;
}

// The box is laid on the view box axes at its minimum corner, so it encloses the subtree
// whatever the camera's orientation. Without an active view, without points, or before the
// polyhedral bodies have installed the bound maker, nothing changes.
void shape::MakeBound(const viewHooks& views) {
    camera active;
    if (!views.ActiveCamera(active)) return;
    viewBox box;
    StartViewBox(box, active.view);
    ForEachInSubtree([&box](shape& s) {
        if (s.HasBody()) s.AddToViewBox(box);
    });
    if (!box.added) return;
    frame corner;
    vector3 lengths;
    ViewBoxExtent(box, corner, lengths);
    std::unique_ptr<shape> bound = views.MakeBoundShape(lengths, corner);
    if (bound && SetBound(bound.get())) bound.release();
}

// --- picking and bodies ---

// The cursor is the clicked pixel; view-port positions are turned into the same screen
// pixels (y downwards) before comparing.
void shape::PickVertex(display& d, pickRecord& pick, int n, const point3* points) {
    for (int i = 0; i < n; ++i) {
        const point3 w = ApplyToPoint(frameOf, points[i]);
        float u = 0, v = 0;
        if (!d.WorldToVuport(w.x, w.y, w.z, u, v)) continue;
        const float dx = u * static_cast<float>(d.width) - static_cast<float>(pick.pixelX);
        const float dy = static_cast<float>(d.height) - v * static_cast<float>(d.height) -
                         static_cast<float>(pick.pixelY);
        const float dist2 = dx * dx + dy * dy;
        if (dist2 < pick.vertexDist2) {
            pick.shapeP = this;
            pick.kind = Kind();
            pick.worldPoint = w;
            pick.index = i;
            pick.vertexDist2 = dist2;
        }
    }
}

bool shape::RemakeBody() {
    if (!HasBody()) return false;
    FreeBody();
    MakeBody();
    if (InWorld()) PrepareBody();
    return true;
}

// --- sweeps ---

bool shape::GenRevolveFrame(const point3& a, const point3& b, frame& out) const {
    (void)a, (void)b, (void)out;
    return false;
}

std::unique_ptr<shape> shape::TabCylShapeP(float x, float y, float z, bool base, bool top) const {
    (void)x, (void)y, (void)z, (void)base, (void)top;
    return nullptr;
}

std::unique_ptr<shape> shape::RevolvedShapeP(float a0, float a1) const {
    (void)a0, (void)a1;
    return nullptr;
}

std::unique_ptr<shape> shape::GenRevolvedShapeP(const point3& a, const point3& b, float a0,
                                                float a1) const {
    (void)a, (void)b, (void)a0, (void)a1;
    return nullptr;
}

}  // namespace tarn
