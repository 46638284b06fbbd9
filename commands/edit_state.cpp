#include "commands/edit_state.h"

#include <algorithm>

#include "display/view_area.h"
#include "shapes/curves/rbspline.h"
#include "shapes/world.h"

namespace tarn {

namespace {

editState theState;

bool InWorld(const world& w, const shape* s) {
    return s != nullptr &&
           std::find(w.worldShapes.begin(), w.worldShapes.end(), s) != w.worldShapes.end();
}

}  // namespace

colour HighlightColour(const viewArea& area) { return area.views[area.active]->highlight; }

editState& EditState() { return theState; }

void ResetEditState() { theState = editState{}; }

shape* CurrentPolygon(const world& w) {
    if (!InWorld(w, theState.currentPolygon) || !theState.currentPolygon->IsPolygonal())
        theState.currentPolygon = nullptr;
    return theState.currentPolygon;
}

rbspline* CurrentSpline(const world& w) {
    if (!InWorld(w, theState.currentSpline)) theState.currentSpline = nullptr;
    rbspline* spline = theState.currentSpline ? theState.currentSpline->AsRbspline() : nullptr;
    if (spline == nullptr) theState.currentSpline = nullptr;
    return spline;
}

void GiveBackPolygonColour(const world& w) {
    if (shape* previous = CurrentPolygon(w)) previous->SetHue(theState.polygonHue);
    theState.polygonHighlighted = false;
}

void GiveBackSplineColour(const world& w) {
    if (rbspline* previous = CurrentSpline(w)) previous->SetHue(theState.splineHue);
    theState.splineHighlighted = false;
}

void MakeCurrentPolygon(viewArea& area, shape& s) {
    GiveBackPolygonColour(area.world);
    theState.currentPolygon = &s;
    theState.polygonHue = s.hue;
    theState.polygonHighlight = HighlightColour(area);
    s.SetHue(theState.polygonHighlight);
    theState.polygonHighlighted = true;
}

void MakeCurrentSpline(viewArea& area, rbspline& s) {
    GiveBackSplineColour(area.world);
    theState.currentSpline = &s;
    theState.splineHue = s.hue;
    theState.splineHighlight = HighlightColour(area);
    s.SetHue(theState.splineHighlight);
    theState.splineHighlighted = true;
}

// The polygon keeps the highlight colour it wears: it is no longer current, so nothing gives
// it back.
void EnterPolygonEditing() {
    theState.currentPolygon = nullptr;
    theState.polygonHighlighted = false;
    ++theState.polygonVisit;
}

void EnterSplineEditing(viewArea& area) {
    theState.objectOnEntry = area.world.Current();
    theState.foregroundOnEntry = area.ActiveView().foreground;
    theState.currentSpline = nullptr;
    theState.splineHighlighted = false;
    ++theState.splineVisit;
}

// --- across undo and redo ---

// A figure coloured since it was highlighted wears that colour as its own.
ownHuesWorn::ownHuesWorn(const world& w) {
    shape* polygon = theState.polygonHighlighted ? CurrentPolygon(w) : nullptr;
    if (polygon != nullptr && polygon->hue == theState.polygonHighlight) {
        polygon_ = polygon;
        polygon_->SetHue(theState.polygonHue);
    }
    shape* spline = theState.splineHighlighted ? CurrentSpline(w) : nullptr;
    if (spline != nullptr && spline->hue == theState.splineHighlight) {
        spline_ = spline;
        spline_->SetHue(theState.splineHue);
    }
}

ownHuesWorn::~ownHuesWorn() {
    if (polygon_ != nullptr) polygon_->SetHue(theState.polygonHighlight);
    if (spline_ != nullptr) spline_->SetHue(theState.splineHighlight);
}

currentFigures CurrentFigures(const world& w) {
    currentFigures f;
    f.polygon = CurrentPolygon(w);
    f.spline = CurrentSpline(w);
    f.polygonHighlighted = f.polygon != nullptr && theState.polygonHighlighted;
    f.splineHighlighted = f.spline != nullptr && theState.splineHighlighted;
    f.polygonVisit = theState.polygonVisit;
    f.splineVisit = theState.splineVisit;
    return f;
}

void TakeUpFigures(viewArea& area, const currentFigures& figures) {
    // The shapes these referred to are gone with the world they stood in.
    theState.currentPolygon = theState.currentSpline = nullptr;
    theState.polygonHighlighted = theState.splineHighlighted = false;
    if (figures.polygon != nullptr && figures.polygon->IsPolygonal()) {
        if (figures.polygonHighlighted) {
            MakeCurrentPolygon(area, *figures.polygon);
        } else {
            theState.currentPolygon = figures.polygon;
            theState.polygonHue = figures.polygon->hue;
        }
    }
    rbspline* spline = figures.spline != nullptr ? figures.spline->AsRbspline() : nullptr;
    if (spline != nullptr) {
        if (figures.splineHighlighted) {
            MakeCurrentSpline(area, *spline);
        } else {
            theState.currentSpline = spline;
            theState.splineHue = spline->hue;
        }
    }
}

figureKeeping KeptFigures() {
    figureKeeping keeping;
    keeping.current = CurrentFigures;
    keeping.inOwnHues = [](const world& w, const std::function<void()>& takeImage) {
        const ownHuesWorn own(w);
        takeImage();
    };
    keeping.takeUp = TakeUpFigures;
    return keeping;
}

void LeaveSplineEditing(viewArea& area) {
    GiveBackSplineColour(area.world);
    ++theState.splineVisit;
}

int TwinIndex(bool closed, int n, int selected) {
    if (!closed || n < 2) return -1;
    if (selected == 0) return n - 1;
    if (selected == n - 1) return 0;
    return -1;
}

}  // namespace tarn
