// Picking of the grid points, grid edges and cells of a parametric surface against the cursor
// of the pick record, in screen pixels (y downwards) as every shape's picking does. Only the
// drawn part of the grid can be picked: the visibility record of the picking display decides,
// so the body is projected for that display first, and a grid point or edge counts only when
// it (both its ends) lies within the view's rectangle.
#include <cmath>

#include "shapes/display.h"
#include "shapes/pick_record.h"
#include "shapes/surfaces/psurface.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Screen position (x, y) and depth (z) of a world point; false when it cannot be projected.
bool ScreenPosition(const display& d, const point3& world, point3& screen) {
    vector3 uvz;
    if (!d.WorldToVuport(world.x, world.y, world.z, uvz)) return false;
    const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    // Viewport fractions become pixels, with y turned over because pixel rows grow downwards: at
    // height 600 a y of 0.25 gives 600 - 150 = 450.
    screen = {uvz.x * w, h - uvz.y * h, uvz.z};
    return true;
}

// As ScreenPosition, and true only when the point falls within the view's rectangle (borders
// included): a display may map points far outside what it shows (an orthographic one maps
// every point), and what is not shown cannot be picked.
bool ScreenPositionInView(const display& d, const point3& world, point3& screen) {
    vector3 uvz;
    if (!d.WorldToVuport(world.x, world.y, world.z, uvz)) return false;
    if (!(uvz.x >= 0 && uvz.x <= 1 && uvz.y >= 0 && uvz.y <= 1)) return false;
    const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    screen = {uvz.x * w, h - uvz.y * h, uvz.z};
    return true;
}

// Whether the cursor lies on the same side of the four sides corner k-1 -> corner k; cross
// products of magnitude 1e-6 or less are ignored.
bool InsideQuad(float x, float y, const point3 (&q)[4]) {
    // The sign stays 0 until a side gives a usable cross product and then keeps that first side,
    // so either winding of the corners is accepted. A quadrilateral collapsed to one point leaves
    // it 0 and counts as a miss.
    int sign = 0;
    for (int k = 1; k <= 4; ++k) {
        const point3& a = q[k - 1];
        const point3& b = q[k % 4];
        const double cross =
            (double(b.x) - a.x) * (double(y) - a.y) - (double(b.y) - a.y) * (double(x) - a.x);
        if (std::fabs(cross) <= kTol) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

}  // namespace

void psurface::Pick(display& d, pickRecord& pick) {
    if (!IsPickable()) return;
    if (Trimmed()) {
        Message("Picking not yet implemented for trimmed surfaces!");
        return;
    }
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

void psurface::PickVertex(display& d, pickRecord& pick) {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const psfBody& body = *bodyP;
    for (int r = 0; r < body.numRows; ++r) {
        for (int c = 0; c < body.numCols; ++c) {
            if (!body.PointDrawn(r, c)) continue;
            const int k = body.Point(r, c);
            const point3 world = ApplyToPoint(frameOf, body.points[k]);
            point3 screen;
            if (!ScreenPositionInView(d, world, screen)) continue;
            const float dx = screen.x - static_cast<float>(pick.pixelX);
            const float dy = screen.y - static_cast<float>(pick.pixelY);
            const float dist2 = dx * dx + dy * dy;
            if (dist2 >= pick.vertexDist2) continue;
            pick.shapeP = this;
            pick.kind = Kind();
            pick.worldPoint = world;
            pick.index = k;
            pick.vertexRow = r;
            pick.vertexCol = c;
            pick.vertexDist2 = dist2;
        }
    }
}

void psurface::PickEdge(display& d, pickRecord& pick) {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const psfBody& body = *bodyP;
    const float x = static_cast<float>(pick.pixelX), y = static_cast<float>(pick.pixelY);
    bool found = false;
    auto test = [&](int edge, int r0, int c0, int r1, int c1) {
        if (!body.EdgeDrawn(edge)) return;
        const point3 w0 = ApplyToPoint(frameOf, body.points[body.Point(r0, c0)]);
        const point3 w1 = ApplyToPoint(frameOf, body.points[body.Point(r1, c1)]);
        point3 s0, s1;
        if (!ScreenPositionInView(d, w0, s0) || !ScreenPositionInView(d, w1, s1)) return;
        const float dist = SegmentDistance2(x, y, s0, s1);
        if (dist >= pick.segmentDist) return;
        pick.shapeP = this;
        pick.kind = Kind();
        pick.segmentEnd[0] = w0;
        pick.segmentEnd[1] = w1;
        pick.edgeRow[0] = r0;
        pick.edgeCol[0] = c0;
        pick.edgeRow[1] = r1;
        pick.edgeCol[1] = c1;
        pick.segmentSubIndex = edge;
        pick.segmentDist = dist;
        found = true;
    };
    for (int r = 0; r < body.numRows; ++r)
        for (int c = 0; c < body.Ures(); ++c) test(body.RowEdge(r, c), r, c, r, c + 1);
    for (int c = 0; c < body.numCols; ++c)
        for (int r = 0; r < body.Vres(); ++r) test(body.ColumnEdge(r, c), r, c, r + 1, c);
    if (!found) return;
    pick.vertexDist2 = 1000000.0f;
    PickVertex(d, pick);
}

void psurface::PickFace(display& d, pickRecord& pick) {
    if (!bodyP || !bodyP->HasDisplayData()) return;
    const psfBody& body = *bodyP;
    const float x = static_cast<float>(pick.pixelX), y = static_cast<float>(pick.pixelY);
    for (int r = 0; r < body.Vres(); ++r) {
        for (int c = 0; c < body.Ures(); ++c) {
            const int cell = body.Cell(r, c);
            if (!body.Faces(cell)) continue;
            const int corners[4] = {body.Point(r, c), body.Point(r, c + 1),
                                    body.Point(r + 1, c + 1), body.Point(r + 1, c)};
            point3 q[4];
            float depth = 0;
            for (int k = 0; k < 4; ++k) {
                if (!ScreenPosition(d, ApplyToPoint(frameOf, body.points[corners[k]]), q[k])) {
                    Message("Unimplemented case in psurface::PickFace!");
                    return;
                }
                depth += q[k].z;
            }
            depth /= 4;
            if (!InsideQuad(x, y, q)) continue;
            if (pick.surfaceHit && depth >= pick.faceDepth) continue;
            pick.shapeP = this;
            pick.kind = Kind();
            pick.faceIndex = cell;
            pick.faceDepth = depth;
            pick.cellRow = r;
            pick.cellCol = c;
            pick.surfaceHit = true;
        }
    }
}

}  // namespace tarn
