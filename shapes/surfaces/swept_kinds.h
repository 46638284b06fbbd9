// The swept and analytic surfaces in the table of record kinds, and their makers behind the
// sweeps of every parametric curve.
#pragma once

namespace tarn {

// Registers the readers of codes 130 to 133 and installs the tabulated-cylinder and
// revolution makers of the parametric curves.
void RegisterSweptSurfaceKinds();

}  // namespace tarn
