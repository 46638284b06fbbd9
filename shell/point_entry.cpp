// One point or a sequence of points picked with the mouse in the active view.
#include "shell/point_entry.h"

#include <algorithm>
#include <utility>

#include "display/display_math.h"
#include "shapes/display.h"
#include "shapes/gdi_device.h"
#include "shapes/pick_record.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"
#include "shell/mouse_mode.h"

namespace tarn {

namespace {

void PickPointEvent(interaction& in, pickRecord& r, int view, int type, int px, int py) {
    if (type != kMouseClick && type != kMouseCancel) return;
    r = pickRecord{};
    if (type == kMouseClick) {
        const point3 p = ViewPlanePoint(in.ViewDisplay(view), px, py);
        r.pixelX = px;
        r.pixelY = py;
        r.planeX = p.x;
        r.planeY = p.y;
        r.planeZ = p.z;
        r.cancelled = false;
    } else {
        r.cancelled = true;
    }
    in.EndAndContinue(view);
}

// --- point sequence ---

void FinishPoints(interaction& in) {
    pointEntryState& e = in.Entry();
    if (!e.points.empty()) {
        if (e.close) {
            e.points.push_back(e.points.front());
            ++e.count;
        }
        e.result = std::move(e.points);
        e.points.clear();
    }
    in.EndAndContinue(e.view);
}

void AddPoint(interaction& in, int px, int py) {
    pointEntryState& e = in.Entry();
    const display& d = in.ViewDisplay(e.view);
    if (gdiDevice* device = in.Overlay(e.view)) {
        DrawCross(*device, d.width, d.height, px, py, kCrossColour);
        in.OverlayDone(e.view);
    }
    e.points.push_back(ViewPlanePoint(d, px, py));
    if (++e.count >= e.maxCount) FinishPoints(in);
}

void CancelPoints(interaction& in) {
    pointEntryState& e = in.Entry();
    in.Release(e.view);
    if (e.count > 0) {
        DialoguePort().Beep();
        if (!Confirm("Sure you want to abort? ")) {
            in.MovePointerToCentre(e.view);
            in.Capture(e.view);
            return;
        }
    }
    e.cancelled = true;
    e.count = 0;
    e.points.clear();
    in.EndAndContinue(e.view);
}

void PointsEvent(interaction& in, int type, int px, int py) {
    switch (type) {
        case kMouseClick:
            AddPoint(in, px, py);
            break;
        case kMouseFinish:
            in.Entry().finished = true;
            FinishPoints(in);
            break;
        case kMouseCancel:
            CancelPoints(in);
            break;
        default:
            break;
    }
}

}  // namespace

// --- single point ---

void PickPoint(interaction& in, pickRecord& record, int statusId, std::function<void()> callback) {
    int view = in.ActiveView();
    modeStart start;
    start.statusId = statusId;
    start.endOnClick = false;
    start.continuation = std::move(callback);
    start.callback = [&in, &record, view](int type, int px, int py) {
        PickPointEvent(in, record, view, type, px, py);
    };
    in.StartMode(start);
}

bool PickedPixel(const pickRecord& r, int& x, int& y) {
    if (r.cancelled) return false;
    x = r.pixelX;
    y = r.pixelY;
    return true;
}

// --- point sequence ---

void PickPoints(interaction& in, int maxCount, bool close, int statusId,
                std::function<void()> continuation, std::function<void()> secondContinuation) {
    pointEntryState& e = in.Entry();
    e = pointEntryState{};
    e.maxCount = maxCount > 0 ? maxCount : kDefaultMaxPoints;
    e.close = close;
    e.view = in.ActiveView();
    modeStart start;
    start.statusId =
        statusId >= 0 ? statusId : (close ? kPickClosedPointsStatus : kPickPointsStatus);
    start.endOnClick = false;
    start.continuation = std::move(continuation);
    start.secondContinuation = std::move(secondContinuation);
    start.callback = [&in](int type, int px, int py) { PointsEvent(in, type, px, py); };
    in.StartMode(start);
}

const std::vector<point3>& PickedPoints(const interaction& in, int& count) {
    const pointEntryState& e = in.Entry();
    count = e.cancelled ? 0 : static_cast<int>(e.result.size());
    return e.result;
}

bool PointsCancelled(const interaction& in) { return in.Entry().cancelled; }

// --- polyline form ---

void PickPolyline(interaction& in, int maxCount, bool close, int statusId,
                  std::function<void(std::unique_ptr<shape> curve)> receive) {
    auto makeCurve = [&in, receive = std::move(receive)] {
        const pointEntryState& e = in.Entry();
        std::unique_ptr<shape> curve;
        if (e.cancelled) {
            in.RedrawView(e.view);
        } else if (in.PolylineMaker() && !e.result.empty()) {
            curve = in.PolylineMaker()(e.result);
        }
        if (receive) receive(std::move(curve));
    };
    PickPoints(in, maxCount, close, statusId, std::move(makeCurve));
}

// --- crosses ---

namespace {

// The part of [a, b] inside [0, limit]; false when none is left.
bool ClampSpan(int& a, int& b, int limit) {
    if (b < 0 || a > limit) return false;
    a = std::max(a, 0);
    b = std::min(b, limit);
    return true;
}

}  // namespace

void DrawCross(gdiDevice& device, int width, int height, int px, int py, uint32_t colour) {
    device.SetPen(kPenSolid, 1, colour);
    // Each stroke is tested and trimmed on its own. At px = -1 the vertical stroke is dropped,
    // while the horizontal one, -4 to 2, is cut to 0 to 2.
    int y0 = py - 3, y1 = py + 3;
    if (px >= 0 && px <= width && ClampSpan(y0, y1, height)) {
        device.MoveTo(px, y0);
        device.LineTo(px, y1);
    }
    int x0 = px - 3, x1 = px + 3;
    if (py >= 0 && py <= height && ClampSpan(x0, x1, width)) {
        device.MoveTo(x0, py);
        device.LineTo(x1, py);
    }
}

}  // namespace tarn
