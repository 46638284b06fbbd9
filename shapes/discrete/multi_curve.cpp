#include "shapes/discrete/multi_curve.h"

#include <ostream>
#include <string>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/pick_record.h"
#include "shapes/render_context.h"
#include "shapes/view_box.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// The first entries j = begpx, begpx + 2, ... <= endpx of a multiline piece whose pair
// (j, j + 1) lies inside the index array: twice their number.
int MultilineCount(const curvePiece& piece, int numPindices) {
    // The last pair may reach one past endpx, so j + 1 needs its own test. With begpx 0, endpx 4
    // and five indices, j = 0 and 2 give 4; j = 4 has no partner and is left out.
    int count = 0;
    for (int j = piece.begpx; j <= piece.endpx && j + 1 < numPindices; j += 2) count += 2;
    return count;
}

}  // namespace

multiCurve::multiCurve(std::vector<point3> points) : bodyP(std::make_unique<multiBody>()) {
    bodyP->points = std::move(points);
    // Counted from the body, because the parameter has been moved from.
    const int n = bodyP->NumPoints();
    bodyP->pindices.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) bodyP->pindices[static_cast<std::size_t>(i)] = i;
    // Five points give the range 0..4, drawn as 0-1 and 2-3 with the fifth unpaired; no points
    // give 0..-1, which draws nothing.
    bodyP->lines.push_back({kMultilinePiece, 0, n - 1});
}

// The body is copied in depth, so the points of the two shapes can change independently.
// storedBody_ is not taken over, as it matters only while a record is being read.
multiCurve::multiCurve(const multiCurve& source)
    : lineShape(source),
      bodyP(source.bodyP ? std::make_unique<multiBody>(*source.bodyP) : nullptr) {}

std::unique_ptr<shape> multiCurve::Copy() const {
    return std::unique_ptr<shape>(new multiCurve(*this));
}

// --- 2-D drawing ---

void multiCurve::DrawGdi(gdiDevice& device, display& d) {
    if (visible) ShowGdi(device, d);
}

void multiCurve::ShowGdi(gdiDevice& device, display& d) {
    if (!bodyP) return;
    SelectLinePen(device, lnStyle, lnWidth, hue);
    frame m;
    d.ComposeWclipTr(frameOf, m);
    for (const curvePiece& piece : bodyP->lines) ShowPiece(device, d, m, piece);
}

void multiCurve::ShowPiece(gdiDevice& device, display& d, const frame& m, const curvePiece& piece) {
    const std::vector<point3>& pts = bodyP->points;
    if (piece.kind == kPolylinePiece) {
        // A range that ends before it begins is cut to its first point, which gives no segment.
        const int last = piece.endpx < piece.begpx ? piece.begpx : piece.endpx;
        DrawClippedPolyline(device, d, m, pts, piece.begpx, last);
        return;
    }
    const std::vector<std::int32_t>& ix = bodyP->pindices;
    const int count = MultilineCount(piece, static_cast<int>(ix.size()));
    // Steps of two keep the segments apart: indices 4,7,2,9 give 4-7 and 2-9, but not 7-2.
    for (int j = piece.begpx; j < piece.begpx + count; j += 2) {
        const point3& a = pts[static_cast<std::size_t>(ix[static_cast<std::size_t>(j)])];
        const point3& b = pts[static_cast<std::size_t>(ix[static_cast<std::size_t>(j) + 1])];
        d.ClipSegment(device, ApplyHomogeneous(m, a), ApplyHomogeneous(m, b));
    }
}

const point3* multiCurve::GetVertexArray() const { return bodyP ? bodyP->points.data() : nullptr; }

// --- OpenGL drawing ---

void multiCurve::Draw(renderContext& context) {
    if (!bodyP || !ShownNow(context, showShaded)) return;
    context.PushFrame(frameOf);
    BeginUnlit(context);
    SetLineAttributes(context, hue, lnWidth, lnStyle);
    for (const curvePiece& piece : bodyP->lines) DrawPiece(context, piece);
    EndUnlit(context);
    context.PopFrame();
}

// Draws the same pieces as Draw, but in the pick colour and with a fixed width instead of lnWidth.
// Neither visible nor ShownNow is asked here.
void multiCurve::DrawForPick(renderContext& context, int number) {
    if (!bodyP) return;
    context.PushFrame(frameOf);
    context.SetPickColour(number);
    context.SetLineWidth(2);
    for (const curvePiece& piece : bodyP->lines) DrawPiece(context, piece);
    context.PopFrame();
}

void multiCurve::DrawPiece(renderContext& context, const curvePiece& piece) {
    if (piece.kind == kPolylinePiece) {
        // endpx is inclusive, so 3..5 is three points and two segments.
        const int count = piece.endpx - piece.begpx + 1;
        if (count > 0)
            context.DrawArrays(primitive::kLineStrip, bodyP->points.data(), piece.begpx, count);
        return;
    }
    const int count = MultilineCount(piece, static_cast<int>(bodyP->pindices.size()));
    // Only the index pointer moves to begpx; the indices count from the first point of the whole
    // body.
    if (count > 0)
        context.DrawElements(primitive::kLines, bodyP->points.data(), count,
                             bodyP->pindices.data() + piece.begpx);
}

// --- view fitting, picking and containment ---

void multiCurve::AddToViewBox(viewBox& box) {
    if (bodyP) AddPointsToViewBox(box, bodyP->NumPoints(), bodyP->points.data(), frameOf);
}

void multiCurve::Pick(display& d, pickRecord& pick) {
    if (!IsPickable() || !bodyP) return;
    if (pick.mode == kPickVertex)
        PickVertex(d, pick, bodyP->NumPoints(), bodyP->points.data());
    else if (pick.mode == kPickSegment || (pick.mode == kPickSurfaceOrSegment && !pick.surfaceHit))
        PickSegment(d, pick);
}

void multiCurve::PickSegment(display& d, pickRecord& pick) {
    if (!bodyP) return;
    segmentPicker picker(*this, d, pick, bodyP->points);
    const std::vector<std::int32_t>& ix = bodyP->pindices;
    int picked = -1;
    for (int l = 0; l < static_cast<int>(bodyP->lines.size()); ++l) {
        const curvePiece& piece = bodyP->lines[static_cast<std::size_t>(l)];
        const bool before = picker.recorded;
        picker.recorded = false;
        for (int j = piece.begpx; j < piece.endpx; ++j) {
            if (piece.kind == kPolylinePiece)
                picker.Test(j, j + 1, l, j + 1);
            else
                picker.Test(ix[static_cast<std::size_t>(j)], ix[static_cast<std::size_t>(j) + 1], l,
                            ix[static_cast<std::size_t>(j) + 1]);
        }
        if (picker.recorded) picked = l;
        picker.recorded = before || picker.recorded;
    }
    if (picked < 0) return;
    const curvePiece& piece = bodyP->lines[static_cast<std::size_t>(picked)];
    for (int j = piece.begpx; j <= piece.endpx; ++j)
        picker.PickNearestPoint(piece.kind == kPolylinePiece ? j : ix[static_cast<std::size_t>(j)]);
}

// Uses the points as stored, without frameOf, so x and y must be in the shape's own coordinates.
bool multiCurve::PieceContains(const curvePiece& piece, float x, float y) const {
    const int count = piece.endpx - piece.begpx + 1;
    if (count < 1) return false;
    return InsidePolygon2d(x, y, count, bodyP->points.data() + piece.begpx);
}

bool multiCurve::Contains(float x, float y) const {
    if (!bodyP || bodyP->lines.empty()) return false;
    const curvePiece& outer = bodyP->lines.front();
    if (outer.kind != kPolylinePiece || !PieceContains(outer, x, y)) return false;
    for (std::size_t l = 1; l < bodyP->lines.size(); ++l) {
        const curvePiece& hole = bodyP->lines[l];
        // A hole with an empty range excludes nothing, while a multiline piece makes the whole
        // answer false.
        if (hole.kind != kPolylinePiece || PieceContains(hole, x, y)) return false;
    }
    return true;
}

// Hands out the points of all pieces as one run, without the piece limits. The pointer leads into
// the body and ends with its point array; on false the outputs stay untouched.
bool multiCurve::GetPolyline(int& n, const point3*& points) const {
    if (!bodyP) return false;
    n = bodyP->NumPoints();
    points = bodyP->points.data();
    return true;
}

bool multiCurve::GetPointsAndFrame(int& n, const point3*& points, frame& f) const {
    if (!GetPolyline(n, points)) return false;
    f = frameOf;
    return true;
}

}  // namespace tarn
