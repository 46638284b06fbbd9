// The parametric sphere and cylinder behind the "P" answers of Sphere and Cylinder.
#pragma once

#include "commands/create_commands.h"

namespace tarn {

// A `sphere` of radius r and a `cylinder` of radius r and height h.
parametricQuadrics ParametricQuadricMakers();

}  // namespace tarn
