#include "commands/polygon_commands.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
#include "shell/point_entry.h"

namespace tarn {

namespace {

constexpr int kCenterStatus = 450;  // "Enter center (use mouse or keyboard)"
constexpr int kCircleRes = 12;

// The finished points of the last PickPoints; empty when it was cancelled.
std::vector<point3> Picked() {
    int count = 0;
    const std::vector<point3>& points = PickedPoints(count);
    return count > 0 ? points : std::vector<point3>{};
}

// --- polygon and piecewise-linear curve ---

struct polygonKind {
    const char* question;
    const char* nameQuestion;
    const char* failure;
    bool pwl;
};
constexpr polygonKind kPolygon{"Closed Polygon? ", "Enter polygon name: ", "Error adding Polygon!",
                               false};
constexpr polygonKind kPwlCurve{"Closed Pwlcurve? ",
                                "Enter pwlcurve name: ", "Error adding Pwlcurve!", true};

void PolygonPicked(viewArea& area, const polygonKind& kind, bool closed) {
    std::vector<point3> points = Picked();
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
    editState& e = EditState();
    shape* made = curve.get();
    if (!kind.pwl) {
        GiveBackPolygonColour(area.world);
        e.currentPolygon = made;
        e.polygonHue = made->hue;
    }
    std::string name;
    const bool named = AskRepeatedName(kind.nameQuestion, name);
    if (named && area.world.AddToWorld(curve, name) == kAdded) return;
    if (e.currentPolygon == made) e.currentPolygon = nullptr;
    if (named) SetStatusMessage(kind.failure);
}

void CreatePolygonCurve(viewArea& area, const polygonKind& kind) {
    const bool closed = Confirm(kind.question);
    EditState().closed = closed;
    PickPoints(kDefaultMaxPoints, closed, kPickPointsStatus,
               [&area, &kind, closed] { PolygonPicked(area, kind, closed); });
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

void FacetPicked(viewArea& area, bool viewsTaken) {
    auto restore = [&area, viewsTaken] {
        if (viewsTaken) area.RestoreViews();
    };
    std::vector<point3> points = Picked();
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

void CreatePolygon(viewArea& area) { CreatePolygonCurve(area, kPolygon); }

void CreatePwlCurve(viewArea& area) { CreatePolygonCurve(area, kPwlCurve); }

void SelectPolygon(viewArea& area) {
    world& w = area.world;
    const shapePredicate polygonal = [](const shape& s) { return s.IsPolygonal(); };
    if (!w.AnyMatching(polygonal)) return;
    w.FillChoicesMatching(polygonal);
    w.ChooseFromList("SHAPES", [&area](const char* name) {
        world& w = area.world;
        if (name == nullptr) return SetStatusMessage("No polygonal curve was selected!");
        shape* chosen = w.FindChoice(name);
        if (chosen == nullptr) return SetStatusMessage("Impossible case in DoSelectPolyCurve!");
        editState& e = EditState();
        e.closed = chosen->IsClosed();
        e.twin = -1;
        MakeCurrentPolygon(area, *chosen);
    });
}

void MovePolygonPoints(viewArea& area) {
    world& w = area.world;
    shape* current = CurrentPolygon(w);
    dcurve* curve = current != nullptr ? current->AsDcurve() : nullptr;
    if (curve == nullptr) return SetStatusMessage("No polygon to modify!");
    if (!curve->bodyP || curve->bodyP->points.empty())
        return Message("Current polygon had no points!");
    pointFigure figure;
    figure.figure = [&w, current]() { return CurrentPolygon(w) == current ? current : nullptr; };
    figure.points = [curve]() -> std::vector<point3>& { return curve->bodyP->points; };
    figure.closed = curve->closed;
    figure.changed = [&area, curve] {
        curve->SetReproject(true);
        curve->ReProject(area.ActiveView().Display());
        area.ActiveView().Redraw();
    };
    MovePointsOf(area, std::move(figure));
}

void CreateCircle(viewArea& area) {
    const bool viewsTaken = area.UseXYViewOnly();
    PickPoint(area.world.pick, kCenterStatus,
              [&area, viewsTaken] { CirclePicked(area, viewsTaken); });
}

void CreateFacet(viewArea& area) {
    EnterPolygonEditing();
    const bool viewsTaken = area.UseXYViewOnly();
    PickPoints(kDefaultMaxPoints, true, kPickClosedPointsStatus,
               [&area, viewsTaken] { FacetPicked(area, viewsTaken); });
}

void BindPolygonCommands(commandTree& tree, viewArea& area) {
    tree.BindCommand(commandId::createCircle, [&area] { CreateCircle(area); });
    tree.BindCommand(commandId::createFacet, [&area] { CreateFacet(area); });
    tree.BindCommand(commandId::polygonCreate, [&area] { CreatePolygon(area); });
    tree.BindCommand(commandId::polygonSelect, [&area] { SelectPolygon(area); });
    tree.BindCommand(commandId::polygonMovePoints, [&area] { MovePolygonPoints(area); });
    tree.BindCommand(commandId::pwlCurveCreate, [&area] { CreatePwlCurve(area); });
}

}  // namespace tarn
