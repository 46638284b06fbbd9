// Planar helpers for picking on screen coordinates: nearest points, segment distances, the
// point-in-polygon and half-plane tests, and the 2-by-2 solver. Only x and y of each point
// are read.
#include <algorithm>

#include "geometry/vector3.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {
namespace {

bool OppositeSides(float y, const point3& a, const point3& b) {
    return (a.y < y && b.y > y) || (a.y > y && b.y < y);
}

// Whether edge a-b, whose ends lie strictly on opposite sides of the line at height y, crosses
// that line at or to the right of x. The crossing is compared by cross-multiplication.
bool CrossesAtOrRightOf(float x, float y, const point3& a, const point3& b) {
    const double side =
        (double(a.x) - x) * (double(b.y) - a.y) + (double(y) - a.y) * (double(b.x) - a.x);
    return b.y > a.y ? side >= 0 : side <= 0;
}

}  // namespace

int NearestPoint2d(int n, const point3* pts, float x, float y) {
    // Squared distances in double: screen coordinates far away must not overflow.
    double best = 1e12;
    int index = -1;
    for (int i = 0; i < n; ++i) {
        const double dx = double(pts[i].x) - x;
        const double dy = double(pts[i].y) - y;
        const double d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            index = i;
        }
    }
    return index;
}

float SegmentDistance2(float x, float y, const point3& a, const point3& b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = 0;
    if (len2 >= kTol) {
        t = ((double(x) - a.x) * dx + (double(y) - a.y) * dy) / len2;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
    }
    const double ex = a.x + t * dx - x;
    const double ey = a.y + t * dy - y;
    return static_cast<float>(ex * ex + ey * ey);
}

bool InsideHalfPlanes2d(float x, float y, int n, const point3* pts, const vector3* normals) {
    for (int i = 0; i < n - 1; ++i) {
        const double side =
            (double(pts[i].x) - x) * normals[i].x + (double(pts[i].y) - y) * normals[i].y;
        if (side > kTol) return false;
    }
    return true;
}

// The ray from (x, y) goes towards +x. Corners lying exactly at height y are settled in runs:
// a run is judged when the walk reaches the first corner after it, against the corner before
// it. The point is outside when its x lies between the x of the corner before the run and the
// x of the run's last corner; otherwise the run is one crossing when the corners around it
// lie on opposite sides and x is at most the x of the corner before it.
bool InsidePolygon2d(float x, float y, int n, const point3* pts) {
    const int corners = n - 1;
    if (corners <= 0) return false;
    int start = 0;
    while (start < corners && pts[start].y == y) ++start;
    if (start == corners) return false;
    bool inside = false;
    int before = start;  // the last corner seen off the line
    for (int k = 1; k <= corners; ++k) {
        const int i = (start + k) % corners;
        if (pts[i].y == y) continue;
        const int previous = (start + k - 1) % corners;
        const bool crossed = OppositeSides(y, pts[before], pts[i]);
        if (previous == before) {
            if (crossed && CrossesAtOrRightOf(x, y, pts[before], pts[i])) inside = !inside;
        } else {
            const float xb = pts[before].x;
            const float xl = pts[previous].x;
            if (std::min(xb, xl) <= x && x <= std::max(xb, xl)) return false;
            if (crossed && x <= xb) inside = !inside;
        }
        before = i;
    }
    return inside;
}

void Solve2d(const vector3& a, const vector3& b, const float c[2], float& s, float& t) {
    const double det = double(a.x) * b.y - double(a.y) * b.x;
    if (det > -kTol && det < kTol) {
        Message("Zero determinant in Solve2d!");
        s = t = 0;
        return;
    }
    s = static_cast<float>((double(c[0]) * b.y - double(c[1]) * b.x) / det);
    t = static_cast<float>((double(a.x) * c[1] - double(a.y) * c[0]) / det);
}

}  // namespace tarn
