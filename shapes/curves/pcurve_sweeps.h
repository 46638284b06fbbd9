// The surfaces that the sweeps of a parametric curve make live in the surface library above
// this one: it fixes their makers here when the program starts (InstallSweptSurfaceMakers).
// Every session of the process shares them: they are set once and read-only afterwards.
// Without makers the sweeps make nothing.
#pragma once

#include <memory>

#include "geometry/vector3.h"

namespace tarn {

class pcurve;
class shape;

struct parametricSweepMakers {
    // A tabulated cylinder of curve swept by sweep.
    std::unique_ptr<shape> (*tabCyl)(std::unique_ptr<pcurve> curve, const vector3& sweep) = nullptr;
    // The surface of revolution of curve about its own axis from a0 to a1.
    std::unique_ptr<shape> (*revolve)(std::unique_ptr<pcurve> curve, float a0, float a1) = nullptr;
};

// Only the first call sets the makers, thread-safe; every later call changes nothing.
void FixParametricSweepMakers(const parametricSweepMakers& makers);

}  // namespace tarn
