// Axis frames of revolutions. The axis is oriented so that the profile runs along it from its
// first point towards the point farthest from that one; the second axis points at the first
// profile point off the axis, so that point lies at angle 0.
#include <cmath>

#include "shapes/discrete/sweeps.h"

namespace tarn {

namespace {

// The largest magnitude seen and the sign of the value that gave it (+1 until one is larger).
struct extent {
    float size = 0;
    float sign = 1;
    void Add(float v) {
        if (std::fabs(v) > size) {
            size = std::fabs(v);
            sign = v < 0 ? -1.0f : 1.0f;
        }
    }
};

constexpr float kDegenerateExtent = 0.1f;

// The sign of the first extent that reaches 0.1; 0 when none does.
float DecidingSign(const extent& first, const extent& second, const extent& third) {
    for (const extent* e : {&first, &second, &third}) {
        if (e->size >= kDegenerateExtent) return e->sign;
    }
    return 0;
}

}  // namespace

bool PolylineRevolveFrame(const shape& curve, frame& out) {
    return RevolveFrameOfPoints(SweepPoints(curve), out);
}

bool PolylineGenRevolveFrame(const shape& curve, const point3& a, const point3& b, frame& out) {
    return GenRevolveFrameOfPoints(SweepPoints(curve), a, b, out);
}

bool RevolveFrameOfPoints(const std::vector<point3>& pts, frame& out) {
    const point3 p0 = pts.empty() ? kOrigin : pts.front();
    extent ex, ey, ez;
    const point3* q = nullptr;
    for (const point3& p : pts) {
        ex.Add(p.x - p0.x);
        ey.Add(p.y);
        ez.Add(p.z);
        if (!q && std::fabs(p.y) + std::fabs(p.z) > kTol) q = &p;
    }
    const float sign = DecidingSign(ex, ey, ez);
    const vector3 axis{sign < 0 ? -1.0f : 1.0f, 0, 0};
    vector3 v = kYAxis;
    if (q) Normalize(vector3{0, q->y, q->z}, v);
    FrameFromAxes(axis, v, Cross(axis, v), {p0.x, 0, 0}, out);
    return sign != 0;
}

bool GenRevolveFrameOfPoints(const std::vector<point3>& pts, const point3& a, const point3& b,
                             frame& out) {
    const vector3 along = Subtract(b, a);
    if (Length(along) < kTol) return false;
    frame look;
    LookFrameHorizontal(along, a, look);
    const vector3 ex = XAxis(look), ey = YAxis(look), ez = ZAxis(look);
    const float c0 = pts.empty() ? 0 : Dot(Subtract(pts.front(), a), ez);
    extent d, f, g;
    const point3* q = nullptr;
    for (const point3& p : pts) {
        const vector3 r = Subtract(p, a);
        d.Add(Dot(r, ex));
        f.Add(Dot(r, ey));
        g.Add(Dot(r, ez) - c0);
        if (!q && std::fabs(Dot(r, ex)) + std::fabs(Dot(r, ey)) > kTol) q = &p;
    }
    const float sign = DecidingSign(g, d, f);
    const vector3 axis = sign < 0 ? Negate(ez) : ez;
    vector3 v = ey;
    if (q) {
        const vector3 r = Subtract(*q, a);
        Normalize(Add(Scale(Dot(r, ex), ex), Scale(Dot(r, ey), ey)), v);
    }
    FrameFromAxes(axis, v, Cross(axis, v), Add(a, Scale(c0, ez)), out);
    return sign != 0;
}

}  // namespace tarn
