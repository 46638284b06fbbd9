// Full 4x4 products for projections (the frame helpers force a rigid bottom row, which a
// projection does not have), pixel rounding, the screen's pixel aspect and the two standard
// cameras.
#pragma once

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"

namespace tarn {

// out = a b as full 4x4 matrices in column order: b is applied first. out may alias a or b.
void Multiply4(const frame& a, const frame& b, frame& out);
// The 4-vector m (x, y, z, 1), every row computed.
point4 Transform4(const frame& m, float x, float y, float z);
// floor(v) as a pixel, kept within +-2^30 so that far-away points stay representable.
int FloorPixel(float v);

// The view-plane point under pixel (px, py), in the display's camera coordinates: the window
// point (wx, wy) at z = -f, f the focal length, in a perspective display (the eye looks along
// -z), and at z = 0 in the orthographic one.
point3 ViewPlanePoint(const display& d, int px, int py);

// The screen's ASPECTY / ASPECTX: square pixels on every screen the program draws on.
inline constexpr float kPixelAspect = 1.0f;

// A camera at eye looking along -towardsEye, up leaning to world +z; f = 1.0. A zero
// direction gives the (1, 1, 1) view.
camera LookAtCamera(const point3& eye, const vector3& towardsEye);
// Eye (10, 10, 10) looking at the origin: view 0 at start and after StdVw.
camera StandardCamera();
// Eye (0, 0, 1000000) looking down world z, camera x and y the world's: view 1.
camera OrthographicCamera();

}  // namespace tarn
