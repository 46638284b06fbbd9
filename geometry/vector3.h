// Three-component single-precision vectors and points, and the planar helpers used by picking.
//
// `vector3` and `point3` share one layout (x, y, z as 32-bit floats); which one is meant only
// decides whether a frame's translation applies. Every test for a zero length or for equality
// uses the tolerance kTol (1e-6). Everything here is allocation-free and inline-friendly.
#pragma once

namespace tarn {

inline constexpr float kTol = 1e-6f;
inline constexpr float kTwoPi = 6.283185f;     // a full turn as the system writes it
inline constexpr float kDegToRad = 0.017453f;  // the factor typed angles are converted with

struct vector3 {
    float x = 0, y = 0, z = 0;
};
using point3 = vector3;

// A homogeneous point (x, y, z, w).
struct point4 {
    float x = 0, y = 0, z = 0, w = 1;
};

inline constexpr vector3 kXAxis{1, 0, 0};
inline constexpr vector3 kYAxis{0, 1, 0};
inline constexpr vector3 kZAxis{0, 0, 1};
inline constexpr point3 kOrigin{0, 0, 0};

// --- vector and point arithmetic ---
// Products and sums are accumulated in double and stored as float.
inline vector3 Cross(const vector3& a, const vector3& b) {
    return {static_cast<float>(double(a.y) * b.z - double(a.z) * b.y),
            static_cast<float>(double(a.z) * b.x - double(a.x) * b.z),
            static_cast<float>(double(a.x) * b.y - double(a.y) * b.x)};
}
inline float Dot(const vector3& a, const vector3& b) {
    return static_cast<float>(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
}
float Length(const vector3& v);
// Length below kTol: out = v unchanged, false; else out = v / |v|, true. out may alias v.
bool Normalize(const vector3& v, vector3& out);
// As Normalize, but a too-short v gives out = (0, 0, 1).
bool NormalizeOr(const vector3& v, vector3& out);
// a - (a.u) u, for unit u.
vector3 RemoveComponent(const vector3& a, const vector3& u);
// a - (a.u) u - (a.w) w, for unit, mutually orthogonal u and w.
vector3 RemoveComponents(const vector3& a, const vector3& u, const vector3& w);
inline point3 Average4(const point3& p1, const point3& p2, const point3& p3, const point3& p4) {
    return {static_cast<float>((double(p1.x) + p2.x + p3.x + p4.x) * 0.25),
            static_cast<float>((double(p1.y) + p2.y + p3.y + p4.y) * 0.25),
            static_cast<float>((double(p1.z) + p2.z + p3.z + p4.z) * 0.25)};
}
inline vector3 Negate(const vector3& v) { return {-v.x, -v.y, -v.z}; }
inline vector3 Scale(float s, const vector3& v) { return {s * v.x, s * v.y, s * v.z}; }
inline point3 Add(const point3& p, const vector3& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }
// p - q
inline vector3 Subtract(const point3& p, const point3& q) {
    return {p.x - q.x, p.y - q.y, p.z - q.z};
}
// (1 - s) p + s q
inline point3 Lerp(const point3& p, const point3& q, float s) {
    const double r = 1.0 - double(s);
    return {static_cast<float>(r * p.x + double(s) * q.x),
            static_cast<float>(r * p.y + double(s) * q.y),
            static_cast<float>(r * p.z + double(s) * q.z)};
}
bool PointsEqual(const point3& p, const point3& q);  // every coordinate within kTol
bool FloatsEqual(float a, float b);
bool IsFullTurn(float a, float b);  // the interval [a, b] spans exactly one turn

// --- polylines and the x-y plane (screen coordinates: only x and y are read) ---
// n = 0: true. Else snaps the last point onto the first when they are PointsEqual (true).
bool ClosePolyline(int n, point3* pts);
float PolylineLength(int n, const point3* pts);
// Index of the point nearest (x, y) among those closer than 1e6; first of equal minima; -1 if none.
int NearestPoint2d(int n, const point3* pts, float x, float y);
// Squared distance from (x, y) to segment a-b (a segment shorter than kTol is the point a).
float SegmentDistance2(float x, float y, const point3& a, const point3& b);
// Even-odd test against the closed polygon pts[0..n-1] whose last point repeats the first, with
// a ray towards +x. A run of corners exactly at height y counts at most once: the point is
// outside when x lies between the x of the corner before the run and of the run's last corner;
// otherwise the run is a crossing when its neighbours lie on opposite sides and x is at most the
// x of the corner before it.
bool InsidePolygon2d(float x, float y, int n, const point3* pts);
bool InsideHalfPlanes2d(float x, float y, int n, const point3* pts, const vector3* normals);
// Solves s a + t b = c in the x-y plane; a degenerate system shows "Zero determinant in Solve2d!"
// and gives s = t = 0.
void Solve2d(const vector3& a, const vector3& b, const float c[2], float& s, float& t);

}  // namespace tarn
