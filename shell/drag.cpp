// The drags: XOR rubber bands on the view's overlay, the plane solve, and the ending rules.
#include "shell/drag.h"

#include <cmath>
#include <utility>

#include "shapes/gdi_device.h"
#include "shell/dialogue/dialogue.h"
#include "shell/mouse_mode.h"

namespace tarn {

namespace {

enum class dragKind { kLine, kPoint, kPlane };

dragState theDrag;
std::function<void(int x, int y)> theMoved;
std::function<void(int x, int y)> theFollower;  // set for the next line or plane drag
std::function<void(int x, int y)> theFollow;    // of the line or plane drag running

constexpr uint32_t kRubberColour = 0xFFFFFF;

gdiDevice* Overlay(interaction& in) { return in.Overlay(theDrag.view); }

// Draws the line or the two guide lines once more: in XOR mode, the first time shows them and
// the second erases them.
void DrawRubber(interaction& in, dragKind kind) {
    gdiDevice* device = Overlay(in);
    if (!device || kind == dragKind::kPoint) return;
    const dragState& d = theDrag;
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
void SolvePlane() {
    dragState& d = theDrag;
    float dx = static_cast<float>(d.currentX) - d.ox;
    float dy = static_cast<float>(d.currentY) - d.oy;
    d.s = (dx * d.by - dy * d.bx) / d.det;
    d.t = (dy * d.ax - dx * d.ay) / d.det;
}

void MoveTo(interaction& in, dragKind kind, int px, int py) {
    DrawRubber(in, kind);
    theDrag.currentX = px;
    theDrag.currentY = py;
    if (kind == dragKind::kPlane) SolvePlane();
    if (kind != dragKind::kPoint && theFollow) {
        auto follow = theFollow;
        follow(px, py);
    }
    DrawRubber(in, kind);
}

void EndDrag(interaction& in, dragKind kind) {
    theFollow = nullptr;
    DrawRubber(in, kind);
    SetXor(in, kind, false);
    if (pointerPort* port = in.Pointer()) port->ReleaseConfinement();
    in.Release(theDrag.view);
    in.EndAndContinue(theDrag.view);
}

void DragEvent(interaction& in, dragKind kind, int type, int px, int py) {
    if (type == kMouseMove) {
        MoveTo(in, kind, px, py);
        if (kind == dragKind::kPoint && theMoved) theMoved(px, py);
        return;
    }
    if (type == kMouseCancel) theDrag.cancelled = true;
    if (type == kMouseFinish) theDrag.finished = true;
    if (type == kMouseClick || type == kMouseDoubleClick) MoveTo(in, kind, px, py);
    EndDrag(in, kind);
}

void StartDrag(dragKind kind, std::function<void()> continuation,
               std::function<void()> secondContinuation) {
    theDrag.finished = theDrag.cancelled = false;
    theFollow = kind == dragKind::kPoint ? nullptr : std::move(theFollower);
    theFollower = nullptr;
    interaction* in = Interaction();
    if (!in || (kind == dragKind::kPlane && !theDrag.planeSet)) {
        theFollow = nullptr;
        theDrag.cancelled = true;
        if (continuation) continuation();
        if (secondContinuation) secondContinuation();
        return;
    }
    theDrag.view = in->ActiveView();
    if (kind == dragKind::kPlane) SolvePlane();
    SetXor(*in, kind, true);
    DrawRubber(*in, kind);
    modeStart start;
    start.trackMoves = true;
    start.atPixel = true;
    start.px = theDrag.currentX;
    start.py = theDrag.currentY;
    start.continuation = std::move(continuation);
    start.secondContinuation = std::move(secondContinuation);
    start.callback = [in, kind](int type, int px, int py) { DragEvent(*in, kind, type, px, py); };
    if (pointerPort* port = in->Pointer()) port->ConfineToView(theDrag.view);
    in->StartMode(start);
}

}  // namespace

dragState& DragState() { return theDrag; }

void SetDragAnchor(int x, int y) {
    theDrag.anchorX = theDrag.currentX = x;
    theDrag.anchorY = theDrag.currentY = y;
}

bool SetPlane(bool anchor, int ox, int oy, int pax, int pay, int pbx, int pby) {
    float ax = static_cast<float>(pax - ox), ay = static_cast<float>(pay - oy);
    float bx = static_cast<float>(pbx - ox), by = static_cast<float>(pby - oy);
    float det = ax * by - ay * bx;
    if (std::fabs(det) < 0.00001f) {
        theDrag.planeSet = false;
        Message("Bad coordinate plane for this view!");
        return false;
    }
    dragState& d = theDrag;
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
    SetDragAnchor(ox, oy);
    return true;
}

void DragLine(std::function<void()> continuation, std::function<void()> secondContinuation) {
    StartDrag(dragKind::kLine, std::move(continuation), std::move(secondContinuation));
}

void DragPoint(std::function<void(int x, int y)> moved, std::function<void()> continuation, int x,
               int y) {
    theMoved = std::move(moved);
    SetDragAnchor(x, y);
    StartDrag(dragKind::kPoint, std::move(continuation), nullptr);
}

void DragInPlane(std::function<void()> continuation, std::function<void()> secondContinuation) {
    StartDrag(dragKind::kPlane, std::move(continuation), std::move(secondContinuation));
}

void FollowNextDrag(std::function<void(int x, int y)> follow) { theFollower = std::move(follow); }

void DragResult(bool& cancelled, int& x, int& y) {
    cancelled = theDrag.cancelled;
    x = theDrag.currentX;
    y = theDrag.currentY;
}

}  // namespace tarn
