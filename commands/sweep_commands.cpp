/*
 * Lets the user choose a curve of the world and sweeps it into a new surface, along a vector or
 * about an axis. Both commands go through one chooser, which filters the shapes, opens the list
 * and hands the chosen curve to a callback. The callback asks the remaining questions, has the
 * curve build the surface and adds it to the world under the name entered. Cancelling the vector,
 * axis, arc or name question ends the command before anything is built.
 */
#include "commands/sweep_commands.h"

#include <cctype>
#include <string>
#include <utility>

#include "display/view_area.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"
#include "shell/menu_panel.h"

namespace tarn {

namespace {

constexpr float kDegree = 0.017453f;
constexpr float kFullTurn = 6.283185f;
// The "CURVES" list; command gets the chosen curve. impossible: the status text for a name
// that is not among the curves.
void ChooseCurve(world& w, const char* impossible, std::function<void(shape&)> command) {
    const shapePredicate curves = [](const shape& s) { return s.IsCurve(); };
    if (w.CountMatching(curves) == 0) return Message("There are no curves in the world!");
    w.FillChoicesMatching(curves);
    // The callback owns the moved command but holds impossible only as a pointer, so that text
    // must outlive the list; both callers pass string literals.
    w.ChooseFromList("CURVES", [&w, impossible, command = std::move(command)](const char* name) {
        if (name == nullptr) return SetStatusMessage("No curve was selected!");
        shape* chosen = w.FindChoice(name);
        if (chosen == nullptr) return SetStatusMessage(impossible);
        command(*chosen);
    });
}

void Extrude(world& w, const shape& curve) {
    float x = 0, y = 0, z = 1;
    if (!AskVector3("Sweep vector:  ", x, y, z)) return;
    bool base = false, top = false;
    // Caps are offered only for a closed curve of kind 2; for other curves both flags stay false
    // and no question is asked.
    if (curve.IsClosed() && curve.Kind() == 2) {
        base = Confirm("Add a base? ");
        top = Confirm("Add a top? ");
    }
    std::string name;
    if (!AskText("Enter extrusion name: ", name)) return;
    std::unique_ptr<shape> surface = curve.TabCylShapeP(x, y, z, base, top);
    if (surface == nullptr) return Message("NULL returned by TabCylShapeP!");
    if (w.AddToWorld(surface, name) != kAdded) Message("Error adding extrusion!");
}

void Revolve(world& w, const shape& curve) {
    point3 a, b;
    if (!AskAxis(a, b)) return;
    std::string name;
    if (!AskText("Enter surface of revolution name: ", name)) return;
    // The full turn has its own constant, since 360 * kDegree gives only 6.28308. Typed bounds are
    // converted instead: 90 to 180 becomes about 1.5708 to 3.1415.
    float start = 0, end = kFullTurn;
    if (!Confirm("Full revolution? ")) {
        float from = 0, to = 360;
        if (!AskTwoFloats("Enter arc bounds (a,b) in degrees: ", from, to)) return;
        start = from * kDegree;
        end = to * kDegree;
    }
    std::unique_ptr<shape> surface = curve.GenRevolvedShapeP(a, b, start, end);
    if (surface == nullptr) return;  // the sweep has told the user why
    if (w.AddToWorld(surface, name) != kAdded) Message("Error adding surface of revolution!");
}

}  // namespace

bool AskAxis(point3& a, point3& b) {
    // Only the first letter counts, in either case, so "xyz" means X. An empty answer becomes '\0'
    // and falls to the default case. The cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    for (;;) {
        std::string answer;
        if (!Ask("Enter axis (x,y,z,p):  ", answer)) return false;
        const char c = answer.empty()
                           ? '\0'
                           : static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
        a = point3{0, 0, 0};
        switch (c) {
            case 'X':
                b = point3{1, 0, 0};
                return true;
            case 'Y':
                b = point3{0, 1, 0};
                return true;
            case 'Z':
                b = point3{0, 0, 1};
                return true;
            case 'P':
                b = point3{0, 0, 0};
                if (!AskVector3("First point:  ", a.x, a.y, a.z) ||
                    !AskVector3("Second point:  ", b.x, b.y, b.z)) {
                    Message("Bad input! Reenter value.");
                    return false;
                }
                return true;
            default:
                Message("Invalid input! Reenter value.");
                // Without this exit, a port that cannot answer could keep the loop asking forever.
                if (!DialoguePort().CanAnswer()) return false;
        }
    }
}

void ExtrudeCurve(viewArea& area) {
    world& w = area.world;
    ChooseCurve(w, "Impossible case in UseExtrudeCurve!",
                [&w](shape& curve) { Extrude(w, curve); });
}

void RevolveCurve(viewArea& area) {
    world& w = area.world;
    ChooseCurve(w, "Impossible case in UseRevolutionCurve!",
                [&w](shape& curve) { Revolve(w, curve); });
}

void BindSweepCommands(commandTree& tree, viewArea& area) {
    tree.BindCommand(commandId::createExtrude, [&area] { ExtrudeCurve(area); });
    tree.BindCommand(commandId::createRevolve, [&area] { RevolveCurve(area); });
}

}  // namespace tarn
