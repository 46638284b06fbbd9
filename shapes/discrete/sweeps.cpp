// The sweep entry points: the polyline a sweep starts from, the extrusion and revolution
// cases, and the generated surface that takes the curve's look.
#include "shapes/discrete/sweeps.h"

#include <cmath>

#include "shapes/discrete/gen_dsurf.h"
#include "shapes/discrete/sweep_bodies.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// A null body passes through as a null surface, so callers can hand over a builder's result
// unchecked.
std::unique_ptr<shape> SweptSurface(const shape& curve, std::unique_ptr<dsfBody> body,
                                    const char* description) {
    if (!body) return nullptr;
    auto surface = std::make_unique<genDsurf>(std::move(body), description);
    int style = 0, width = 1;
    curve.GetLineAttr(style, width);
    surface->SetHue(curve.hue);
    surface->SetLineStyle(style);
    surface->SetLineWidth(width);
    return surface;
}

const char* ClosedTabCylDescription(bool bottom, bool top) {
    if (bottom && top) return "Closed tabulated cylinder with top and bottom";
    if (top) return "Closed tabulated cylinder with top";
    if (bottom) return "Closed tabulated cylinder with bottom";
    return "Closed tabulated cylinder";
}

bool OnAxis(const point3& p) { return std::fabs(p.y) + std::fabs(p.z) < kTol; }

}  // namespace

std::vector<point3> SweepPoints(const shape& curve) {
    int n = 0;
    const point3* local = nullptr;
    // Declared outside the if so that the copy outlives the loop that reads its points through
    // local.
    std::unique_ptr<shape> withBody;
    if (!curve.GetPolyline(n, local)) {
        withBody = curve.Copy();
        withBody->MakeBody();
        if (!withBody->GetPolyline(n, local)) return {};
    }
    std::vector<point3> pts;
    for (int i = 0; i < n; ++i) {
        const point3 p = ApplyToPoint(curve.frameOf, local[i]);
        // The comparison is with the last point kept, not the last one read, so a run of tiny
        // steps still yields a point once it has drifted far enough. A closing point equal to the
        // first survives, which is how ExtrudePolyline recognises a closed curve.
        if (pts.empty() || !PointsEqual(p, pts.back())) pts.push_back(p);
    }
    return pts;
}

std::unique_ptr<shape> ExtrudePolyline(const shape& curve, const vector3& d, bool bottom,
                                       bool top) {
    std::vector<point3> pts = SweepPoints(curve);
    const bool closed = pts.size() >= 2 && PointsEqual(pts.back(), pts.front());
    // The closed builder wraps from the last point to the first by itself. A square A B C D A goes
    // on as four points; A B A leaves two and is rejected below.
    if (closed) pts.pop_back();
    if (pts.size() < 2 || (closed && pts.size() < 3)) {
        Message("Attempt to generate degenerate extrusion surface!");
        return nullptr;
    }
    if (closed)
        return SweptSurface(curve, MakeClosedTabCylBody(pts, d, bottom, top),
                            ClosedTabCylDescription(bottom, top));
    // Only a notice: the uncapped open cylinder is still made.
    if (bottom || top) Message("Open tab cyl with top and/or bottom not implemented!");
    return SweptSurface(curve, MakeTabCylBody(kOpenTabCylCase, pts, d), "Open tabulated cylinder");
}

std::unique_ptr<shape> RevolvePolyline(const shape& curve, const frame& axis, float start,
                                       float end, int res) {
    std::vector<point3> profile = SweepPoints(curve);
    for (point3& p : profile) p = InverseApplyToPoint(axis, p);
    if (profile.size() < 2) return nullptr;
    std::unique_ptr<dsfBody> body;
    if (!IsFullTurn(start, end)) {
        body = MakePartialRevolutionBody(profile, start, end, ArcSegments(start, end, res));
        if (!body) {
            // Turns of huge angles: more steps than any body may hold.
            SetStatusMessage("Too many steps for a discrete surface of revolution!");
            return nullptr;
        }
    } else if (OnAxis(profile.front()) && OnAxis(profile.back())) {
        if (profile.size() < 3) {
            Message("Degenerate discrete surface of revolution!");
            return nullptr;
        }
        body = MakeFullRevolutionBody(kPoleGridCase, profile, res);
    } else {
        body = MakeFullRevolutionBody(kClosedGridCase, profile, res);
    }
    std::unique_ptr<shape> surface =
        SweptSurface(curve, std::move(body), "Discrete surface of revolution");
    if (surface) surface->SetFrame(axis);
    return surface;
}

std::unique_ptr<shape> PolylineRevolvedShapeP(const shape& curve, float start, float end, int res) {
    frame axis;
    if (!PolylineRevolveFrame(curve, axis)) {
        Message("Degenerate discrete surface of revolution!");
        return nullptr;
    }
    return RevolvePolyline(curve, axis, start, end, res);
}

// Swapping a and b does not reverse a profile that extends at least 0.1 along the line, since the
// frame orients the axis by the profile.
std::unique_ptr<shape> PolylineGenRevolvedShapeP(const shape& curve, const point3& a,
                                                 const point3& b, float start, float end) {
    frame axis;
    if (!PolylineGenRevolveFrame(curve, a, b, axis)) {
        Message("Degenerate discrete surface of revolution!");
        return nullptr;
    }
    return RevolvePolyline(curve, axis, start, end);
}

}  // namespace tarn
