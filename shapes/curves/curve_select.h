// Choosing a parametric curve of the world for a smooth path ("PRM CURVS"), and the
// resolution prompt of a curve. Both go through the world's selection-list seam and the
// dialogue, so they run without a window.
//
// The chosen curve is handed on as an independent copy: the path made from it never refers to
// the shape in the world.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shapes/curves/pcurve.h"
#include "shapes/world.h"

namespace tarn {

// Receives the copy of the chosen curve (the smooth path takes it).
using pcurveReceiver = std::function<void(std::unique_ptr<pcurve>)>;

// The "PRM CURVS" selection list over the world's parametric curves (Kind 3); the choice goes
// to DoSelectPcCurve and then to receive. With none in the world: "There are no appropriate
// shapes in the world!" and false, no list shown.
bool SelectPcCurve(world& w, pcurveReceiver receive);

// No name: status line "No curve was selected!". A name not in the world: "Impossible case #1
// in DoSelectPcCurve!"; a copy that is not a parametric curve: "Impossible case #2 in
// DoSelectPcCurve!". Otherwise receive gets a copy of the named curve.
void DoSelectPcCurve(world& w, const char* name, const pcurveReceiver& receive);

// "New resolution for " name ":  " with the curve's resolution as default; an answer goes to
// SetCurveRes. False when the question was cancelled.
bool AskCurveRes(pcurve& c, const std::string& name);

}  // namespace tarn
