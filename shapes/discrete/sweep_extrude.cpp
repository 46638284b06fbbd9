// Tabulated cylinder bodies. Side facet i joins points i and i + 1 of the polyline to their
// copies translated by d, with the normal (P[i+1] - P[i]) x d normalised, so it winds
// counter-clockwise about its normal. The caps of a closed cylinder take the normal of their
// own vertex loop (the polygon's area normal), so a polygon in any plane gets caps that face
// the way they wind; (0, 0, -1) and (0, 0, 1) are kept for a polygon without area.
#include "shapes/discrete/grid_body.h"
#include "shapes/discrete/sweep_bodies.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Normalised v, or (0, 0, 1) with the degenerate-case note.
vector3 TabCylNormal(const vector3& v) {
    vector3 n;
    if (!Normalize(v, n)) {
        SetStatusMessage("Degenerate case in tabulated cylinder!");
        return {0, 0, 1};
    }
    return n;
}

vector3 SideNormal(const point3& p, const point3& q, const vector3& d) {
    return TabCylNormal(Cross(Subtract(q, p), d));
}

// The area normal of the closed polygon, not normalised.
vector3 Newell(const std::vector<point3>& loop) {
    vector3 n;
    const std::size_t m = loop.size();
    for (std::size_t i = 0; i < m; ++i) {
        const point3& p = loop[i];
        const point3& q = loop[(i + 1) % m];
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

void AddLoopFacet(dsfBody& b, int first, int m, bool reversed, int normx, bool smooth) {
    const int begin = b.NumVindices();
    for (int i = 0; i < m; ++i) b.vindices.push_back(first + (reversed ? m - 1 - i : i));
    b.facets.push_back({begin, b.NumVindices() - 1, normx, smooth, false});
}

// Points, side normals and vertex normals of both rows (rows share the base row's normals).
void ClosedSides(dsfBody& b, const std::vector<point3>& pts, const vector3& d) {
    const int m = static_cast<int>(pts.size());
    b.points = pts;
    for (const point3& p : pts) b.points.push_back(Add(p, d));
    for (int i = 0; i < m; ++i) b.normals.push_back(SideNormal(pts[i], pts[(i + 1) % m], d));
    for (int i = 0; i < m; ++i)
        b.normals.push_back(TabCylNormal(Add(b.normals[(i + m - 1) % m], b.normals[i])));
    for (int i = 0; i < m; ++i) b.normals.push_back(b.normals[m + i]);
}

// Row vertices first (each also listing the cap at its row), then the cap vertices.
void ClosedVertices(dsfBody& b, int m, int bottomCap, int topCap) {
    auto w = [m](int i) { return (i + m) % m; };
    auto add = [&b](int px, std::vector<int> facets, int cap, int normx) {
        if (cap >= 0) facets.push_back(cap);
        const int first = b.NumFindices();
        b.findices.insert(b.findices.end(), facets.begin(), facets.end());
        b.vertices.push_back({px, first, b.NumFindices() - 1, normx});
    };
    for (int i = 0; i < m; ++i) add(i, {w(i - 1), i}, bottomCap, m + i);
    for (int i = 0; i < m; ++i) add(m + i, {i, w(i - 1)}, topCap, 2 * m + i);
    for (int i = 0; bottomCap >= 0 && i < m; ++i) add(i, {w(i - 1), i}, bottomCap, 3 * m);
    const int topNormal = 3 * m + (bottomCap >= 0 ? 1 : 0);
    for (int i = 0; topCap >= 0 && i < m; ++i) add(m + i, {i, w(i - 1)}, topCap, topNormal);
}

void ClosedFacetsAndEdges(dsfBody& b, int m, int bottomCap, int topCap) {
    auto w = [m](int i) { return (i + m) % m; };
    for (int i = 0; i < m; ++i) {
        const int first = b.NumVindices();
        b.vindices.insert(b.vindices.end(), {i, w(i + 1), m + w(i + 1), m + i});
        b.facets.push_back({first, first + 3, i, true, false});
    }
    const bool bottom = bottomCap >= 0, top = topCap >= 0;
    if (bottom) AddLoopFacet(b, 2 * m, m, true, 3 * m, false);
    if (top) AddLoopFacet(b, bottom ? 3 * m : 2 * m, m, false, bottom ? 3 * m + 1 : 3 * m, false);
    for (int i = 0; i < m; ++i) {
        b.edges.push_back({i, w(i + 1), i, bottomCap, bottom});
        b.edges.push_back({i, m + i, w(i - 1), i, false});
    }
    for (int i = 0; i < m; ++i) b.edges.push_back({m + i, m + w(i + 1), topCap, i, top});
}

}  // namespace

std::unique_ptr<dsfBody> MakeTabCylBody(int tcsCase, const std::vector<point3>& points,
                                        const vector3& d) {
    if (tcsCase != kOpenTabCylCase) {
        SetStatusMessage("Impossible case in dsfBody constructor (tcsCase)!");
        return nullptr;
    }
    const int columns = static_cast<int>(points.size());
    std::unique_ptr<dsfBody> b = MakeOpenGridBody(2, columns);
    if (!b) return nullptr;
    const int facets = columns - 1;
    for (int c = 0; c < columns; ++c) {
        b->points[c] = points[c];
        b->points[columns + c] = Add(points[c], d);
    }
    for (int i = 0; i < facets; ++i) b->normals[i] = SideNormal(points[i], points[i + 1], d);
    for (int c = 0; c < columns; ++c) {
        vector3 n;
        if (c == 0) {
            n = b->normals[0];
        } else if (c == facets) {
            n = b->normals[facets - 1];
        } else {
            n = TabCylNormal(Add(b->normals[c - 1], b->normals[c]));
        }
        b->normals[facets + c] = n;
        b->normals[facets + columns + c] = n;
    }
    return b;
}

std::unique_ptr<dsfBody> MakeClosedTabCylBody(const std::vector<point3>& points, const vector3& d,
                                              bool bottom, bool top) {
    const int m = static_cast<int>(points.size());
    if (m < 3) return nullptr;
    auto b = std::make_unique<dsfBody>();
    ClosedSides(*b, points, d);
    vector3 up{0, 0, 1};
    Normalize(Newell(points), up);
    if (bottom) b->normals.push_back(Negate(up));
    if (top) b->normals.push_back(up);
    const int bottomCap = bottom ? m : -1;
    const int topCap = top ? m + (bottom ? 1 : 0) : -1;
    ClosedVertices(*b, m, bottomCap, topCap);
    ClosedFacetsAndEdges(*b, m, bottomCap, topCap);
    b->convex = false;
    b->smooth = true;
    return b;
}

}  // namespace tarn
