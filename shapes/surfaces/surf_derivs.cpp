/*
 * Holds the one definition of the array that surface evaluators write into.
 */
#include "shapes/surfaces/surf_derivs.h"

namespace tarn {

vector3 surfDerivs[kNumSurfDerivs];

}  // namespace tarn
