#include "shapes/discrete/dpoints.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/pick_record.h"
#include "shapes/render_context.h"
#include "shapes/view_box.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

dpoints::dpoints(std::vector<point3> points) : bodyP(std::make_unique<pointBody>()) {
    bodyP->points = std::move(points);
}

// Copies the points as well, so the two sets share no body.
dpoints::dpoints(const dpoints& source)
    : shape(source), bodyP(source.bodyP ? std::make_unique<pointBody>(*source.bodyP) : nullptr) {}

std::unique_ptr<shape> dpoints::Copy() const { return std::unique_ptr<shape>(new dpoints(*this)); }

// --- drawing ---

void dpoints::DrawGdi(gdiDevice& device, display& d) {
    // Cleared before the visibility test, so a hidden set loses the mark too; calling ShowGdi
    // directly leaves it alone.
    if (bodyP) bodyP->wasMoved = false;
    if (visible) ShowGdi(device, d);
}

void dpoints::ShowGdi(gdiDevice& device, display& d) {
    if (bodyP) DrawPointsGdi(device, d, frameOf, *bodyP, hue);
}

// The pointer is borrowed from the body and must not be used after the points are resized or the
// body is replaced.
const point3* dpoints::GetVertexArray() const { return bodyP ? bodyP->points.data() : nullptr; }

void dpoints::Draw(renderContext& context) {
    if (!bodyP || !ShownNow(context, showShaded)) return;
    context.PushFrame(frameOf);
    BeginUnlit(context);
    context.SetColour(hue);
    context.DrawArrays(primitive::kPoints, bodyP->points.data(), 0, bodyP->NumPoints());
    EndUnlit(context);
    context.PopFrame();
}

void dpoints::DrawForPick(renderContext& context, int number) {
    if (!bodyP) return;
    context.PushFrame(frameOf);
    context.SetPickColour(number);
    context.SetPointSize(2);
    context.DrawArrays(primitive::kPoints, bodyP->points.data(), 0, bodyP->NumPoints());
    context.PopFrame();
}

// --- view fitting and picking ---

void dpoints::AddToViewBox(viewBox& box) {
    if (bodyP) AddPointsToViewBox(box, bodyP->NumPoints(), bodyP->points.data(), frameOf);
}

void PickPointSet(shape& s, display& d, pickRecord& pick, const pointBody* body) {
    if (!s.IsPickable() || !body) return;
    if (pick.mode == kPickVertex || (pick.mode == kPickSurfaceOrSegment && !pick.surfaceHit))
        s.PickVertex(d, pick, body->NumPoints(), body->points.data());
}

void dpoints::Pick(display& d, pickRecord& pick) { PickPointSet(*this, d, pick, bodyP.get()); }

// --- listing and world images ---

void dpoints::Print(std::ostream& out) const {
    out << "Shape type:  dpoints\n";
    PrintBody(out);
    out << "  bodyP :  ";
    if (bodyP)
        PrintPointBody(out, *bodyP);
    else
        out << "NULL\n";
    out << "\n";
}

bool dpoints::Save(imageWriter& out) const {
    if (!shape::Save(out)) return false;
    // A set without a body ends here, which agrees with the false flag that WriteIma has written.
    if (!bodyP) return out.Ok();
    WritePointBodyImage(out, *bodyP);
    return WritePoints(out, bodyP->points);
}

bool dpoints::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::dpoints);
    out.U8(code);
    WriteShapeImage(out, code);
    out.Link(bodyP != nullptr);
    if (!out.Ok() || !Save(out)) {
        Message("Error saving dpoints!");
        return false;
    }
    return true;
}

bool dpoints::ImaBodyRestored(imageReader& in) {
    // Dropped first, so a failed read or a record without a body cannot leave old points behind.
    bodyP.reset();
    if (!shape::ImaBodyRestored(in)) return false;
    if (!storedBody_) return true;
    auto body = std::make_unique<pointBody>();
    std::int32_t n = 0;
    if (!ReadPointBodyImage(in, *body, n) || !ReadPoints(in, n, body->points)) return false;
    // Handed over only after both the body image and its points were read.
    bodyP = std::move(body);
    return true;
}

std::unique_ptr<shape> ReadDpointsRecord(imageReader& in) {
    std::unique_ptr<dpoints> restored(new dpoints());
    const auto readRaw = [&] {
        // The flag is read straight into storedBody_, where ImaBodyRestored looks for it
        // afterwards.
        return restored->ReadShapeImage(in) && in.Link(restored->storedBody_);
    };
    if (!RestoreShapeRecord(*restored, in, "dpoints", readRaw)) return nullptr;
    return restored;
}

}  // namespace tarn
