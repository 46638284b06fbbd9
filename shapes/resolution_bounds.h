// The largest resolutions the shapes take, set from what a body of that resolution costs, so
// that no single shape, typed in or read from a file, needs more than about 64 MB (and no count
// derived from a resolution can overflow a body's 32-bit indices):
//   curves (dcircle, ellipse, circle, pmspline, rbspline): res + 1 points of 12 bytes;
//     2^21 gives 25 MB, leaving room for the projected points a display makes while drawing;
//   discrete sphere: about 70 bytes per res x res (points, normals, vertices, facets, edges and
//     their index lists); 768 gives 41 MB;
//   discrete cone and cylinder: about 344 bytes per res; 2^17 gives 45 MB.
#pragma once

namespace tarn {

inline constexpr int kMaxCurveRes = 1 << 21;
inline constexpr int kMaxSphereRes = 768;
inline constexpr int kMaxCylConeRes = 1 << 17;

// The bodies' costs behind the bounds above, for the tests that hold the bounds to them.
inline constexpr long long kMaxShapeBytes = 64ll << 20;

}  // namespace tarn
