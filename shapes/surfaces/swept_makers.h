// The makers of the swept surfaces behind the sweeps of every parametric curve.
#pragma once

namespace tarn {

// Installs the tabulated-cylinder and revolution makers of the parametric curves.
void InstallSweptSurfaceMakers();

}  // namespace tarn
