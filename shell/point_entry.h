// Picking points in the active view: one point (PickPoint) or a sequence marked with crosses
// (PickPoints), and the polyline form that turns a sequence into a curve.
//
// A picked point is the view-plane point of its pixel (ViewPlanePoint), in camera coordinates:
// the window point (wx, wy, 0) in the orthographic view, (wx, wy, -f) in the perspective one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/vector3.h"

namespace tarn {

class gdiDevice;
class interaction;
class shape;
struct pickRecord;

inline constexpr int kDefaultMaxPoints = 1999;
inline constexpr int kPickPointsStatus = 458;        // "Use mouse to pick points"
inline constexpr int kPickClosedPointsStatus = 459;  // "... (1st will become last)"

// An interaction's point sequence, reset by every PickPoints.
struct pointEntryState {
    std::vector<point3> points;
    int count = 0;
    int maxCount = kDefaultMaxPoints;
    bool close = false;
    bool finished = false;
    bool cancelled = false;
    std::vector<point3> result;  // the finished sequence
    int view = 0;                // the view the points are picked in
};

// Single-point pick in the active view of in, without end-on-click. A click resets record (the
// pick record of the world shown, world::pick) and stores the pixel and its view-plane x and y;
// a cancel sets the record's cancelled flag. Either way the mode ends, the capture is released
// and callback runs. record must outlive the pick.
void PickPoint(interaction& in, pickRecord& record, int statusId, std::function<void()> callback);
// The picked pixel of record; false when the pick was cancelled.
bool PickedPixel(const pickRecord& record, int& x, int& y);

// Point sequence in the active view: each click draws a cross and appends its view-plane point;
// the maxCount-th point (<= 0: 1999) or a finish ends it, with close a copy of the first point
// appended. A cancel with points asks "Sure you want to abort? " first; NO goes on picking.
// statusId -1: 458, or 459 with close. continuation runs when the sequence has ended, then
// secondContinuation when given.
void PickPoints(interaction& in, int maxCount, bool close, int statusId,
                std::function<void()> continuation,
                std::function<void()> secondContinuation = nullptr);
// The finished points (empty when cancelled); count gets their number.
const std::vector<point3>& PickedPoints(const interaction& in, int& count);
bool PointsCancelled(const interaction& in);

// The polyline form. The curves layer gives the interaction the maker of a piecewise-linear
// curve from the points (interaction::SetPolylineMaker); without one no curve is made.
using polylineMaker = std::function<std::unique_ptr<shape>(const std::vector<point3>& points)>;
// PickPoints whose continuation makes the curve (unless cancelled; a cancel redraws the view to
// take the crosses away) and hands it to receive: null when cancelled or nothing was made.
void PickPolyline(interaction& in, int maxCount, bool close, int statusId,
                  std::function<void(std::unique_ptr<shape> curve)> receive);

// A cross of 7 by 7 pixels centred on (px, py), strokes kept inside the view of the given size.
void DrawCross(gdiDevice& device, int width, int height, int px, int py, uint32_t colour);
// Colour of the crosses of a point sequence (the views' foreground colour).
inline constexpr uint32_t kCrossColour = 0xFFFFFF;

}  // namespace tarn
