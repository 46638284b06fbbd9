#include "commands/point_drag.h"

#include <utility>

#include "commands/command_states.h"
#include "commands/edit_state.h"
#include "display/view_area.h"
#include "shapes/pick_record.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"
#include "shell/drag.h"
#include "shell/mouse_mode.h"
#include "shell/point_entry.h"

namespace tarn {

namespace {

constexpr int kPickControlPointStatus = 462;  // "Use mouse to pick control point"

void PickNext(commandStates& cs);

void End(commandStates& cs, bool restored) {
    pointDragLoop& loop = cs.pointLoop;
    loop.running = false;
    cs.edit.selected = cs.edit.twin = -1;
    auto ended = std::move(loop.figure.ended);
    loop.figure = pointFigure{};
    if (ended) ended(restored);
}

// The figure, or null after ending the loop because it is gone.
shape* Figure(commandStates& cs) {
    shape* s = cs.pointLoop.figure.figure ? cs.pointLoop.figure.figure() : nullptr;
    if (s == nullptr) End(cs, false);
    return s;
}

// The point of the x-y view under pixel (px, py) of the active view, in the figure's own
// coordinates.
point3 OwnPoint(const commandStates& cs, const shape& s, int px, int py) {
    point3 p;
    cs.pointLoop.area->ActiveView().Display().ScreenRayOrigin(px, py, p);
    return InverseApplyToPoint(s.frameOf, point3{p.x, p.y, 0});
}

void MoveSelected(commandStates& cs, int px, int py) {
    shape* s = Figure(cs);
    if (s == nullptr) return;
    std::vector<point3>& points = cs.pointLoop.figure.points();
    const editState& e = cs.edit;
    const int n = static_cast<int>(points.size());
    if (e.selected < 0 || e.selected >= n) return;
    const point3 p = OwnPoint(cs, *s, px, py);
    points[e.selected] = p;
    if (e.twin >= 0 && e.twin < n) points[e.twin] = p;
    if (cs.pointLoop.figure.changed) cs.pointLoop.figure.changed();
}

void PutBack(commandStates& cs) {
    if (Figure(cs) == nullptr) return;
    cs.pointLoop.figure.points() = cs.edit.working;
    if (cs.pointLoop.figure.changed) cs.pointLoop.figure.changed();
    End(cs, true);
}

void Dropped(commandStates& cs) {
    const dragState& d = cs.modes.Drag();
    if (d.finished) return End(cs, false);
    if (d.cancelled) {
        if (Confirm("Sure you want to loose all changes?")) return PutBack(cs);
        return PickNext(cs);
    }
    MoveSelected(cs, d.currentX, d.currentY);
    if (cs.pointLoop.running) PickNext(cs);
}

void Picked(commandStates& cs) {
    int px = 0, py = 0;
    if (!PickedPixel(cs.pointLoop.area->world.pick, px, py)) return End(cs, false);
    shape* s = Figure(cs);
    if (s == nullptr) return;
    const std::vector<point3>& points = cs.pointLoop.figure.points();
    const int n = static_cast<int>(points.size());
    const point3 p = OwnPoint(cs, *s, px, py);
    editState& e = cs.edit;
    e.selected = NearestPoint2d(n, points.data(), p.x, p.y);
    if (e.selected < 0) return PickNext(cs);  // no point near enough: wait for the next pick
    e.twin = TwinIndex(cs.pointLoop.figure.closed, n, e.selected);
    const point3 w = ApplyToPoint(s->frameOf, points[e.selected]);
    int pixel[2] = {px, py};
    cs.pointLoop.area->ActiveView().Display().WorldToScreen(w.x, w.y, w.z, pixel);
    DragPoint(
        cs.modes, [&cs](int x, int y) { MoveSelected(cs, x, y); }, [&cs] { Dropped(cs); }, pixel[0],
        pixel[1]);
}

void PickNext(commandStates& cs) {
    cs.edit.selected = cs.edit.twin = -1;
    PickPoint(cs.modes, cs.pointLoop.area->world.pick, kPickControlPointStatus,
              [&cs] { Picked(cs); });
}

}  // namespace

void MovePointsOf(commandStates& cs, viewArea& area, pointFigure figure) {
    pointDragLoop& loop = cs.pointLoop;
    loop.area = &area;
    loop.figure = std::move(figure);
    loop.running = true;
    editState& e = cs.edit;
    e.working = loop.figure.points();
    e.selected = e.twin = -1;
    PickNext(cs);
}

bool MovingPoints(const commandStates& cs) { return cs.pointLoop.running; }

}  // namespace tarn
