#include "commands/edit_state.h"

#include <algorithm>

#include "display/view_area.h"
#include "shapes/curves/rbspline.h"
#include "shapes/world.h"

namespace tarn {

namespace {

// Compares addresses without following s, so a pointer to a removed shape can be tested.
bool InWorld(const world& w, const shape* s) {
    return s != nullptr &&
           std::find(w.worldShapes.begin(), w.worldShapes.end(), s) != w.worldShapes.end();
}

}  // namespace

colour HighlightColour(const viewArea& area) { return area.views[area.active]->highlight; }

shape* CurrentPolygon(editState& e, const world& w) {
    if (!InWorld(w, e.currentPolygon) || !e.currentPolygon->IsPolygonal())
        e.currentPolygon = nullptr;
    return e.currentPolygon;
}

rbspline* CurrentSpline(editState& e, const world& w) {
    if (!InWorld(w, e.currentSpline)) e.currentSpline = nullptr;
    rbspline* spline = e.currentSpline ? e.currentSpline->AsRbspline() : nullptr;
    if (spline == nullptr) e.currentSpline = nullptr;
    return spline;
}

void GiveBackPolygonColour(editState& e, const world& w) {
    if (shape* previous = CurrentPolygon(e, w)) previous->SetHue(e.polygonHue);
    e.polygonHighlighted = false;
}

void GiveBackSplineColour(editState& e, const world& w) {
    if (rbspline* previous = CurrentSpline(e, w)) previous->SetHue(e.splineHue);
    e.splineHighlighted = false;
}

void MakeCurrentPolygon(editState& e, viewArea& area, shape& s) {
    GiveBackPolygonColour(e, area.world);
    e.currentPolygon = &s;
    e.polygonHue = s.hue;
    e.polygonHighlight = HighlightColour(area);
    s.SetHue(e.polygonHighlight);
    e.polygonHighlighted = true;
}

void MakeCurrentSpline(editState& e, viewArea& area, rbspline& s) {
    GiveBackSplineColour(e, area.world);
    e.currentSpline = &s;
    e.splineHue = s.hue;
    e.splineHighlight = HighlightColour(area);
    s.SetHue(e.splineHighlight);
    e.splineHighlighted = true;
}

// The polygon keeps the highlight colour it wears: it is no longer current, so nothing gives
// it back.
void EnterPolygonEditing(editState& e) {
    e.currentPolygon = nullptr;
    e.polygonHighlighted = false;
    ++e.polygonVisit;
}

void EnterSplineEditing(editState& e, viewArea& area) {
    e.objectOnEntry = area.world.Current();
    e.foregroundOnEntry = area.ActiveView().foreground;
    e.currentSpline = nullptr;
    e.splineHighlighted = false;
    ++e.splineVisit;
}

// --- across undo and redo ---

// A figure coloured since it was highlighted wears that colour as its own.
ownHuesWorn::ownHuesWorn(editState& e, const world& w) : state_(e) {
    shape* polygon = e.polygonHighlighted ? CurrentPolygon(e, w) : nullptr;
    if (polygon != nullptr && polygon->hue == e.polygonHighlight) {
        polygon_ = polygon;
        polygon_->SetHue(e.polygonHue);
    }
    shape* spline = e.splineHighlighted ? CurrentSpline(e, w) : nullptr;
    if (spline != nullptr && spline->hue == e.splineHighlight) {
        spline_ = spline;
        spline_->SetHue(e.splineHue);
    }
}

ownHuesWorn::~ownHuesWorn() {
    if (polygon_ != nullptr) polygon_->SetHue(state_.polygonHighlight);
    if (spline_ != nullptr) spline_->SetHue(state_.splineHighlight);
}

currentFigures CurrentFigures(editState& e, const world& w) {
    currentFigures f;
    f.polygon = CurrentPolygon(e, w);
    f.spline = CurrentSpline(e, w);
    f.polygonHighlighted = f.polygon != nullptr && e.polygonHighlighted;
    f.splineHighlighted = f.spline != nullptr && e.splineHighlighted;
    f.polygonVisit = e.polygonVisit;
    f.splineVisit = e.splineVisit;
    return f;
}

void TakeUpFigures(editState& e, viewArea& area, const currentFigures& figures) {
    // The shapes these referred to are gone with the world they stood in.
    e.currentPolygon = e.currentSpline = nullptr;
    e.polygonHighlighted = e.splineHighlighted = false;
    if (figures.polygon != nullptr && figures.polygon->IsPolygonal()) {
        if (figures.polygonHighlighted) {
            MakeCurrentPolygon(e, area, *figures.polygon);
        } else {
            e.currentPolygon = figures.polygon;
            e.polygonHue = figures.polygon->hue;
        }
    }
    rbspline* spline = figures.spline != nullptr ? figures.spline->AsRbspline() : nullptr;
    if (spline != nullptr) {
        if (figures.splineHighlighted) {
            MakeCurrentSpline(e, area, *spline);
        } else {
            e.currentSpline = spline;
            e.splineHue = spline->hue;
        }
    }
}

figureKeeping KeptFigures(editState& e) {
    figureKeeping keeping;
    keeping.current = [&e](const world& w) { return CurrentFigures(e, w); };
    keeping.inOwnHues = [&e](const world& w, const std::function<void()>& takeImage) {
        const ownHuesWorn own(e, w);
        takeImage();
    };
    keeping.takeUp = [&e](viewArea& area, const currentFigures& figures) {
        TakeUpFigures(e, area, figures);
    };
    return keeping;
}

void LeaveSplineEditing(editState& e, viewArea& area) {
    GiveBackSplineColour(e, area.world);
    ++e.splineVisit;
}

// With n = 5 and closed, 0 gives 4, 4 gives 0 and 2 gives -1. Fewer than two points have no pair.
int TwinIndex(bool closed, int n, int selected) {
    if (!closed || n < 2) return -1;
    if (selected == 0) return n - 1;
    if (selected == n - 1) return 0;
    return -1;
}

}  // namespace tarn
