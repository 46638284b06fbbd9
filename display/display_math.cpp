#include "display/display_math.h"

#include <cmath>

namespace tarn {

void Multiply4(const frame& a, const frame& b, frame& out) {
    // Collecting the product in r lets out be a or b without overwriting entries still to be read.
    frame r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += double(a[k * 4 + row]) * b[col * 4 + k];
            r[col * 4 + row] = float(s);
        }
    }
    out = r;
}

point4 Transform4(const frame& m, float x, float y, float z) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14], m[3] * x + m[7] * y + m[11] * z + m[15]};
}

int FloorPixel(float v) {
    constexpr float kLimit = 1073741824.0f;   // 2^30
    if (!(v > -kLimit)) return -int(kLimit);  // also catches NaN
    if (v > kLimit) return int(kLimit);
    // Floor keeps pixels evenly wide across zero: -0.25 becomes -1, where a plain cast would give
    // 0.
    return int(std::floor(v));
}

camera LookAtCamera(const point3& eye, const vector3& towardsEye) {
    frame camToWorld;
    LookFrameUpright(towardsEye, eye, camToWorld);
    camera cam;
    InvertRigid(camToWorld, cam.view);
    cam.focal = 1.0f;
    return cam;
}

camera StandardCamera() { return LookAtCamera({10, 10, 10}, {1, 1, 1}); }

camera OrthographicCamera() { return LookAtCamera({0, 0, 1000000}, {0, 0, 1}); }

point3 ViewPlanePoint(const display& d, int px, int py) {
    float wx = 0, wy = 0;
    d.ScreenToWindow(px, py, wx, wy);
    return {wx, wy, d.IsOrthographic() ? 0.0f : -d.GetFocalLength()};
}

}  // namespace tarn
