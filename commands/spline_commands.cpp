#include "commands/spline_commands.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/create_commands.h"
#include "commands/edit_state.h"
#include "commands/point_drag.h"
#include "display/view_area.h"
#include "shapes/curves/rbspline.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"
#include "shell/menu_panel.h"
#include "shell/point_entry.h"

namespace tarn {

namespace {

constexpr int kMaxOpenSplinePoints = 37;

void SplinePicked(viewArea& area, int kind) {
    int count = 0;
    std::vector<point3> points = PickedPoints(count);
    if (count == 0) {
        SetStatusMessage("No spline was defined!");
        area.Refresh();
        return;
    }
    if (count < 4) {
        Message("A spline must have at least 4 points!");
        area.Refresh();
        return;
    }
    std::unique_ptr<rbspline> made;
    if (kind == kOpenSpline)
        made = ClampedBsplineP(std::move(points), kRbsplineRes);
    else if (kind == kPeriodicSpline)
        made = UniformBsplineP(std::move(points), kRbsplineRes);
    else
        made = ClosedBsplineP(std::move(points), kRbsplineRes);
    if (made == nullptr) {
        area.Refresh();
        return;
    }
    made->props.planar = 2;
    made->nrml = vector3{0, 0, 1};
    editState& e = EditState();
    e.splineKind = kind;
    e.closed = kind == kClosedSpline;
    MakeCurrentSpline(area, *made);
    std::string name;
    const bool named = AskRepeatedName("Enter spline name: ", name);
    std::unique_ptr<shape> s = std::move(made);
    if (named && area.world.AddToWorld(s, name) == kAdded) return;
    e.currentSpline = nullptr;
    if (named) SetStatusMessage("Error adding rational B-spline!");
}

}  // namespace

void CreateSpline(viewArea& area, int kind) {
    GiveBackSplineColour(area.world);
    const int maxPoints = kind == kOpenSpline ? kMaxOpenSplinePoints : kDefaultMaxPoints;
    PickPoints(maxPoints, kind == kClosedSpline, kPickPointsStatus,
               [&area, kind] { SplinePicked(area, kind); });
}

void SelectSpline(viewArea& area) {
    world& w = area.world;
    const shapePredicate polynomial = [](const shape& s) { return s.IsPolynomial(); };
    if (!w.AnyMatching(polynomial)) return;
    w.FillChoicesMatching(polynomial);
    w.ChooseFromList("SHAPES", [&area](const char* name) {
        world& w = area.world;
        if (name == nullptr) return SetStatusMessage("No spline was selected!");
        shape* chosen = w.FindChoice(name);
        if (chosen == nullptr) return SetStatusMessage("Impossible case in DoSelectSpline!");
        rbspline* spline = chosen->AsRbspline();
        if (spline == nullptr) return;
        if (spline->M != 3) return Message("Not a cubic spline!");
        if (spline->props.planar != 2) return Message("Spline does not lie in x-y plane!");
        const bool closed = spline->IsClosed();
        if (closed && spline->props.periodic == 0)
            return Message("Closed NONperiodic spline not yet implemented!");
        editState& e = EditState();
        e.closed = closed;
        e.splineKind =
            closed ? kClosedSpline : (spline->props.periodic != 0 ? kPeriodicSpline : kOpenSpline);
        MakeCurrentSpline(area, *spline);
    });
}

void EditSplineRes(viewArea& area) {
    rbspline* spline = CurrentSpline(area.world);
    if (spline == nullptr) return SetStatusMessage("No spline to edit!");
    const std::string name = spline->nodeP != nullptr ? spline->nodeP->name : std::string();
    int res = spline->GetCurveRes();
    if (AskInt("New resolution for " + name + ":  ", res)) spline->SetCurveRes(res);
    area.Refresh();
}

void MoveControlPoints(viewArea& area) {
    world& w = area.world;
    rbspline* spline = CurrentSpline(w);
    if (spline == nullptr) return SetStatusMessage("No spline to modify!");
    editState& e = EditState();
    e.controlPointsShown = spline->showCtl;
    if (!spline->showCtl) spline->SetShowCtl(true);
    pointFigure figure;
    figure.figure = [&w, spline]() -> shape* {
        return CurrentSpline(w) == spline ? spline : nullptr;
    };
    figure.points = [spline]() -> std::vector<point3>& { return spline->cptsP; };
    figure.closed = e.closed;
    figure.changed = [&area, spline] {
        // A polynomial form kept from a world image was made from the old control points.
        spline->pmsplP.reset();
        spline->EvalGeom();
        spline->SetReproject(true);
        spline->ReProject(area.ActiveView().Display());
        area.Refresh();
    };
    figure.ended = [&w, spline](bool) {
        if (CurrentSpline(w) == spline && !EditState().controlPointsShown)
            spline->SetShowCtl(false);
    };
    MovePointsOf(area, std::move(figure));
}

void ToggleControlPoints(viewArea& area) {
    rbspline* spline = CurrentSpline(area.world);
    if (spline == nullptr) return SetStatusMessage("No control points to show!");
    spline->ToggleCtlPts();
}

void BindSplineCommands(commandTree& tree, viewArea& area) {
    tree.BindCommand(commandId::splineOpen, [&area] { CreateSpline(area, kOpenSpline); });
    tree.BindCommand(commandId::splinePeriodic, [&area] { CreateSpline(area, kPeriodicSpline); });
    tree.BindCommand(commandId::splineClosed, [&area] { CreateSpline(area, kClosedSpline); });
    tree.BindCommand(commandId::splineSelect, [&area] { SelectSpline(area); });
    tree.BindCommand(commandId::splineEditRes, [&area] { EditSplineRes(area); });
    tree.BindCommand(commandId::splineMoveCtrl, [&area] { MoveControlPoints(area); });
    tree.BindCommand(commandId::splineToggleCtrl, [&area] { ToggleControlPoints(area); });
}

}  // namespace tarn
