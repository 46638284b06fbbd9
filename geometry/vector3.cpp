// Vector arithmetic that needs a square root or a tolerance, and the polyline helpers.
#include "geometry/vector3.h"

#include <cmath>

namespace tarn {

// Measures, normalises and compares vectors, with Length under Normalize and PolylineLength, and
// FloatsEqual under PointsEqual and so ClosePolyline. Squares are summed in double, so a component
// of 1e30 does not overflow.
float Length(const vector3& v) {
    return static_cast<float>(std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z));
}

bool Normalize(const vector3& v, vector3& out) {
    const float len = Length(v);
    if (len < kTol) {
        out = v;
        return false;
    }
    // The braces build the whole result before assigning, so out may alias v.
    out = {v.x / len, v.y / len, v.z / len};
    return true;
}

bool NormalizeOr(const vector3& v, vector3& out) {
    if (Normalize(v, out)) return true;
    out = kZAxis;
    return false;
}

vector3 RemoveComponent(const vector3& a, const vector3& u) {
    const float d = Dot(a, u);
    return {a.x - d * u.x, a.y - d * u.y, a.z - d * u.z};
}

vector3 RemoveComponents(const vector3& a, const vector3& u, const vector3& w) {
    const float du = Dot(a, u);
    const float dw = Dot(a, w);
    // Both dots use the original a; if u and w were not orthogonal, their shared part would be
    // subtracted twice.
    return {a.x - du * u.x - dw * w.x, a.y - du * u.y - dw * w.y, a.z - du * u.z - dw * w.z};
}

// The tolerance is absolute: from 16 upwards adjacent floats differ by over 1e-6, so only
// identical values pass.
bool FloatsEqual(float a, float b) { return std::fabs(a - b) < kTol; }

bool PointsEqual(const point3& p, const point3& q) {
    return FloatsEqual(p.x, q.x) && FloatsEqual(p.y, q.y) && FloatsEqual(p.z, q.z);
}

bool IsFullTurn(float a, float b) { return std::fabs(std::fabs(b - a) - kTwoPi) < kTol; }

bool ClosePolyline(int n, point3* pts) {
    if (n <= 0) return true;
    if (!PointsEqual(pts[0], pts[n - 1])) return false;
    // Makes the ends identical, not merely within tolerance.
    pts[n - 1] = pts[0];
    return true;
}

// Gives 0 for fewer than two points.
float PolylineLength(int n, const point3* pts) {
    double sum = 0;
    for (int i = 1; i < n; ++i) sum += Length(Subtract(pts[i], pts[i - 1]));
    return static_cast<float>(sum);
}

}  // namespace tarn
