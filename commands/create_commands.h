// The creation commands of the CREATE panel that need only typed answers and the copy command.
//
// Each command is a dialogue over one world: it asks its questions in a fixed order, stops
// without a word when one is cancelled, and ends by adding the new shape below the current
// object (AddToWorld refreshes the views). A shape the world refuses is destroyed here.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "shapes/resolution_bounds.h"
#include "shell/menu_panel.h"

namespace tarn {

struct commandStates;
class shape;
class viewArea;
class world;

// Makers of the parametric sphere and cylinder that the "P" answers of Sphere and Cylinder
// create. Without a maker that answer shows "This item is not yet implemented!" and the
// command stops.
struct parametricQuadrics {
    std::function<std::unique_ptr<shape>(float r)> sphere;
    std::function<std::unique_ptr<shape>(float r, float h)> cylinder;
};

// Binds every command of the CREATE panel and its POLYGON, PWLCURVE and SPLINES panels (but
// ReadShp) to their command identifiers; the commands act on area, which must outlive the
// tree's use of them. The parametric makers answer the P choices of Sphere and Cylinder.
void BindCreateCommands(commandTree& tree, viewArea& area, commandStates& states,
                        parametricQuadrics parametric = {});

// --- the commands ---
void CreateBlock(world& w);
void CreateRectangle(world& w);
// A parametric or a discrete sphere (a `dsphere` of the resolution asked).
void CreateSphere(world& w, const parametricQuadrics& parametric);
// A parametric or a discrete cylinder, solid or not.
void CreateCylinder(world& w, const parametricQuadrics& parametric);
// Always discrete.
void CreateCone(world& w);
// The "OBJECTS" list of every shape; the chosen one is copied under the current object after
// asking its name. Nothing chosen does nothing.
void CopyObject(world& w);

// --- dialogue helpers shared by the creation commands ---
// The resolutions a discrete quadric's body can be built with.
struct resolutionRange {
    int minimum;         // the kind's SetRes minimum
    int maximum;         // the kind's bound in shapes/resolution_bounds.h
    const char* tooLow;  // the status text of an answer from 1 up to below the minimum
};
inline constexpr resolutionRange kSphereResolutions{4, kMaxSphereRes,
                                                    "Invalid resolution for discrete sphere!"};
inline constexpr resolutionRange kCylinderResolutions{3, kMaxCylConeRes,
                                                      "Invalid resolution for discrete cylinder!"};
inline constexpr resolutionRange kConeResolutions{3, kMaxCylConeRes,
                                                  "Invalid resolution for discrete cone!"};

// "Enter resolution:  res = " with the default. An answer below 1, or above the maximum (a
// larger body would cost too much memory), keeps the default after the status "Invalid
// resolution!  Default value used.". An answer from 1 up to below the minimum would make a
// body with no volume: the status shows range.tooLow and the question is asked again,
// offering that answer. False when cancelled.
bool AskResolution(int defaultRes, const resolutionRange& range, int& res);
// AskFloat, and AskTwoFloats, for radii and heights, which must be lengths: an answer below
// the zero-length tolerance 1e-6 (zero, negative, or text that is no number, which reads as 0)
// gives "Invalid input!" and the question again, offering the refused values. The values
// change only when the result is true.
bool AskPositiveFloat(const std::string& question, float& v);
bool AskPositiveTwoFloats(const std::string& question, float& a, float& b);
// A name that cannot be cancelled: AskText again and again (a cancel or an empty answer asks
// anew) until a name is given. False only when the dialogue can no longer answer at all.
bool AskRepeatedName(const std::string& question, std::string& name);
// The values formatted as float defaults ("%-15.3f", trailing blanks removed), joined by ",".
std::string JoinFloats(std::initializer_list<float> values);

}  // namespace tarn
