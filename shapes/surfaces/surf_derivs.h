// The point and partials of a surface at one (u, v), as the surface operations return them.
#pragma once

#include "geometry/vector3.h"

namespace tarn {

// Entries of a surface's derivative arrays in the order S, S_u, S_v, S_uu, S_uv, S_vv.
inline constexpr int kNumSurfDerivs = 6;

// Filled by UvPartials (s, su, sv), UPartials2 (s, su, suu), VPartials2 (s, sv, svv) and
// AllPartials (all six), in the surface's own coordinates; the fields an operation does not
// name keep the values they had.
struct surfPartials {
    point3 s;
    vector3 su, sv;
    vector3 suu, suv, svv;
};

}  // namespace tarn
