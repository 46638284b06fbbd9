#include "robots/robot_base.h"

#include "shapes/pick_record.h"

namespace tarn {

bool robotBase::Owns(const shape* s) const {
    if (s == this) return true;
    for (shape* link : Links()) {
        if (link == s) return true;
        // A limb of a robot is a robotBase too, so the search descends until it reaches the
        // blocks.
        if (auto* inner = dynamic_cast<robotBase*>(link); inner && inner->Owns(s)) return true;
    }
    return false;
}

// --- attributes ---

void robotBase::SetReproject(bool on) {
    // Turning the flag off leaves moved alone, so a pending update of the link frames is not lost.
    if (on) moved = true;
    for (shape* link : Links()) link->SetReproject(on);
}

void robotBase::SetVisible(bool on) {
    renderShape::SetVisible(on);
    for (shape* link : Links()) link->SetVisible(on);
}

void robotBase::SetHue(colour c) {
    renderShape::SetHue(c);
    for (shape* link : Links()) link->SetHue(c);
}

void robotBase::SetLineStyle(int style) {
    renderShape::SetLineStyle(style);
    for (shape* link : Links()) link->SetLineStyle(style);
}

void robotBase::SetLineWidth(int width) {
    renderShape::SetLineWidth(width);
    for (shape* link : Links()) link->SetLineWidth(width);
}

void robotBase::SetMaterial(const material& m) {
    for (shape* link : Links()) link->SetMaterial(m);
    renderShape::SetMaterial(m);
}

void robotBase::SetTexture(std::unique_ptr<texture> t) {
    // The links take their copies before the move below empties t; a null t clears the texture of
    // every link.
    for (shape* link : Links()) link->SetTexture(t ? t->Copy() : nullptr);
    renderShape::SetTexture(std::move(t));
}

// --- bodies ---

bool robotBase::HasBody() const {
    // One link without a body makes the whole answer false, and MakeBody then fills in just the
    // missing ones.
    for (shape* link : Links())
        if (!link->HasBody()) return false;
    return true;
}

void robotBase::MakeBody() {
    for (shape* link : Links())
        if (!link->HasBody()) link->MakeBody();
}

void robotBase::FreeBody() {
    for (shape* link : Links()) link->FreeBody();
}

void robotBase::PrepareBody() {
    // Bodies must exist before they can be prepared.
    MakeBody();
    for (shape* link : Links()) link->PrepareBody();
}

void robotBase::ProjectBody(display& d) {
    UpdateLinks();
    for (shape* link : Links()) link->ProjectBody(d);
}

void robotBase::AddToViewBox(viewBox& box) {
    UpdateLinks();
    for (shape* link : Links()) link->AddToViewBox(box);
}

// --- projection and drawing ---

void robotBase::ReProject(display& d) {
    UpdateLinks();
    for (shape* link : Links()) link->ProjectBody(d);
}

void robotBase::DrawGdi(gdiDevice& device, display& d) {
    // The robot's own flag is tested here, before any link frame is recomputed; ShowGdi leaves
    // visibility to the links.
    if (!visible) return;
    UpdateLinks();
    for (shape* link : Links()) link->DrawGdi(device, d);
}

void robotBase::ShowGdi(gdiDevice& device, display& d) {
    UpdateLinks();
    for (shape* link : Links()) link->ShowGdi(device, d);
}

void robotBase::Draw(renderContext& context) {
    UpdateLinks();
    for (shape* link : Links()) link->Draw(context);
}

void robotBase::DrawForPick(renderContext& context, int number) {
    UpdateLinks();
    // All links draw with the same number, so a hit on any of them counts as a hit on the robot.
    for (shape* link : Links()) link->DrawForPick(context, number);
}

void robotBase::Pick(display& d, pickRecord& pick) {
    UpdateLinks();
    for (shape* link : Links()) link->Pick(d, pick);
    if (pick.shapeP != this && Owns(pick.shapeP)) {
        pick.shapeP = this;
        pick.kind = Kind();
    }
}

// --- placement ---

void robotBase::Transform(const frame& m) {
    for (shape* link : Links()) link->Transform(m);
    shape::Transform(m);
}

void robotBase::Translate(const vector3& v) {
    for (shape* link : Links()) link->Translate(v);
    shape::Translate(v);
}

}  // namespace tarn
