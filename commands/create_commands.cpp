#include "commands/create_commands.h"

#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "commands/polygon_commands.h"
#include "commands/spline_commands.h"
#include "commands/sweep_commands.h"
#include "display/view_area.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/quadric.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// An absolute bound in world units, not relative to the other dimensions: a block of 1 x 1 x
// 0.0000005 is refused, while a dimension of -1 passes because only the magnitude is compared.
constexpr float kDegenerate = 1e-6f;

bool AnyDegenerate(std::initializer_list<float> values) {
    for (float v : values) {
        if (std::fabs(v) < kDegenerate) return true;
    }
    return false;
}

// A radius or height: finite and not below the zero-length tolerance.
bool IsSize(float v) { return std::isfinite(v) && v >= kDegenerate; }

// Adds s under the current object; failure shows failureText and destroys the shape.
void AddOrReport(world& w, std::unique_ptr<shape> s, const std::string& name,
                 const char* failureText) {
    // AddToWorld takes the pointer by reference, so a shape it leaves in s is freed when this
    // function returns.
    if (w.AddToWorld(s, name) != kAdded) Message(failureText);
}

// AskChoice's "(P)arametric or (D)iscrete <kind>? (P/D) ": true for D.
bool DiscreteChosen(const std::string& kind) {
    const char c = AskChoice("(P)arametric or (D)iscrete " + kind + "? (P/D) ", 'P', 'D');
    // The cast keeps toupper defined for negative char values. Any reply but d or D counts as
    // parametric.
    return std::toupper(static_cast<unsigned char>(c)) == 'D';
}

// The parametric shape of a maker, or null after telling the user it is not there yet.
template <typename Maker, typename... Args>
std::unique_ptr<shape> MakeParametric(const Maker& maker, Args... args) {
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (maker) return maker(args...);
    Message("This item is not yet implemented!");
    return nullptr;
}

}  // namespace

std::string JoinFloats(std::initializer_list<float> values) {
    std::string text;
    for (float v : values) {
        // Empty text marks the first value, so no comma leads: 1, 0, 2 gives "1.000,0.000,2.000".
        if (!text.empty()) text += ",";
        text += FormatFloat(v);
    }
    return text;
}

bool AskResolution(int defaultRes, const resolutionRange& range, int& res) {
    int answer = defaultRes;
    for (;;) {
        if (!AskInt("Enter resolution:  res = ", answer)) return false;
        if (answer < 1 || answer > range.maximum) {
            SetStatusMessage("Invalid resolution!  Default value used.");
            res = defaultRes;
            return true;
        }
        if (answer >= range.minimum) {
            res = answer;
            return true;
        }
        SetStatusMessage(range.tooLow);
    }
}

bool AskPositiveFloat(const std::string& question, float& v) {
    float answer = v;
    for (;;) {
        if (!AskFloat(question, answer)) return false;
        if (IsSize(answer)) {
            v = answer;
            return true;
        }
        Message("Invalid input!");
    }
}

bool AskPositiveTwoFloats(const std::string& question, float& a, float& b) {
    float first = a, second = b;
    for (;;) {
        if (!AskTwoFloats(question, first, second)) return false;
        if (IsSize(first) && IsSize(second)) {
            a = first;
            b = second;
            return true;
        }
        Message("Invalid input!");
    }
}

bool AskRepeatedName(const std::string& question, std::string& name) {
    for (;;) {
        name.clear();
        if (AskText(question, name) && !name.empty()) return true;
        // Without this test a dialogue that can no longer answer would keep the loop running
        // forever.
        if (!DialoguePort().CanAnswer()) return false;
    }
}

// --- the commands ---

void CreateBlock(world& w) {
    float x = 1, y = 1, z = 1;
    if (!AskVector3("Enter dimensions of block:  x y z = ", x, y, z)) return;
    if (AnyDegenerate({x, y, z})) {
        SetStatusMessage("Degenerate dimensions for block: " + JoinFloats({x, y, z}));
        return;
    }
    std::string name;
    if (!AskText("Enter block name: ", name)) return;
    AddOrReport(w, std::make_unique<block>(x, y, z), name, "Error adding block!");
}

// The rectangle is a facet in the local x-y plane, centred on the origin.
void CreateRectangle(world& w) {
    float width = 1, height = 1;
    if (!AskTwoFloats("Enter width and height of rectangle:  w h = ", width, height)) return;
    if (AnyDegenerate({width, height})) {
        SetStatusMessage("Degenerate dimensions for rectangle: " + JoinFloats({width, height}));
        return;
    }
    std::string name;
    if (!AskText("Enter rectangle name: ", name)) return;
    const float hw = width / 2, hh = height / 2;
    // Counterclockwise seen from +z; width 4 and height 2 give (-2,-1), (2,-1), (2,1), (-2,1).
    const point3 corners[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    std::unique_ptr<shape> rectangle = FacetShapeP(4, corners);
    if (rectangle == nullptr) return;  // the facet has told the user why
    AddOrReport(w, std::move(rectangle), name, "Error adding rectangle!");
}

void CreateSphere(world& w, const parametricQuadrics& parametric) {
    float r = 1;
    if (!AskPositiveFloat("Enter radius:  r = ", r)) return;
    std::string name;
    if (!AskText("Enter sphere name: ", name)) return;
    std::unique_ptr<shape> sphere;
    if (DiscreteChosen("sphere")) {
        int res = 0;
        if (!AskResolution(12, kSphereResolutions, res)) return;
        sphere = std::make_unique<dsphere>(r, res);
    } else {
        sphere = MakeParametric(parametric.sphere, r);
    }
    if (sphere != nullptr) AddOrReport(w, std::move(sphere), name, "Error adding sphere!");
}

void CreateCylinder(world& w, const parametricQuadrics& parametric) {
    float r = 1, h = 2;
    if (!AskPositiveTwoFloats("Enter radius and height:  r,h = ", r, h)) return;
    std::string name;
    if (!AskText("Enter cylinder name: ", name)) return;
    std::unique_ptr<shape> cylinder;
    if (DiscreteChosen("cylinder")) {
        int res = 0;
        if (!AskResolution(12, kCylinderResolutions, res)) return;
        const bool solid = Confirm("Create a solid cylinder? ");
        cylinder = std::make_unique<dcylinder>(r, h, res, solid);
    } else {
        cylinder = MakeParametric(parametric.cylinder, r, h);
    }
    if (cylinder != nullptr) AddOrReport(w, std::move(cylinder), name, "Error adding cylinder!");
}

void CreateCone(world& w) {
    float r = 1, h = 1;
    int res = 0;
    if (!AskPositiveTwoFloats("Enter radius and height:  r,h = ", r, h) ||
        !AskResolution(12, kConeResolutions, res))
        return;
    const bool solid = Confirm("Create a solid cone? ");
    std::string name;
    if (!AskText("Enter cone name: ", name)) return;
    AddOrReport(w, std::make_unique<dcone>(r, h, res, solid), name, "Error adding cone!");
}

void CopyObject(world& w) {
    w.ShowObjectChoices([&w](shape* chosen) {
        if (chosen != nullptr) w.CopyIntoWorld(*chosen);
    });
}

void BindCreateCommands(commandTree& tree, viewArea& area, commandStates& states,
                        parametricQuadrics parametric) {
    world& w = area.world;
    tree.BindCommand(commandId::createBlock, [&w] { CreateBlock(w); });
    tree.BindCommand(commandId::createRectangle, [&w] { CreateRectangle(w); });
    tree.BindCommand(commandId::createSphere, [&w, parametric] { CreateSphere(w, parametric); });
    tree.BindCommand(commandId::createCylinder,
                     [&w, parametric] { CreateCylinder(w, parametric); });
    tree.BindCommand(commandId::createCone, [&w] { CreateCone(w); });
    tree.BindCommand(commandId::copyObject, [&w] { CopyObject(w); });
    BindPolygonCommands(tree, area, states);
    BindSplineCommands(tree, area, states);
    BindSweepCommands(tree, area);
}

}  // namespace tarn
