#include "commands/spline_commands.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_states.h"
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

void SplinePicked(commandStates& cs, viewArea& area, int kind) {
    int count = 0;
    std::vector<point3> points = PickedPoints(cs.modes, count);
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
    editState& e = cs.edit;
    e.splineKind = kind;
    e.closed = kind == kClosedSpline;
    MakeCurrentSpline(e, area, *made);
    std::string name;
    const bool named = AskRepeatedName("Enter spline name: ", name);
    std::unique_ptr<shape> s = std::move(made);
    if (named && area.world.AddToWorld(s, name) == kAdded) return;
    e.currentSpline = nullptr;
    if (named) SetStatusMessage("Error adding rational B-spline!");
}

}  // namespace

void CreateSpline(commandStates& cs, viewArea& area, int kind) {
    GiveBackSplineColour(cs.edit, area.world);
    const int maxPoints = kind == kOpenSpline ? kMaxOpenSplinePoints : kDefaultMaxPoints;
    PickPoints(cs.modes, maxPoints, kind == kClosedSpline, kPickPointsStatus,
               [&cs, &area, kind] { SplinePicked(cs, area, kind); });
}

void SelectSpline(commandStates& cs, viewArea& area) {
    world& w = area.world;
    const shapePredicate polynomial = [](const shape& s) { return s.IsPolynomial(); };
    if (!w.AnyMatching(polynomial)) return;
    w.FillChoicesMatching(polynomial);
    w.ChooseFromList("SHAPES", [&cs, &area](const char* name) {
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
        editState& e = cs.edit;
        e.closed = closed;
        e.splineKind =
            closed ? kClosedSpline : (spline->props.periodic != 0 ? kPeriodicSpline : kOpenSpline);
        MakeCurrentSpline(e, area, *spline);
    });
}

void EditSplineRes(commandStates& cs, viewArea& area) {
    rbspline* spline = CurrentSpline(cs.edit, area.world);
    if (spline == nullptr) return SetStatusMessage("No spline to edit!");
    const std::string name = spline->nodeP != nullptr ? spline->nodeP->name : std::string();
    int res = spline->GetCurveRes();
    if (AskInt("New resolution for " + name + ":  ", res)) spline->SetCurveRes(res);
    area.Refresh();
}

void MoveControlPoints(commandStates& cs, viewArea& area) {
    world& w = area.world;
    rbspline* spline = CurrentSpline(cs.edit, w);
    if (spline == nullptr) return SetStatusMessage("No spline to modify!");
    editState& e = cs.edit;
    e.controlPointsShown = spline->showCtl;
    if (!spline->showCtl) spline->SetShowCtl(true);
    pointFigure figure;
    figure.figure = [&cs, &w, spline]() -> shape* {
        return CurrentSpline(cs.edit, w) == spline ? spline : nullptr;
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
    figure.ended = [&cs, &w, spline](bool) {
        if (CurrentSpline(cs.edit, w) == spline && !cs.edit.controlPointsShown)
            spline->SetShowCtl(false);
    };
    MovePointsOf(cs, area, std::move(figure));
}

void ToggleControlPoints(commandStates& cs, viewArea& area) {
    rbspline* spline = CurrentSpline(cs.edit, area.world);
    if (spline == nullptr) return SetStatusMessage("No control points to show!");
    spline->ToggleCtlPts();
}

void BindSplineCommands(commandTree& tree, viewArea& area, commandStates& states) {
    commandStates& cs = states;
    tree.BindCommand(commandId::splineOpen, [&cs, &area] { CreateSpline(cs, area, kOpenSpline); });
    tree.BindCommand(commandId::splinePeriodic,
                     [&cs, &area] { CreateSpline(cs, area, kPeriodicSpline); });
    tree.BindCommand(commandId::splineClosed,
                     [&cs, &area] { CreateSpline(cs, area, kClosedSpline); });
    tree.BindCommand(commandId::splineSelect, [&cs, &area] { SelectSpline(cs, area); });
    tree.BindCommand(commandId::splineEditRes, [&cs, &area] { EditSplineRes(cs, area); });
    tree.BindCommand(commandId::splineMoveCtrl, [&cs, &area] { MoveControlPoints(cs, area); });
    tree.BindCommand(commandId::splineToggleCtrl, [&cs, &area] { ToggleControlPoints(cs, area); });
}

}  // namespace tarn
