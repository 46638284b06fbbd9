#include "commands/point_drag.h"

#include <utility>

#include "commands/edit_state.h"
#include "display/view_area.h"
#include "shapes/pick_record.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"
#include "shell/drag.h"
#include "shell/point_entry.h"

namespace tarn {

namespace {

constexpr int kPickControlPointStatus = 462;  // "Use mouse to pick control point"

struct moveLoop {
    viewArea* area = nullptr;
    pointFigure figure;
    bool running = false;
};
moveLoop theLoop;

void PickNext();

void End(bool restored) {
    theLoop.running = false;
    editState& e = EditState();
    e.selected = e.twin = -1;
    auto ended = std::move(theLoop.figure.ended);
    theLoop.figure = pointFigure{};
    if (ended) ended(restored);
}

// The figure, or null after ending the loop because it is gone.
shape* Figure() {
    shape* s = theLoop.figure.figure ? theLoop.figure.figure() : nullptr;
    if (s == nullptr) End(false);
    return s;
}

// The point of the x-y view under pixel (px, py) of the active view, in the figure's own
// coordinates.
point3 OwnPoint(const shape& s, int px, int py) {
    point3 p;
    theLoop.area->ActiveView().Display().ScreenRayOrigin(px, py, p);
    return InverseApplyToPoint(s.frameOf, point3{p.x, p.y, 0});
}

void MoveSelected(int px, int py) {
    shape* s = Figure();
    if (s == nullptr) return;
    std::vector<point3>& points = theLoop.figure.points();
    const editState& e = EditState();
    const int n = static_cast<int>(points.size());
    if (e.selected < 0 || e.selected >= n) return;
    const point3 p = OwnPoint(*s, px, py);
    points[e.selected] = p;
    if (e.twin >= 0 && e.twin < n) points[e.twin] = p;
    if (theLoop.figure.changed) theLoop.figure.changed();
}

void PutBack() {
    if (Figure() == nullptr) return;
    theLoop.figure.points() = EditState().working;
    if (theLoop.figure.changed) theLoop.figure.changed();
    End(true);
}

void Dropped() {
    const dragState& d = DragState();
    if (d.finished) return End(false);
    if (d.cancelled) {
        if (Confirm("Sure you want to loose all changes?")) return PutBack();
        return PickNext();
    }
    MoveSelected(d.currentX, d.currentY);
    if (theLoop.running) PickNext();
}

void Picked() {
    int px = 0, py = 0;
    if (!PickedPixel(theLoop.area->world.pick, px, py)) return End(false);
    shape* s = Figure();
    if (s == nullptr) return;
    const std::vector<point3>& points = theLoop.figure.points();
    const int n = static_cast<int>(points.size());
    const point3 p = OwnPoint(*s, px, py);
    editState& e = EditState();
    e.selected = NearestPoint2d(n, points.data(), p.x, p.y);
    if (e.selected < 0) return PickNext();  // no point near enough: wait for the next pick
    e.twin = TwinIndex(theLoop.figure.closed, n, e.selected);
    const point3 w = ApplyToPoint(s->frameOf, points[e.selected]);
    int pixel[2] = {px, py};
    theLoop.area->ActiveView().Display().WorldToScreen(w.x, w.y, w.z, pixel);
    DragPoint([](int x, int y) { MoveSelected(x, y); }, Dropped, pixel[0], pixel[1]);
}

void PickNext() {
    EditState().selected = EditState().twin = -1;
    PickPoint(theLoop.area->world.pick, kPickControlPointStatus, Picked);
}

}  // namespace

void MovePointsOf(viewArea& area, pointFigure figure) {
    theLoop.area = &area;
    theLoop.figure = std::move(figure);
    theLoop.running = true;
    editState& e = EditState();
    e.working = theLoop.figure.points();
    e.selected = e.twin = -1;
    PickNext();
}

bool MovingPoints() { return theLoop.running; }

}  // namespace tarn
