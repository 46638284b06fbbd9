// The cylinder and cone bodies, built for a height of |h| and mirrored for a negative one.
#include <cmath>

#include "shapes/discrete/quadric_bodies.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Positions around a ring of res points, wrapped at the seam. Prev differs from W(j - 1) because a
// cap at facet 0 shifts the sides to 1..res: with res = 4, Prev(0) is 4 and Prev(3) is 3.
struct ring {
    int res;
    int W(int j) const { return (j % res + res) % res; }
    double Theta(int j) const { return j * double(kTwoPi) / res; }
    // The side facet before position j when the caps come first: j, or res for j = 0.
    int Prev(int j) const { return j == 0 ? res : j; }
};

vector3 Horizontal(double theta) {
    return {static_cast<float>(std::cos(theta)), static_cast<float>(std::sin(theta)), 0};
}

// normalise(cos t, sin t, r / h), written so that h = 0 gives (0, 0, 1).
vector3 Slant(double theta, float r, float h) {
    // Perpendicular to the slanting side: r = 3, h = 4 and theta = 0 give (4, 0, 3), normalised to
    // (0.8, 0, 0.6).
    vector3 n{static_cast<float>(h * std::cos(theta)), static_cast<float>(h * std::sin(theta)), r};
    NormalizeOr(n, n);
    return n;
}

void AddVertex(dsfBody& b, int px, std::initializer_list<int> facets, int normx) {
    const int first = b.NumFindices();
    for (int f : facets) b.findices.push_back(f);
    b.vertices.push_back({px, first, b.NumFindices() - 1, normx});
}

void AddFacet(dsfBody& b, std::initializer_list<int> vertices, int normx, bool smooth) {
    const int first = b.NumVindices();
    for (int v : vertices) b.vindices.push_back(v);
    b.facets.push_back({first, b.NumVindices() - 1, normx, smooth, false});
}

// A cap facet over the vertices first..first + res - 1, in reverse order when reversed.
void AddCap(dsfBody& b, int first, int res, bool reversed, int normx) {
    const int begin = b.NumVindices();
    // The bottom cap faces down, so its run is reversed to stay counter-clockwise from below: 3,
    // 2, 1, 0 for first = 0 and res = 4.
    for (int i = 0; i < res; ++i) b.vindices.push_back(first + (reversed ? res - 1 - i : i));
    b.facets.push_back({begin, b.NumVindices() - 1, normx, false, false});
}

// As built for |h|, f0 is the facet that runs from p0 to p1 and f1 the one that runs back; -1
// marks a rim with no facet on that side.
void AddEdge(dsfBody& b, int p0, int p1, int f0, int f1) {
    b.edges.push_back({p0, p1, f0, f1, false});
}

void AddRingPoints(dsfBody& b, const ring& g, float r, float z) {
    for (int j = 0; j < g.res; ++j) b.points.push_back(Scale(r, Horizontal(g.Theta(j))));
    // Only the last res points are lifted, so a second call leaves the first ring alone.
    for (int j = 0; j < g.res; ++j) b.points[b.NumPoints() - g.res + j].z = z;
}

void OpenCylinder(dsfBody& b, const ring& g) {
    const int n = g.res;
    // A side's normal points through its middle, half a step past point j: 45 degrees for side 0
    // with n = 4.
    for (int j = 0; j < n; ++j) b.normals.push_back(Horizontal(g.Theta(j) + kTwoPi / 2.0 / n));
    for (int copy = 0; copy < 2; ++copy)
        for (int j = 0; j < n; ++j) b.normals.push_back(Horizontal(g.Theta(j)));
    // Sized first because the loop fills the bottom vertex j and the top vertex n + j in turn.
    b.vertices.resize(2 * n);
    for (int j = 0; j < n; ++j) {
        for (int top = 0; top < 2; ++top) {
            const int first = b.NumFindices();
            b.findices.push_back(top ? g.W(j - 1) : j);
            b.findices.push_back(top ? j : g.W(j - 1));
            b.vertices[top * n + j] = {top * n + j, first, first + 1, (top + 1) * n + j};
        }
    }
    for (int j = 0; j < n; ++j) AddFacet(b, {j, g.W(j + 1), n + g.W(j + 1), n + j}, j, true);
    for (int i = 0; i < n; ++i) {
        AddEdge(b, i, n + i, g.W(i - 1), i);
        AddEdge(b, n + i, n + g.W(i + 1), -1, i);
        AddEdge(b, i, g.W(i + 1), i, -1);
    }
}

void SolidCylinder(dsfBody& b, const ring& g) {
    const int n = g.res;
    // Facets and their normals share indices: 0 for the bottom cap, 1 to n for the sides, n + 1
    // for the top cap.
    b.normals.push_back({0, 0, -1});
    for (int j = 0; j < n; ++j) b.normals.push_back(Horizontal(g.Theta(j) + kTwoPi / 2.0 / n));
    b.normals.push_back({0, 0, 1});
    for (int copy = 0; copy < 2; ++copy)
        for (int j = 0; j < n; ++j) b.normals.push_back(Horizontal(g.Theta(j)));
    // Each rim point gets two vertices, which makes four groups of n: bottom cap, side bottom,
    // side top and top cap. With n = 4 the top cap starts at vertex 12.
    for (int group = 0; group < 2; ++group)
        for (int j = 0; j < n; ++j) AddVertex(b, j, {0, j + 1, g.Prev(j)}, n + 2 + j);
    for (int group = 0; group < 2; ++group)
        for (int j = 0; j < n; ++j) AddVertex(b, n + j, {g.Prev(j), j + 1, n + 1}, 2 * n + 2 + j);
    AddCap(b, 0, n, true, 0);
    for (int j = 0; j < n; ++j)
        AddFacet(b, {n + j, n + g.W(j + 1), 2 * n + g.W(j + 1), 2 * n + j}, j + 1, true);
    AddCap(b, 3 * n, n, false, n + 1);
    for (int i = 0; i < n; ++i) {
        AddEdge(b, i, n + i, g.Prev(i), i + 1);
        AddEdge(b, n + i, n + g.W(i + 1), n + 1, i + 1);
        AddEdge(b, i, g.W(i + 1), i + 1, 0);
    }
}

void OpenCone(dsfBody& b, const ring& g, float r, float h) {
    const int n = g.res;
    for (int j = 0; j < n; ++j) b.normals.push_back(Slant(g.Theta(j) + kTwoPi / 2.0 / n, r, h));
    for (int j = 0; j < n; ++j) b.normals.push_back(Slant(g.Theta(j), r, h));
    for (int j = 0; j < n; ++j) AddVertex(b, j, {j, g.W(j - 1)}, n + j);
    for (int j = 0; j < n; ++j) {
        // Copied by value, since push_back may reallocate and leave a reference into the vector
        // dangling. The apex gets one vertex per side, all at point n, each with its side's facet
        // normal.
        const dsfVertex ringVertex = b.vertices[j];
        b.vertices.push_back({n, ringVertex.begfx, ringVertex.endfx, j});
    }
    for (int j = 0; j < n; ++j) AddFacet(b, {j, g.W(j + 1), n + j}, j, true);
    for (int i = 0; i < n; ++i) AddEdge(b, i, g.W(i + 1), i, -1);
    for (int i = 0; i < n; ++i) AddEdge(b, n, i, i, g.W(i - 1));
}

void SolidCone(dsfBody& b, const ring& g, float r, float h) {
    const int n = g.res;
    b.normals.push_back({0, 0, -1});
    for (int j = 0; j < n; ++j) b.normals.push_back(Slant(g.Theta(j) + kTwoPi / 2.0 / n, r, h));
    for (int j = 0; j < n; ++j) b.normals.push_back(Slant(g.Theta(j), r, h));
    // Cap vertices carry normal 0, which points down; the next group repeats their points and
    // facet runs with slanting normals for the sides.
    for (int j = 0; j < n; ++j) AddVertex(b, j, {0, j + 1, g.Prev(j)}, 0);
    for (int j = 0; j < n; ++j) {
        const dsfVertex capVertex = b.vertices[j];
        b.vertices.push_back({j, capVertex.begfx, capVertex.endfx, n + 1 + j});
    }
    // Unlike in the open cone, apex vertex j takes the slanting normal of ring point j.
    for (int j = 0; j < n; ++j) AddVertex(b, n, {g.Prev(j), j + 1}, n + 1 + j);
    AddCap(b, 0, n, true, 0);
    for (int j = 0; j < n; ++j) AddFacet(b, {n + j, n + g.W(j + 1), 2 * n + j}, j + 1, true);
    for (int i = 0; i < n; ++i) AddEdge(b, i, g.W(i + 1), i + 1, 0);
    for (int i = 0; i < n; ++i) AddEdge(b, n, i, i + 1, g.Prev(i));
}

// Reflection in the local x-y plane, keeping every facet counter-clockwise about its normal.
void MirrorInXY(dsfBody& b) {
    for (point3& p : b.points) p.z = -p.z;
    for (vector3& n : b.normals) n.z = -n.z;
    // Reflection turns the winding round, so each run is reversed in place between its inclusive
    // ends: 0, 1, 2 becomes 2, 1, 0.
    for (const dsfFacet& f : b.facets) {
        for (int i = f.begvx, k = f.endvx; i < k; ++i, --k) std::swap(b.vindices[i], b.vindices[k]);
    }
}

}  // namespace

std::unique_ptr<dsfBody> MakeCylConeBody(int kind, float r, float h, int res, bool solid) {
    // Checked before res, so an unknown kind is reported whatever the resolution; a resolution
    // below 2 gives null without a message.
    if (kind != kCylinderCase && kind != kConeCase) {
        SetStatusMessage("Impossible case in dsfBody constructor (cylCone)!");
        return nullptr;
    }
    if (res < 2) return nullptr;
    const ring g{res};
    const float height = std::fabs(h);
    auto body = std::make_unique<dsfBody>();
    // The builders rely on this point order: the base ring at 0 to res - 1, then the top ring, or
    // the apex at point res.
    AddRingPoints(*body, g, r, 0);
    if (kind == kCylinderCase) {
        AddRingPoints(*body, g, r, height);
        solid ? SolidCylinder(*body, g) : OpenCylinder(*body, g);
    } else {
        body->points.push_back({0, 0, height});
        solid ? SolidCone(*body, g, r, height) : OpenCone(*body, g, r, height);
    }
    // Done last because it works on the finished points, normals and facet runs; a height of zero
    // is not mirrored.
    if (h < 0) MirrorInXY(*body);
    body->convex = true;
    body->smooth = true;
    return body;
}

}  // namespace tarn
