// Three-component single-precision vectors and points, and the planar helpers used by picking.
//
// `vector3` and `point3` share one layout (x, y, z as 32-bit floats); which one is meant only
// decides whether a frame's translation applies. Every test for a zero length or for equality
// uses the tolerance kTol (1e-6). Everything here is allocation-free and inline-friendly.
#pragma once

namespace tarn {

inline constexpr float kTol = 1e-6f;
inline constexpr float kTwoPi = 6.283185f;       // a full turn as the system writes it
inline constexpr float kDegToRad = 0.017453f;    // the factor typed angles are converted with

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
vector3 Cross(const vector3& a, const vector3& b);
float Dot(const vector3& a, const vector3& b);
float Length(const vector3& v);
// Length below kTol: out = v unchanged, false; else out = v / |v|, true. out may alias v.
bool Normalize(const vector3& v, vector3& out);
// As Normalize, but a too-short v gives out = (0, 0, 1).
bool NormalizeOr(const vector3& v, vector3& out);
// a - (a.u) u, for unit u.
vector3 RemoveComponent(const vector3& a, const vector3& u);
// a - (a.u) u - (a.w) w, for unit, mutually orthogonal u and w.
vector3 RemoveComponents(const vector3& a, const vector3& u, const vector3& w);
point3 Average4(const point3& p1, const point3& p2, const point3& p3, const point3& p4);
vector3 Negate(const vector3& v);
vector3 Scale(float s, const vector3& v);
point3 Add(const point3& p, const vector3& v);
vector3 Subtract(const point3& p, const point3& q);  // p - q
point3 Lerp(const point3& p, const point3& q, float s);  // (1 - s) p + s q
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
// Even-odd test against the closed polygon pts[0..n-1] whose last point repeats the first.
bool InsidePolygon2d(float x, float y, int n, const point3* pts);
bool InsideHalfPlanes2d(float x, float y, int n, const point3* pts, const vector3* normals);
// Solves s a + t b = c in the x-y plane; a degenerate system shows "Zero determinant in Solve2d!"
// and gives s = t = 0.
void Solve2d(const vector3& a, const vector3& b, const float c[2], float& s, float& t);

}  // namespace tarn
