// Bodies of the discrete sphere, cylinder and cone, and the pole layout the sphere shares with
// full revolutions whose profile starts and ends on the axis.
//
// Pole layout of res meridians and c latitude bands: point 0 is the first pole, meridian j
// holds the ring points 1 + j(c - 1) .. j(c - 1) + c - 1 (ring k = 1..c-1), the last point is
// the second pole. Facet j c + k is band k of the strip between meridians j and j + 1 (band 0
// a triangle at the first pole, band c - 1 one at the last pole). The facet normals come first
// (normal index = facet index), then one vertex normal per point; there is one vertex per point.
//
// Cylinders and cones stand on the local x-y plane with their axis along local z. A negative
// height is built as the mirror image of the positive one: points and normals are reflected in
// the x-y plane and every facet's vertex run is reversed, so facets keep winding
// counter-clockwise seen from the side their normals point to.
#pragma once

#include <memory>

#include "shapes/discrete/dsf_body.h"

namespace tarn {

// The pole layout of res meridians (at least 3) and bands bands (at least 2): vertices,
// findices, facets, vindices and edges laid out, points and normals sized and zero. Null
// otherwise.
std::unique_ptr<dsfBody> MakePoleBody(int res, int bands);

// Point index of ring k (1..bands-1) on meridian j (read modulo res) of a pole layout.
inline int PoleRingPoint(int j, int k, int res, int bands) {
    return 1 + ((j % res + res) % res) * (bands - 1) + (k - 1);
}

// The sphere of radius r about the origin with its poles on the local x axis, res meridians
// and res / 2 bands (res at least 4; null otherwise).
std::unique_ptr<dsfBody> MakeSphereBody(float r, int res);

// The cylCone body cases.
inline constexpr int kCylinderCase = 0;
inline constexpr int kConeCase = 1;

// The cylinder (kind 0) or the cone (kind 1) of base radius r and height h with res sides (at
// least 2), capped when solid. Any other kind shows "Impossible case in dsfBody constructor
// (cylCone)!" and gives null.
std::unique_ptr<dsfBody> MakeCylConeBody(int kind, float r, float h, int res, bool solid);

}  // namespace tarn
