// The editing state that the commands of the POLYGON, PWLCURVE and SPLINES panels (and Facet)
// share between runs: the current polygon and spline, the figure's closed flag and spline kind,
// the working copy of the points being dragged with the selected point and its twin, and what
// the highlighting took away (the hue, whether the control points were shown).
//
// One record for each session (command_states.h). The current polygon and spline are shapes of
// the world, referred to, never owned; they are looked up again in the world before every use,
// so a shape removed since (or a world cleared by a restore) is simply no longer current.
#pragma once

#include <vector>

#include "files/undo_history.h"
#include "geometry/vector3.h"
#include "shapes/shape.h"

namespace tarn {

class rbspline;
class viewArea;
class world;

// The colour the current polygon or spline is drawn in while it is being edited: the active
// view's highlight colour.
colour HighlightColour(const viewArea& area);

// Spline kinds of the SPLINES panel.
inline constexpr int kOpenSpline = 0;
inline constexpr int kPeriodicSpline = 1;
inline constexpr int kClosedSpline = 2;

struct editState {
    shape* currentPolygon = nullptr;  // a polyCurve or pwlCurve of the world, or none
    shape* currentSpline = nullptr;   // an rbspline of the world, or none
    bool closed = false;
    int splineKind = kOpenSpline;
    // The points as they were before the drags of one Move Pts or Mov Ctrl, to go back to.
    std::vector<point3> working;
    int selected = -1;
    int twin = -1;
    // The hues to give back; the polygon and the spline each keep their own, so that one
    // being highlighted never hands its colour to the other.
    colour polygonHue = kDefaultHue;
    colour splineHue = kDefaultHue;
    // The current polygon or spline was given the highlight colour (its hue is remembered
    // above), and that colour.
    bool polygonHighlighted = false;
    bool splineHighlighted = false;
    colour polygonHighlight = kDefaultHue;
    colour splineHighlight = kDefaultHue;
    // Counts the visits of the panels whose current figure they are: entering POLYGON (or
    // Facet) starts a polygon visit, entering or leaving SPLINES a spline visit.
    int polygonVisit = 0;
    int splineVisit = 0;
    bool controlPointsShown = false;
    // What entering SPLINES found: the current object and the view's foreground colour.
    shape* objectOnEntry = nullptr;
    colour foregroundOnEntry = kDefaultHue;
};

// The current polygon and spline if they are still in w (and still of their kind: a shape
// made later may sit where a removed one was); a shape no longer there stops being current.
shape* CurrentPolygon(editState& e, const world& w);
rbspline* CurrentSpline(editState& e, const world& w);

// Makes s (in the world) the current polygon or spline: the previous one gets its remembered
// hue back, s's hue is remembered and s takes the highlight colour.
void MakeCurrentPolygon(editState& e, viewArea& area, shape& s);
void MakeCurrentSpline(editState& e, viewArea& area, rbspline& s);
// The current spline (if still in the world) gets its remembered hue back.
void GiveBackSplineColour(editState& e, const world& w);
void GiveBackPolygonColour(editState& e, const world& w);

// --- the panels' part ---
// POLYGON (and Facet): no current polygon any more; its colour is not given back.
void EnterPolygonEditing(editState& e);
// SPLINES: the current object and the foreground colour of the active view are remembered,
// and there is no current spline.
void EnterSplineEditing(editState& e, viewArea& area);
// Leaving SPLINES: the current spline gets its colour back.
void LeaveSplineEditing(editState& e, viewArea& area);

// --- across undo and redo ---
// An undo step keeps the world as its shapes are coloured: a highlighted figure in its own hue.
// While one of these lives, the current polygon and spline that still wear the highlight colour
// wear their remembered hues instead, so an image of the world taken meanwhile holds those.
class ownHuesWorn {
public:
    ownHuesWorn(editState& e, const world& w);
    ~ownHuesWorn();
    ownHuesWorn(const ownHuesWorn&) = delete;
    ownHuesWorn& operator=(const ownHuesWorn&) = delete;

private:
    editState& state_;
    shape* polygon_ = nullptr;
    shape* spline_ = nullptr;
};

// The current polygon and spline (currentFigures: files/undo_history.h).
currentFigures CurrentFigures(editState& e, const world& w);
// After the world was restored from an image: the figures become the restored shapes given
// (null: none, or a shape of another kind), each highlighted again when the figure is marked
// highlighted, its restored hue the one remembered. The visits stay as they are.
void TakeUpFigures(editState& e, viewArea& area, const currentFigures& figures);
// The undo history's way to the figures of e: CurrentFigures, ownHuesWorn and TakeUpFigures.
// e must outlive the history's use of them.
figureKeeping KeptFigures(editState& e);

// --- the twin rule ---
// For a closed figure of n points whose last repeats the first, the other index of the pair
// when selected is the first or the last; -1 otherwise.
int TwinIndex(bool closed, int n, int selected);

}  // namespace tarn
