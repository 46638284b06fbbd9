// What the discrete sphere, cone and cylinder share: the resolution rule of their SetRes and the
// parameter fields of cones and cylinders in listings and world images. The service that
// rebuilds a shape's body after its resolution changed is one of the views' (view_hooks.h).
#pragma once

#include <cstdint>
#include <iosfwd>

#include "shapes/resolution_bounds.h"

namespace tarn {

class imageReader;
class imageWriter;
class shape;

// Rebuilds a shape's body after a change of its resolution: in the views of its world
// (world::RemakeInViews) when it is in one, otherwise only the body (RemakeBody).
void RemakeAfterResChange(shape& s);

// The SetRes rule: the same value does nothing; a value from minimum to maximum is stored in
// res and the body rebuilt; anything else shows alert and changes nothing.
void SetQuadricRes(shape& s, std::int32_t& res, int requested, int minimum, int maximum,
                   const char* alert);

// The fields of cones and cylinders after the body.
struct cylConeParams {
    float r = 1;
    float h = 1;
    std::int32_t res = 3;
    bool solid = false;
};

// "  r    :  ", "  h    :  ", "  res  :  " and "  solid:  " lines, straight after the body lines
// (no empty line between them, unlike the sphere's radius).
void PrintCylConeParams(std::ostream& out, const cylConeParams& p);
// Bytes 192..207 of the raw image: r, h, res, the solid byte and three reserved bytes.
bool WriteCylConeParams(imageWriter& out, const cylConeParams& p);
// Reads the same; fails for a resolution below 2 or above kMaxCylConeRes.
bool ReadCylConeParams(imageReader& in, cylConeParams& p);

}  // namespace tarn
