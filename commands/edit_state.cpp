/*
 * Keeps the one editing record that the polygon and spline commands share, and moves the highlight
 * colour on and off the current shapes. Making a shape current first gives the previous one its
 * hue back, then remembers the new shape's hue and highlights it. Lookups test the stored pointer
 * against the world's list and drop it when stale.
 */
#include "commands/edit_state.h"

#include <algorithm>

#include "display/view_area.h"
#include "shapes/curves/rbspline.h"
#include "shapes/world.h"

namespace tarn {

namespace {

editState theState;

// Compares addresses without following s, so a pointer to a removed shape can be tested.
bool InWorld(const world& w, const shape* s) {
    return s != nullptr &&
           std::find(w.worldShapes.begin(), w.worldShapes.end(), s) != w.worldShapes.end();
}

}  // namespace

colour HighlightColour(const viewArea& area) {
    return area.views[area.active]->highlight;
}

editState& EditState() { return theState; }

void ResetEditState() { theState = editState{}; }

shape* CurrentPolygon(const world& w) {
    // The world test must come first: IsPolygonal may be called just on a shape still present.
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
}

void GiveBackSplineColour(const world& w) {
    if (rbspline* previous = CurrentSpline(w)) previous->SetHue(theState.splineHue);
}

void MakeCurrentPolygon(viewArea& area, shape& s) {
    // Giving back comes before remembering. If s is already current, its own hue is restored
    // first; otherwise the highlight colour would be remembered as its hue.
    GiveBackPolygonColour(area.world);
    theState.currentPolygon = &s;
    theState.polygonHue = s.hue;
    s.SetHue(HighlightColour(area));
}

void MakeCurrentSpline(viewArea& area, rbspline& s) {
    GiveBackSplineColour(area.world);
    theState.currentSpline = &s;
    theState.splineHue = s.hue;
    s.SetHue(HighlightColour(area));
}

void EnterPolygonEditing() { theState.currentPolygon = nullptr; }

void EnterSplineEditing(viewArea& area) {
    theState.objectOnEntry = area.world.Current();
    theState.foregroundOnEntry = area.ActiveView().foreground;
    theState.currentSpline = nullptr;
}

void LeaveSplineEditing(viewArea& area) { GiveBackSplineColour(area.world); }

// With n = 5 and closed, 0 gives 4, 4 gives 0 and 2 gives -1. Fewer than two points have no pair.
int TwinIndex(bool closed, int n, int selected) {
    if (!closed || n < 2) return -1;
    if (selected == 0) return n - 1;
    if (selected == n - 1) return 0;
    return -1;
}

}  // namespace tarn
