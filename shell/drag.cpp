// The drags: XOR rubber bands on the view's overlay, the plane solve, and the ending rules.
#include "shell/drag.h"

#include <cmath>
#include <utility>

#include "shapes/gdi_device.h"
#include "shell/dialogue/dialogue.h"
#include "shell/mouse_mode.h"

namespace tarn {

namespace {

// A point drag draws no rubber band, needs no XOR mode and calls no follower; line and plane drags
// differ only in what they draw and in solving for s and t.
enum class dragKind { kLine, kPoint, kPlane };

constexpr uint32_t kRubberColour = 0xFFFFFF;

gdiDevice* Overlay(interaction& in) { return in.Overlay(in.Drag().view); }

// Draws the line or the two guide lines once more: in XOR mode, the first time shows them and
// the second erases them.
void DrawRubber(interaction& in, dragKind kind) {
    gdiDevice* device = Overlay(in);
    if (!device || kind == dragKind::kPoint) return;
    const dragState& d = in.Drag();
    if (kind == dragKind::kLine) {
        device->MoveTo(d.anchorX, d.anchorY);
        device->LineTo(d.currentX, d.currentY);
    } else {
        device->MoveTo(static_cast<int>(std::floor(d.ox + d.s * d.ax)),
                       static_cast<int>(std::floor(d.oy + d.s * d.ay)));
        device->LineTo(d.currentX, d.currentY);
        device->MoveTo(static_cast<int>(std::floor(d.ox + d.t * d.bx)),
                       static_cast<int>(std::floor(d.oy + d.t * d.by)));
        device->LineTo(d.currentX, d.currentY);
    }
    in.OverlayDone(d.view);
}

void SetXor(interaction& in, dragKind kind, bool on) {
    gdiDevice* device = Overlay(in);
    if (!device || kind == dragKind::kPoint) return;
    if (on) device->SetPen(kPenSolid, 1, kRubberColour);
    device->SetXorMode(on);
}

// P = O + s·A + t·B for the current pixel P.
void SolvePlane(dragState& d) {
    float dx = static_cast<float>(d.currentX) - d.ox;
    float dy = static_cast<float>(d.currentY) - d.oy;
    d.s = (dx * d.by - dy * d.bx) / d.det;
    d.t = (dy * d.ax - dx * d.ay) / d.det;
}

void MoveTo(interaction& in, dragKind kind, int px, int py) {
    dragState& d = in.Drag();
    DrawRubber(in, kind);
    d.currentX = px;
    d.currentY = py;
    if (kind == dragKind::kPlane) SolvePlane(d);
    if (kind != dragKind::kPoint && d.follow) {
        auto follow = d.follow;
        follow(px, py);
    }
    DrawRubber(in, kind);
}

void EndDrag(interaction& in, dragKind kind) {
    in.Drag().follow = nullptr;
    DrawRubber(in, kind);
    SetXor(in, kind, false);
    if (pointerPort* port = in.Pointer()) port->ReleaseConfinement();
    in.Release(in.Drag().view);
    in.EndAndContinue(in.Drag().view);
}

void DragEvent(interaction& in, dragKind kind, int type, int px, int py) {
    if (type == kMouseMove) {
        MoveTo(in, kind, px, py);
        if (kind == dragKind::kPoint && in.Drag().moved) in.Drag().moved(px, py);
        return;
    }
    if (type == kMouseCancel) in.Drag().cancelled = true;
    if (type == kMouseFinish) in.Drag().finished = true;
    if (type == kMouseClick || type == kMouseDoubleClick) MoveTo(in, kind, px, py);
    EndDrag(in, kind);
}

void StartDrag(interaction& in, dragKind kind, std::function<void()> continuation,
               std::function<void()> secondContinuation) {
    dragState& d = in.Drag();
    d.finished = d.cancelled = false;
    d.follow = kind == dragKind::kPoint ? nullptr : std::move(d.follower);
    d.follower = nullptr;
    if (kind == dragKind::kPlane && !d.planeSet) {
        d.follow = nullptr;
        d.cancelled = true;
        if (continuation) continuation();
        if (secondContinuation) secondContinuation();
        return;
    }
    d.view = in.ActiveView();
    if (kind == dragKind::kPlane) SolvePlane(d);
    SetXor(in, kind, true);
    DrawRubber(in, kind);
    modeStart start;
    start.trackMoves = true;
    start.atPixel = true;
    start.px = d.currentX;
    start.py = d.currentY;
    start.continuation = std::move(continuation);
    start.secondContinuation = std::move(secondContinuation);
    start.callback = [&in, kind](int type, int px, int py) { DragEvent(in, kind, type, px, py); };
    if (pointerPort* port = in.Pointer()) port->ConfineToView(d.view);
    in.StartMode(start);
}

}  // namespace

void SetDragAnchor(interaction& in, int x, int y) {
    dragState& d = in.Drag();
    d.anchorX = d.currentX = x;
    d.anchorY = d.currentY = y;
}

bool SetPlane(interaction& in, bool anchor, int ox, int oy, int pax, int pay, int pbx, int pby) {
    float ax = static_cast<float>(pax - ox), ay = static_cast<float>(pay - oy);
    float bx = static_cast<float>(pbx - ox), by = static_cast<float>(pby - oy);
    float det = ax * by - ay * bx;
    if (std::fabs(det) < 0.00001f) {
        in.Drag().planeSet = false;
        Message("Bad coordinate plane for this view!");
        return false;
    }
    dragState& d = in.Drag();
    d.anchored = anchor;
    d.ox = static_cast<float>(ox);
    d.oy = static_cast<float>(oy);
    d.ax = ax;
    d.ay = ay;
    d.bx = bx;
    d.by = by;
    d.det = det;
    d.s = d.t = 0;
    d.planeSet = true;
    SetDragAnchor(in, ox, oy);
    return true;
}

void DragLine(interaction& in, std::function<void()> continuation,
              std::function<void()> secondContinuation) {
    StartDrag(in, dragKind::kLine, std::move(continuation), std::move(secondContinuation));
}

void DragPoint(interaction& in, std::function<void(int x, int y)> moved,
               std::function<void()> continuation, int x, int y) {
    in.Drag().moved = std::move(moved);
    SetDragAnchor(in, x, y);
    StartDrag(in, dragKind::kPoint, std::move(continuation), nullptr);
}

void DragInPlane(interaction& in, std::function<void()> continuation,
                 std::function<void()> secondContinuation) {
    StartDrag(in, dragKind::kPlane, std::move(continuation), std::move(secondContinuation));
}

void FollowNextDrag(interaction& in, std::function<void(int x, int y)> follow) {
    in.Drag().follower = std::move(follow);
}

void DragResult(const interaction& in, bool& cancelled, int& x, int& y) {
    const dragState& d = in.Drag();
    cancelled = d.cancelled;
    x = d.currentX;
    y = d.currentY;
}

}  // namespace tarn
