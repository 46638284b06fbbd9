// The two sweeps of a polygonal curve, each making a genDsurf whose body is complete at birth:
// the extrusion (a tabulated cylinder, open or closed with optional caps) and the discrete
// surface of revolution (partial, full with poles on the axis, or full as a grid closed in the
// angle direction). The curve classes' sweep operations call these functions.
//
// Both sweeps start from the curve's polyline in world coordinates, every point lying within
// 1e-6 of its predecessor in each coordinate dropped, and hand the curve's hue, line style and
// line width to the result. An extruded body lies in world coordinates; a revolved body lies in
// the axis frame, which becomes the surface's frame (its x axis is the axis of revolution).
//
// Normals of revolutions come from the profile in the plane through the axis: a segment from
// (x0, rho0) to (x1, rho1) (x along the axis, rho the distance from it) has the unit normal
// (-(rho1 - rho0), x1 - x0) / length, carried round the axis. For a segment going along the
// axis this is normalise(s, 1) with the slope s = -(rho1 - rho0) / (x1 - x0); a segment
// perpendicular to the axis (equal x at both ends) gets the axis direction -sign(rho1 - rho0)
// along x, with no division by its zero axial length (the axial normal is the one that shades
// such a flat ring right; the slope rule would turn it radial). Facets wind counter-clockwise
// seen from the side of their normals, and every revolved body faces outward whichever way its
// profile runs and whichever way a partial turn turns (from start up to end or down to it): a
// profile whose normals would face the region it bounds with the axis is turned inside out, so
// a closed solid (both profile ends on the axis) has positive signed volume.
#pragma once

#include <memory>
#include <vector>

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

class shape;

// The resolution of the program's discrete revolutions: steps of a full turn.
inline constexpr int kDiscreteRevolveRes = 12;

// The curve's polyline in world coordinates, near-duplicate points dropped. A curve that makes
// its body on demand (a dcircle not yet in the world) is swept through a copy with a body.
std::vector<point3> SweepPoints(const shape& curve);

// --- extrusion ---
// Along d (world coordinates). Fewer than two points: "Attempt to generate degenerate
// extrusion surface!" and null. A closed polyline makes a closed tabulated cylinder with the
// requested caps; an open one, after "Open tab cyl with top and/or bottom not implemented!"
// when a cap was requested, an open one.
std::unique_ptr<shape> ExtrudePolyline(const shape& curve, const vector3& d, bool bottom, bool top);

// --- revolution ---
// The axis frame derived from the curve; false for a curve within 0.1 of a point.
bool PolylineRevolveFrame(const shape& curve, frame& out);
// The axis frame of the line through a and b; false for a curve within 0.1 of a point or
// for a and b within 1e-6 of each other.
bool PolylineGenRevolveFrame(const shape& curve, const point3& a, const point3& b, frame& out);
// The same two frames from sample points of a profile: its first point and the farthest
// extents decide the axis; shared by the polygonal and the parametric curves.
bool RevolveFrameOfPoints(const std::vector<point3>& pts, frame& out);
bool GenRevolveFrameOfPoints(const std::vector<point3>& pts, const point3& a, const point3& b,
                             frame& out);
// The revolution about the x axis of axis from start to end (radians), in res steps of a full
// turn (at least 3); null with fewer than two points, and after "Degenerate discrete surface
// of revolution!" for a full turn whose profile of only two points lies on the axis.
std::unique_ptr<shape> RevolvePolyline(const shape& curve, const frame& axis, float start,
                                       float end, int res = kDiscreteRevolveRes);
// The revolution about the curve's own axis (PolylineRevolveFrame), or about the line through
// a and b; "Degenerate discrete surface of revolution!" and null when the frame fails.
std::unique_ptr<shape> PolylineRevolvedShapeP(const shape& curve, float start, float end,
                                              int res = kDiscreteRevolveRes);
std::unique_ptr<shape> PolylineGenRevolvedShapeP(const shape& curve, const point3& a,
                                                 const point3& b, float start, float end);

}  // namespace tarn
