// Bodies of discrete surfaces of revolution, from a profile expressed in the axis frame (x
// along the axis). A full turn goes round in decreasing angle (theta = -j 2pi / res), which
// makes both the pole layout and the closed grid wind counter-clockwise about the left-hand
// normal of the profile, outward for a profile running along +x above the axis. A profile
// running the other way round is turned inside out after the body is built (winding reversed,
// normals negated), so that every revolved body faces outward: a closed solid has positive
// signed volume whichever way its profile was drawn. The layout of points, vertices and
// edges is the same either way.
#include <algorithm>
#include <cmath>

#include "shapes/discrete/grid_body.h"
#include "shapes/discrete/quadric_bodies.h"
#include "shapes/discrete/sweep_bodies.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// A direction in the plane through the axis: a along the axis, b away from it.
struct meridianDir {
    float a = 0, b = 1;
};

// The profile as axial positions and distances from the axis, with the unit normals of its
// segments and points in the plane through the axis (see sweeps.h).
struct profile {
    std::vector<float> x, rho;
    std::vector<meridianDir> segment, point;
    int Size() const { return static_cast<int>(x.size()); }
};

meridianDir Unit(double a, double b, meridianDir fallback) {
    const double len = std::hypot(a, b);
    if (len < kTol) return fallback;
    return {static_cast<float>(a / len), static_cast<float>(b / len)};
}

// The mean slope where both segments run the same way along the axis; otherwise the mean of
// the two segment normals (a perpendicular segment has no finite slope).
meridianDir PointNormal(const profile& p, int i) {
    const double dx0 = p.x[i] - p.x[i - 1], dx1 = p.x[i + 1] - p.x[i];
    const meridianDir& n0 = p.segment[i - 1];
    const meridianDir& n1 = p.segment[i];
    if (std::fabs(dx0) >= kTol && std::fabs(dx1) >= kTol && (dx0 > 0) == (dx1 > 0)) {
        const double s0 = -(p.rho[i] - p.rho[i - 1]) / dx0, s1 = -(p.rho[i + 1] - p.rho[i]) / dx1;
        const double sign = dx0 > 0 ? 1 : -1;
        return Unit(sign * (s0 + s1) / 2, sign, n1);
    }
    return Unit(double(n0.a) + n1.a, double(n0.b) + n1.b, n1);
}

profile MakeProfile(const std::vector<point3>& pts) {
    profile p;
    for (const point3& q : pts) {
        p.x.push_back(q.x);
        p.rho.push_back(static_cast<float>(std::hypot(double(q.y), double(q.z))));
    }
    const int n = p.Size();
    for (int i = 0; i + 1 < n; ++i)
        p.segment.push_back(
            Unit(-(double(p.rho[i + 1]) - p.rho[i]), double(p.x[i + 1]) - p.x[i], {}));
    p.point.push_back(p.segment.front());
    for (int i = 1; i + 1 < n; ++i) p.point.push_back(PointNormal(p, i));
    p.point.push_back(p.segment.back());
    return p;
}

// The meridian direction carried round the axis to angle theta.
vector3 Around(const meridianDir& n, double theta) {
    return {n.a, static_cast<float>(n.b * std::cos(theta)),
            static_cast<float>(n.b * std::sin(theta))};
}

point3 RingPoint(const profile& p, int i, double theta) {
    return {p.x[i], static_cast<float>(p.rho[i] * std::cos(theta)),
            static_cast<float>(p.rho[i] * std::sin(theta))};
}

double Step(int res) { return -double(kTwoPi) / res; }

// Whether the profile, closed through the axis (its ends joined to their feet on the axis),
// runs so that the normals of its segments point into the region it bounds. The sum is
// proportional to the signed volume that region sweeps out, the integral of rho^2 along the
// axis: it is negative exactly when the left-hand normals face the axis side. A profile that
// sweeps no volume (a flat disc) keeps its own orientation.
bool FacesInward(const profile& p) {
    double volume = 0;
    for (int i = 0; i + 1 < p.Size(); ++i) {
        const double r0 = p.rho[i], r1 = p.rho[i + 1];
        volume += (r0 * r0 + r0 * r1 + r1 * r1) * (double(p.x[i + 1]) - p.x[i]);
    }
    return volume < 0;
}

// Every facet's corners in the opposite order.
void ReverseWinding(dsfBody& b) {
    for (const dsfFacet& f : b.facets)
        std::reverse(b.vindices.begin() + f.begvx, b.vindices.begin() + f.endvx + 1);
}

// The body turned inside out: the opposite winding and every normal negated, so that a profile
// running either way gives the same outward-facing body.
void TurnInsideOut(dsfBody& b) {
    ReverseWinding(b);
    for (vector3& n : b.normals) n = Negate(n);
}

std::unique_ptr<dsfBody> ClosedGrid(const profile& p, int res) {
    const int columns = p.Size();
    std::unique_ptr<dsfBody> b = MakeRowClosedGridBody(res, columns);
    if (!b) return nullptr;
    const int facets = b->NumFacets();
    for (int q = 0; q < res; ++q) {
        for (int i = 0; i < columns; ++i) {
            b->points[q * columns + i] = RingPoint(p, i, q * Step(res));
            b->normals[facets + q * columns + i] = Around(p.point[i], q * Step(res));
        }
        for (int i = 0; i + 1 < columns; ++i)
            b->normals[GridFacet(q, i, columns)] = Around(p.segment[i], (q + 0.5) * Step(res));
    }
    return b;
}

// A pole normal along the axis, on the side the neighbouring segment's normal leans to.
vector3 PoleNormal(const meridianDir& segment, float fallback) {
    if (std::fabs(segment.a) < kTol) return {fallback, 0, 0};
    return {segment.a < 0 ? -1.0f : 1.0f, 0, 0};
}

std::unique_ptr<dsfBody> PoleGrid(const profile& p, const std::vector<point3>& pts, int res) {
    const int c = p.Size() - 1;
    std::unique_ptr<dsfBody> b = MakePoleBody(res, c);
    if (!b) return nullptr;
    const int facets = res * c, last = b->NumPoints() - 1;
    for (int j = 0; j < res; ++j) {
        for (int band = 0; band < c; ++band)
            b->normals[j * c + band] = Around(p.segment[band], (j + 0.5) * Step(res));
        for (int k = 1; k < c; ++k) {
            const int point = PoleRingPoint(j, k, res, c);
            b->points[point] = RingPoint(p, k, j * Step(res));
            b->normals[facets + point] = Around(p.point[k], j * Step(res));
        }
    }
    b->points[0] = pts.front();
    b->points[last] = pts.back();
    b->normals[facets] = PoleNormal(p.segment.front(), -1);
    b->normals[facets + last] = PoleNormal(p.segment.back(), 1);
    return b;
}

// (x, y cos a - z sin a, z cos a + y sin a)
point3 Turn(const point3& q, double a) {
    const double c = std::cos(a), s = std::sin(a);
    return {q.x, static_cast<float>(q.y * c - q.z * s), static_cast<float>(q.z * c + q.y * s)};
}

// Normalised v, or (1, 0, 0).
vector3 UnitOrX(const vector3& v) {
    vector3 n;
    return Normalize(v, n) ? n : vector3{1, 0, 0};
}

}  // namespace

std::unique_ptr<dsfBody> MakeFullRevolutionBody(int gridCase, const std::vector<point3>& profilePts,
                                                int res) {
    if (gridCase != kClosedGridCase && gridCase != kPoleGridCase) {
        SetStatusMessage("Impossible case in dsfBody constructor (gridCase)!");
        return nullptr;
    }
    if (profilePts.size() < 2) return nullptr;
    const profile p = MakeProfile(profilePts);
    std::unique_ptr<dsfBody> b =
        gridCase == kClosedGridCase ? ClosedGrid(p, res) : PoleGrid(p, profilePts, res);
    if (b && FacesInward(p)) TurnInsideOut(*b);
    return b;
}

// Facet normals along the cell's diagonals, whose cross product is twice the cell's area
// normal, so a cell collapsed at the axis still gets the normal it winds about. A turn from a
// larger angle down to a smaller one would wind every cell the other way and so face the axis,
// and so would a profile running the inward way round: for either (not both) the facets'
// vertex orders are reversed, which makes both the winding and the normals face outward.
std::unique_ptr<dsfBody> MakePartialRevolutionBody(const std::vector<point3>& profilePts,
                                                   float start, float end, int steps) {
    if (steps < 1 || steps >= kMaxGridPoints) return nullptr;
    const int rows = static_cast<int>(profilePts.size()), columns = steps + 1;
    std::unique_ptr<dsfBody> b = MakeOpenGridBody(rows, columns);
    if (!b) return nullptr;
    if ((end < start) != FacesInward(MakeProfile(profilePts))) ReverseWinding(*b);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const double angle = start + c * (double(end) - start) / steps;
            b->points[r * columns + c] = Turn(profilePts[r], angle);
        }
    }
    for (const dsfFacet& f : b->facets) {
        const point3& p0 = b->FacetPoint(f, 0);
        const vector3 d1 = Subtract(b->FacetPoint(f, 2), p0);
        const vector3 d2 = Subtract(b->FacetPoint(f, 3), b->FacetPoint(f, 1));
        b->normals[f.normx] = UnitOrX(Cross(d1, d2));
    }
    for (const dsfVertex& v : b->vertices) {
        vector3 sum;
        for (int k = v.begfx; k <= v.endfx; ++k) sum = Add(sum, b->normals[b->findices[k]]);
        b->normals[v.normx] = UnitOrX(sum);
    }
    return b;
}

}  // namespace tarn
