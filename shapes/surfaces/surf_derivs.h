// The shared derivative array of the surface evaluators.
#pragma once

#include "geometry/vector3.h"

namespace tarn {

// Written by UvPartials and the second-order operations: entry 0 the point, 1 and 2 first
// partials, 3 to 5 second-order results (each operation says which). Callers read it
// immediately after the call; like the curve evaluators' state it is not re-entrant.
inline constexpr int kNumSurfDerivs = 6;
extern vector3 surfDerivs[kNumSurfDerivs];

}  // namespace tarn
