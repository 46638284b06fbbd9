#include "commands/polygon_commands.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_states.h"
#include "commands/create_commands.h"
#include "commands/edit_state.h"
#include "commands/point_drag.h"
#include "display/view_area.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/pick_record.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"
#include "shell/menu_panel.h"
#include "shell/mouse_mode.h"
#include "shell/point_entry.h"

namespace tarn {

namespace {

constexpr int kCenterStatus = 450;  // "Enter center (use mouse or keyboard)"
constexpr int kCircleRes = 12;

// The finished points of the last PickPoints; empty when it was cancelled.
std::vector<point3> Picked(const interaction& modes) {
    int count = 0;
    const std::vector<point3>& points = PickedPoints(modes, count);
    return count > 0 ? points : std::vector<point3>{};
}

// --- polygon and piecewise-linear curve ---

struct polygonKind {
    const char* question;
    const char* nameQuestion;
    const char* failure;
    // Selects pwlCurve over polyCurve and also keeps the new curve out of the current-polygon
    // state.
    bool pwl;
};
constexpr polygonKind kPolygon{"Closed Polygon? ", "Enter polygon name: ", "Error adding Polygon!",
                               false};
constexpr polygonKind kPwlCurve{"Closed Pwlcurve? ",
                                "Enter pwlcurve name: ", "Error adding Pwlcurve!", true};

void PolygonPicked(commandStates& cs, viewArea& area, const polygonKind& kind, bool closed) {
    std::vector<point3> points = Picked(cs.modes);
    if (points.empty()) {
        SetStatusMessage(closed ? "No polygon was selected!" : "No points were selected!");
        area.ActiveView().Redraw();
        return;
    }
    std::unique_ptr<shape> curve;
    if (kind.pwl)
        curve = std::make_unique<pwlCurve>(std::move(points), closed);
    else
        curve = std::make_unique<polyCurve>(std::move(points), closed);
    editState& e = cs.edit;
    shape* made = curve.get();
    if (!kind.pwl) {
        GiveBackPolygonColour(e, area.world);
        e.currentPolygon = made;
        e.polygonHue = made->hue;
    }
    std::string name;
    const bool named = AskRepeatedName(kind.nameQuestion, name);
    if (named && area.world.AddToWorld(curve, name) == kAdded) return;
    if (e.currentPolygon == made) e.currentPolygon = nullptr;
    if (named) SetStatusMessage(kind.failure);
}

void CreatePolygonCurve(commandStates& cs, viewArea& area, const polygonKind& kind) {
    const bool closed = Confirm(kind.question);
    cs.edit.closed = closed;
    PickPoints(cs.modes, kDefaultMaxPoints, closed, kPickPointsStatus,
               [&cs, &area, &kind, closed] { PolygonPicked(cs, area, kind, closed); });
}

// --- circle and facet ---

void CirclePicked(viewArea& area, bool viewsTaken) {
    auto restore = [&area, viewsTaken] {
        if (viewsTaken) area.RestoreViews();
    };
    const pickRecord& pick = area.world.pick;
    if (pick.cancelled) return restore();
    const point3 centre{pick.planeX, pick.planeY, 0};
    float r = 1;
    if (!AskFloat("Enter radius:  r = ", r)) return restore();
    std::string name;
    if (!AskRepeatedName("Enter circle name: ", name)) return restore();
    std::unique_ptr<shape> c = MakeCircle(r, kCircleRes);
    c->Translate(vector3{centre.x, centre.y, centre.z});
    restore();
    if (area.world.AddToWorld(c, name) != kAdded) Message("Error adding circle!");
}

void FacetPicked(const interaction& modes, viewArea& area, bool viewsTaken) {
    auto restore = [&area, viewsTaken] {
        if (viewsTaken) area.RestoreViews();
    };
    std::vector<point3> points = Picked(modes);
    if (points.empty()) {
        SetStatusMessage("No facet was selected!");
        restore();
        area.Refresh();
        return;
    }
    std::string name;
    const bool named = AskRepeatedName("Enter facet name: ", name);
    restore();
    if (!named) return;
    std::unique_ptr<shape> made = FacetShapeP(static_cast<int>(points.size()), points.data());
    if (made == nullptr) {
        SetStatusMessage("Bad points selected for facet!");
        return;
    }
    if (area.world.AddToWorld(made, name) != kAdded) SetStatusMessage("Error adding facet!");
}

}  // namespace

void CreatePolygon(commandStates& cs, viewArea& area) { CreatePolygonCurve(cs, area, kPolygon); }

void CreatePwlCurve(commandStates& cs, viewArea& area) { CreatePolygonCurve(cs, area, kPwlCurve); }

void SelectPolygon(commandStates& cs, viewArea& area) {
    world& w = area.world;
    const shapePredicate polygonal = [](const shape& s) { return s.IsPolygonal(); };
    if (!w.AnyMatching(polygonal)) return;
    w.FillChoicesMatching(polygonal);
    w.ChooseFromList("SHAPES", [&cs, &area](const char* name) {
        world& w = area.world;
        if (name == nullptr) return SetStatusMessage("No polygonal curve was selected!");
        shape* chosen = w.FindChoice(name);
        if (chosen == nullptr) return SetStatusMessage("Impossible case in DoSelectPolyCurve!");
        editState& e = cs.edit;
        e.closed = chosen->IsClosed();
        e.twin = -1;
        MakeCurrentPolygon(e, area, *chosen);
    });
}

void MovePolygonPoints(commandStates& cs, viewArea& area) {
    world& w = area.world;
    shape* current = CurrentPolygon(cs.edit, w);
    dcurve* curve = current != nullptr ? current->AsDcurve() : nullptr;
    if (curve == nullptr) return SetStatusMessage("No polygon to modify!");
    if (!curve->bodyP || curve->bodyP->points.empty())
        return Message("Current polygon had no points!");
    pointFigure figure;
    figure.figure = [&cs, &w, current]() {
        return CurrentPolygon(cs.edit, w) == current ? current : nullptr;
    };
    figure.points = [curve]() -> std::vector<point3>& { return curve->bodyP->points; };
    figure.closed = curve->closed;
    figure.changed = [&area, curve] {
        curve->SetReproject(true);
        curve->ReProject(area.ActiveView().Display());
        area.ActiveView().Redraw();
    };
    MovePointsOf(cs, area, std::move(figure));
}

void CreateCircle(commandStates& cs, viewArea& area) {
    const bool viewsTaken = area.UseXYViewOnly();
    PickPoint(cs.modes, area.world.pick, kCenterStatus,
              [&area, viewsTaken] { CirclePicked(area, viewsTaken); });
}

void CreateFacet(commandStates& cs, viewArea& area) {
    EnterPolygonEditing(cs.edit);
    const bool viewsTaken = area.UseXYViewOnly();
    PickPoints(cs.modes, kDefaultMaxPoints, true, kPickClosedPointsStatus,
               [&cs, &area, viewsTaken] { FacetPicked(cs.modes, area, viewsTaken); });
}

void BindPolygonCommands(commandTree& tree, viewArea& area, commandStates& states) {
    commandStates& cs = states;
    tree.BindCommand(commandId::createCircle, [&cs, &area] { CreateCircle(cs, area); });
    tree.BindCommand(commandId::createFacet, [&cs, &area] { CreateFacet(cs, area); });
    tree.BindCommand(commandId::polygonCreate, [&cs, &area] { CreatePolygon(cs, area); });
    tree.BindCommand(commandId::polygonSelect, [&cs, &area] { SelectPolygon(cs, area); });
    tree.BindCommand(commandId::polygonMovePoints, [&cs, &area] { MovePolygonPoints(cs, area); });
    tree.BindCommand(commandId::pwlCurveCreate, [&cs, &area] { CreatePwlCurve(cs, area); });
}

}  // namespace tarn
