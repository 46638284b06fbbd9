#include "shapes/discrete/dcurve.h"

#include <ostream>
#include <string>

#include "shapes/gdi_device.h"
#include "shapes/image_io.h"
#include "shapes/pick_record.h"
#include "shapes/render_context.h"
#include "shapes/view_box.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

dcurve::dcurve(std::vector<point3> points) : bodyP(std::make_unique<pointBody>()) {
    bodyP->points = std::move(points);
    // Works on the stored points, because closing snaps the last one onto the first in place.
    closed = ClosePolyline(bodyP->NumPoints(), bodyP->points.data());
}

dcurve::dcurve(std::vector<point3> points, bool isClosed)
    : bodyP(std::make_unique<pointBody>()), closed(isClosed) {
    bodyP->points = std::move(points);
}

// The body is duplicated, so either curve can change or free its own. storedBody_ is not carried
// over, as it matters only while a record is read.
dcurve::dcurve(const dcurve& source)
    : lineShape(source),
      bodyP(source.bodyP ? std::make_unique<pointBody>(*source.bodyP) : nullptr),
      closed(source.closed) {}

// --- drawing ---

void dcurve::DrawGdi(gdiDevice& device, display& d) {
    if (visible) ShowGdi(device, d);
}

void dcurve::ShowGdi(gdiDevice& device, display& d) {
    if (!bodyP || bodyP->points.empty()) return;
    SelectLinePen(device, lnStyle, lnWidth, hue);
    frame m;
    d.ComposeWclipTr(frameOf, m);
    // The range ends at the last index, which the test for an empty body above keeps from being
    // -1.
    DrawClippedPolyline(device, d, m, bodyP->points, 0, bodyP->NumPoints() - 1);
}

void dcurve::Draw(renderContext& context) {
    int n = 0;
    const point3* points = nullptr;
    if (!GetPolyline(n, points) || !ShownNow(context, showShaded)) return;
    context.PushFrame(frameOf);
    BeginUnlit(context);
    SetLineAttributes(context, hue, lnWidth, lnStyle);
    // The last point of a closed curve repeats the first, so the loop leaves it out: a square
    // stored as 5 points is drawn with 4. A lone point is kept, since dropping it would leave a
    // count of 0.
    if (closed)
        context.DrawArrays(primitive::kLineLoop, points, 0, n > 1 ? n - 1 : n);
    else
        context.DrawArrays(primitive::kLineStrip, points, 0, n);
    EndUnlit(context);
    context.PopFrame();
}

void dcurve::DrawForPick(renderContext& context, int number) {
    int n = 0;
    const point3* points = nullptr;
    // Unlike Draw, this does not ask ShownNow; whether the curve belongs in the pick image is up
    // to the caller.
    if (!GetPolyline(n, points)) return;
    context.PushFrame(frameOf);
    context.SetPickColour(number);
    context.SetLineWidth(2);
    if (closed)
        context.DrawArrays(primitive::kLineLoop, points, 0, n > 1 ? n - 1 : n);
    else
        context.DrawArrays(primitive::kLineStrip, points, 0, n);
    context.PopFrame();
}

// --- view fitting, picking and containment ---

void dcurve::AddToViewBox(viewBox& box) {
    if (bodyP) AddPointsToViewBox(box, bodyP->NumPoints(), bodyP->points.data(), frameOf);
}

void dcurve::Pick(display& d, pickRecord& pick) {
    if (!IsPickable() || !bodyP) return;
    if (pick.mode == kPickVertex)
        PickVertex(d, pick, bodyP->NumPoints(), bodyP->points.data());
    else if (pick.mode == kPickSegment || (pick.mode == kPickSurfaceOrSegment && !pick.surfaceHit))
        PickSegment(d, pick);
}

void dcurve::PickSegment(display& d, pickRecord& pick) {
    if (!bodyP) return;
    segmentPicker picker(*this, d, pick, bodyP->points);
    for (int i = 1; i < bodyP->NumPoints(); ++i) picker.Test(i - 1, i, 0, i - 1);
    if (!picker.recorded) return;
    for (int i = 0; i < bodyP->NumPoints(); ++i) picker.PickNearestPoint(i);
}

bool dcurve::Contains(float x, float y) const {
    if (!closed || !bodyP) return false;
    return InsidePolygon2d(x, y, bodyP->NumPoints(), bodyP->points.data());
}

bool dcurve::GetPolyline(int& n, const point3*& points) const {
    if (!bodyP) return false;
    n = bodyP->NumPoints();
    // Points into the body, so it goes stale once the points are resized or the body is replaced.
    // An empty body still returns true, with n = 0.
    points = bodyP->points.data();
    return true;
}

// --- curve operations ---

float dcurve::BodyLength() const {
    return bodyP ? PolylineLength(bodyP->NumPoints(), bodyP->points.data()) : 0.0f;
}

void dcurve::FirstPoint(point3& p) const {
    // Without a point to give, p keeps the caller's value.
    if (bodyP && !bodyP->points.empty()) p = bodyP->points.front();
}

void dcurve::LastPoint(point3& p) const {
    if (bodyP && !bodyP->points.empty()) p = bodyP->points.back();
}

// --- world image and listing ---

void dcurve::PrintBody(std::ostream& out) const {
    lineShape::PrintBody(out);
    out << "  bodyP:  ";
    if (bodyP)
        PrintPointBody(out, *bodyP);
    else
        out << "NULL\n";
}

bool dcurve::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    WriteLineShapeImage(out, identity);
    // Stores only whether a body exists; the points themselves are written later by Save.
    out.Link(bodyP != nullptr);
    out.Bool(closed);
    return out.Zeros(3);
}

bool dcurve::ReadRawImage(imageReader& in) {
    bool body = false, isClosed = false;
    if (!ReadLineShapeImage(in)) return false;
    in.Link(body);
    in.Bool(isClosed);
    if (!in.Skip(3)) return false;
    // Set only after the whole raw image was read, and kept for ImaBodyRestored.
    storedBody_ = body;
    closed = isClosed;
    return true;
}

// The order of base part, body image and points must match ImaBodyRestored.
bool dcurve::Save(imageWriter& out) const {
    if (!shape::Save(out)) return false;
    if (!bodyP) return out.Ok();
    WritePointBodyImage(out, *bodyP);
    return WritePoints(out, bodyP->points);
}

bool dcurve::ImaBodyRestored(imageReader& in) {
    bodyP.reset();
    if (!shape::ImaBodyRestored(in)) return false;
    if (!storedBody_) return true;
    auto body = std::make_unique<pointBody>();
    std::int32_t n = 0;
    if (!ReadPointBodyImage(in, *body, n) || !ReadPoints(in, n, body->points)) return false;
    // Attached only when complete, so a read that fails midway leaves the curve without a body.
    bodyP = std::move(body);
    return true;
}

bool dcurve::WriteCurveRecord(imageWriter& out, std::uint8_t code, const char* name) const {
    out.U8(code);
    // Virtual, so a derived kind's own fields land between the closed flag and the records that
    // Save writes.
    WriteRawImage(out, code);
    if (!out.Ok() || !Save(out)) {
        Message(std::string("Error saving ") + name + "!");
        return false;
    }
    return true;
}

bool dcurve::RestoreRecord(imageReader& in, const char* name) {
    return RestoreShapeRecord(*this, in, name, [&] { return ReadRawImage(in); });
}

}  // namespace tarn
