// The body builders behind the sweeps (sweeps.h): tabulated cylinders from a polyline and a
// direction, surfaces of revolution from a profile already expressed in the axis frame.
#pragma once

#include <memory>
#include <vector>

#include "shapes/discrete/dsf_body.h"

namespace tarn {

// The tcsCase of an open tabulated cylinder.
inline constexpr int kOpenTabCylCase = 0;
// The gridCase of full revolutions: a grid closed in the angle direction, or the pole layout.
inline constexpr int kClosedGridCase = 0;
inline constexpr int kPoleGridCase = 1;

// The open tabulated cylinder of points (at least two) along d: a 2-row open grid. Another
// case shows "Impossible case in dsfBody constructor (tcsCase)!" and gives null. Degenerate
// normals become (0, 0, 1) with "Degenerate case in tabulated cylinder!".
std::unique_ptr<dsfBody> MakeTabCylBody(int tcsCase, const std::vector<point3>& points,
                                        const vector3& d);
// The closed tabulated cylinder of the m distinct points (at least three, the closing point
// dropped) along d, with the requested caps; its ring edges are ridged where a cap meets them.
std::unique_ptr<dsfBody> MakeClosedTabCylBody(const std::vector<point3>& points, const vector3& d,
                                              bool bottom, bool top);

// A full revolution of the profile (at least two points; three for the pole layout) with res
// (at least 3) steps. Another case shows "Impossible case in dsfBody constructor (gridCase)!"
// and gives null.
std::unique_ptr<dsfBody> MakeFullRevolutionBody(int gridCase, const std::vector<point3>& profile,
                                                int res);
// The open grid of the profile points turned from start to end in steps steps.
std::unique_ptr<dsfBody> MakePartialRevolutionBody(const std::vector<point3>& profile, float start,
                                                   float end, int steps);

}  // namespace tarn
