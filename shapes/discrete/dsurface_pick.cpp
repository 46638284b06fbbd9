// Picking of the vertices, edges and faces of a discrete surface against the cursor of the
// pick record. Positions are compared in screen pixels (y downwards), the view-port position
// of a point scaled by the display's size, as every shape's vertex picking does. Only what
// faces the viewer of the picking display can be picked: the body is projected for that
// display before each pick.
#include <cmath>
#include <vector>

#include "shapes/discrete/dsurface.h"
#include "shapes/display.h"
#include "shapes/pick_record.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Screen position (x, y) and depth (z, smaller is nearer) of a world point; false when the
// display cannot project it.
bool ScreenPosition(const display& d, const point3& world, point3& screen) {
    vector3 uvz;
    if (!d.WorldToVuport(world.x, world.y, world.z, uvz)) return false;
    const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    screen = {uvz.x * w, h - uvz.y * h, uvz.z};
    return true;
}

// Whether (x, y) lies on the same side of every side of the polygon; sides whose cross
// product with the cursor is shorter than the tolerance are skipped.
bool InsideScreenPolygon(float x, float y, const std::vector<point3>& corners) {
    int sign = 0;
    const size_t n = corners.size();
    for (size_t k = 0; k < n; ++k) {
        const point3& a = corners[k];
        const point3& b = corners[(k + 1) % n];
        const double cross =
            (double(b.x) - a.x) * (double(y) - a.y) - (double(b.y) - a.y) * (double(x) - a.x);
        if (std::fabs(cross) < kTol) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

}  // namespace

void dsurface::Pick(display& d, pickRecord& pick) {
    if (!IsPickable()) return;
    if (!EnsureBody()) return;
    ProjectBody(d);
    const int mode = pick.mode;
    if (mode == kPickVertex) {
        PickVertex(d, pick);
    } else if (mode == kPickSegment) {
        PickEdge(d, pick);
    } else if (mode == kPickSurface || mode == kPickSurfaceOrSegment) {
        PickFace(d, pick);
    }
}

void dsurface::PickVertex(display& d, pickRecord& pick) {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const dsfBody& body = *bodyP;
    std::vector<int> firstVertex(body.points.size(), -1);
    for (int v = body.NumVertices() - 1; v >= 0; --v) firstVertex[body.vertices[v].px] = v;
    for (int p = 0; p < body.NumPoints(); ++p) {
        if (firstVertex[p] < 0) continue;
        const dsfVertex& v = body.vertices[firstVertex[p]];
        bool candidate = false;
        for (int k = v.begfx; k <= v.endfx && !candidate; ++k)
            candidate = body.Faces(body.findices[k]);
        const point3 world = ApplyToPoint(frameOf, body.points[p]);
        point3 screen;
        if (!candidate || !ScreenPosition(d, world, screen)) continue;
        const float dx = screen.x - static_cast<float>(pick.pixelX);
        const float dy = screen.y - static_cast<float>(pick.pixelY);
        const float dist2 = dx * dx + dy * dy;
        if (dist2 < pick.vertexDist2) {
            pick.shapeP = this;
            pick.kind = Kind();
            pick.worldPoint = world;
            pick.index = p;
            pick.vertexDist2 = dist2;
        }
    }
}

void dsurface::PickEdge(display& d, pickRecord& pick) {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const dsfBody& body = *bodyP;
    const float x = static_cast<float>(pick.pixelX), y = static_cast<float>(pick.pixelY);
    bool found = false;
    for (int i = 0; i < body.NumEdges(); ++i) {
        if (!body.EdgeVisible(i)) continue;
        const point3 w0 = ApplyToPoint(frameOf, body.points[body.edges[i].p0x]);
        const point3 w1 = ApplyToPoint(frameOf, body.points[body.edges[i].p1x]);
        point3 s0, s1;
        if (!ScreenPosition(d, w0, s0) || !ScreenPosition(d, w1, s1)) continue;
        const float dist = SegmentDistance2(x, y, s0, s1);
        if (dist < pick.segmentDist) {
            pick.shapeP = this;
            pick.kind = Kind();
            pick.segmentEnd[0] = w0;
            pick.segmentEnd[1] = w1;
            pick.segmentIndex = 0;
            pick.segmentSubIndex = i;
            pick.segmentDist = dist;
            found = true;
        }
    }
    if (found) PickVertex(d, pick);
}

void dsurface::PickFace(display& d, pickRecord& pick) {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const dsfBody& body = *bodyP;
    std::vector<point3> corners;
    for (int i = 0; i < body.NumFacets(); ++i) {
        if (!body.Faces(i)) continue;
        const dsfFacet& f = body.facets[i];
        corners.resize(static_cast<size_t>(body.FacetSize(f)));
        double depth = 0;
        for (size_t k = 0; k < corners.size(); ++k) {
            const point3 world = ApplyToPoint(frameOf, body.FacetPoint(f, static_cast<int>(k)));
            if (!ScreenPosition(d, world, corners[k])) {
                Message(k == 0 ? "Unimplemented case #1 in dsurface::PickFace!"
                               : "Unimplemented case #2 in dsurface::PickFace!");
                return;
            }
            depth += corners[k].z;
        }
        const float mean = static_cast<float>(depth / static_cast<double>(corners.size()));
        if (mean < pick.faceDepth &&
            InsideScreenPolygon(static_cast<float>(pick.pixelX), static_cast<float>(pick.pixelY),
                                corners)) {
            pick.shapeP = this;
            pick.kind = Kind();
            pick.faceIndex = i;
            pick.faceDepth = mean;
            pick.surfaceHit = true;
        }
    }
}

}  // namespace tarn
