/*
 * Builds closed bodies of meridians and latitude bands between two poles, and the sphere as one of
 * them. The pole builder sizes points and normals and lays out the facets, vertices and edges that
 * refer to them by index; the sphere then fills those slots with coordinates and directions. Both
 * steps compute the same indices, so a change to the numbering has to be made in both.
 */
#include "shapes/discrete/quadric_bodies.h"

#include <cmath>

namespace tarn {

namespace {

// Indices of a pole layout; meridians and strips are read modulo res.
struct poleLayout {
    int res, c;
    // Adding res brings negative values into range: with res = 4, meridian -1 becomes 3.
    int Wrap(int j) const { return (j % res + res) % res; }
    int Ring(int j, int k) const { return PoleRingPoint(j, k, res, c); }
    int FirstPole() const { return 0; }
    int LastPole() const { return res * (c - 1) + 1; }
    int F(int j, int band) const { return Wrap(j) * c + band; }
};

void AddRun(std::vector<std::int32_t>& indices, std::initializer_list<int> run) {
    for (int i : run) indices.push_back(i);
}

// One vertex per point, its normal after the facet normals; the runs in point order.
void AddPoleVertices(const poleLayout& g, dsfBody& body) {
    const int facets = g.res * g.c;
    auto addVertex = [&](int first) {
        // The index before the push equals the point index, because the calls below run in point
        // order: first pole, ring points meridian by meridian, last pole.
        const int v = body.NumVertices();
        body.vertices.push_back({v, first, body.NumFindices() - 1, facets + v});
    };
    int first = body.NumFindices();
    for (int j = 0; j < g.res; ++j) body.findices.push_back(g.F(j, 0));
    addVertex(first);
    for (int j = 0; j < g.res; ++j) {
        for (int k = 1; k < g.c; ++k) {
            // The run's start is taken before its four facets are appended: the bands on both
            // sides of ring k, in the strips on both sides of meridian j.
            first = body.NumFindices();
            AddRun(body.findices, {g.F(j - 1, k - 1), g.F(j - 1, k), g.F(j, k), g.F(j, k - 1)});
            addVertex(first);
        }
    }
    first = body.NumFindices();
    for (int j = 0; j < g.res; ++j) body.findices.push_back(g.F(j, g.c - 1));
    addVertex(first);
}

void AddPoleFacet(dsfBody& body, int facet, std::initializer_list<int> points) {
    // Run bounds are inclusive. Facets are stored by index but runs follow call order: with res =
    // 4 and c = 3, facet 3 comes from the second call and owns vindices 3 to 5.
    const int first = body.NumVindices();
    AddRun(body.vindices, points);
    body.facets[facet] = {first, body.NumVindices() - 1, facet, true, false};
}

// The first-pole triangles in strip order, the quads strip by strip, the last-pole triangles.
void AddPoleFacets(const poleLayout& g, dsfBody& body) {
    body.facets.resize(static_cast<std::size_t>(g.res) * g.c);
    for (int j = 0; j < g.res; ++j)
        AddPoleFacet(body, g.F(j, 0), {g.FirstPole(), g.Ring(j, 1), g.Ring(j + 1, 1)});
    for (int j = 0; j < g.res; ++j) {
        for (int k = 1; k + 1 < g.c; ++k)
            AddPoleFacet(body, g.F(j, k),
                         {g.Ring(j, k), g.Ring(j, k + 1), g.Ring(j + 1, k + 1), g.Ring(j + 1, k)});
    }
    for (int j = 0; j < g.res; ++j)
        AddPoleFacet(body, g.F(j, g.c - 1),
                     {g.Ring(j, g.c - 1), g.LastPole(), g.Ring(j + 1, g.c - 1)});
}

// Callers pass as f0 the facet whose run goes from p0 to p1, and as f1 the one that goes from p1
// to p0.
void AddEdge(dsfBody& body, int p0, int p1, int f0, int f1) {
    body.edges.push_back({p0, p1, f0, f1, false});
}

void AddPoleEdges(const poleLayout& g, dsfBody& body) {
    for (int j = 0; j < g.res; ++j) {
        AddEdge(body, g.FirstPole(), g.Ring(j, 1), g.F(j, 0), g.F(j - 1, 0));
        for (int k = 1; k + 1 < g.c; ++k) {
            AddEdge(body, g.Ring(j, k), g.Ring(j + 1, k), g.F(j, k - 1), g.F(j, k));
            AddEdge(body, g.Ring(j, k), g.Ring(j, k + 1), g.F(j, k), g.F(j - 1, k));
        }
    }
    // The last ring borders the triangles of the last pole. With it the total is res * (2c - 1)
    // edges, 12 for res = 4 and c = 2.
    const int last = g.c - 1;
    for (int j = 0; j < g.res; ++j) {
        AddEdge(body, g.Ring(j, last), g.Ring(j + 1, last), g.F(j, last - 1), g.F(j, last));
        AddEdge(body, g.Ring(j, last), g.LastPole(), g.F(j, last), g.F(j - 1, last));
    }
}

// The unit direction at latitude phi from the +x pole and longitude theta about x.
vector3 Radial(double phi, double theta) {
    return {static_cast<float>(std::cos(phi)), static_cast<float>(std::sin(phi) * std::cos(theta)),
            static_cast<float>(std::sin(phi) * std::sin(theta))};
}

}  // namespace

std::unique_ptr<dsfBody> MakePoleBody(int res, int bands) {
    if (res < 3 || bands < 2) return nullptr;
    const poleLayout g{res, bands};
    auto body = std::make_unique<dsfBody>();
    body->points.resize(static_cast<std::size_t>(g.LastPole()) + 1);
    body->normals.resize(static_cast<std::size_t>(res) * bands + body->points.size());
    AddPoleFacets(g, *body);
    AddPoleVertices(g, *body);
    AddPoleEdges(g, *body);
    body->convex = false;
    body->smooth = true;
    return body;
}

std::unique_ptr<dsfBody> MakeSphereBody(float r, int res) {
    const int c = res / 2;
    if (res < 4) return nullptr;
    // With res at least 4, c is at least 2, so the pole builder does not return null here.
    std::unique_ptr<dsfBody> body = MakePoleBody(res, c);
    // res = 8 gives 4 bands and steps of 45 degrees both ways; facet 0 takes its normal at 22.5
    // degrees in each, while ring points sit at whole steps.
    const double dphi = kTwoPi / 2.0 / c, dtheta = double(kTwoPi) / res;
    const int facets = res * c;
    for (int j = 0; j < res; ++j) {
        for (int b = 0; b < c; ++b)
            body->normals[j * c + b] = Radial((b + 0.5) * dphi, (j + 0.5) * dtheta);
        for (int k = 1; k < c; ++k) {
            const int p = PoleRingPoint(j, k, res, c);
            const vector3 n = Radial(k * dphi, j * dtheta);
            body->normals[facets + p] = n;
            body->points[p] = Scale(r, n);
        }
    }
    const int last = body->NumPoints() - 1;
    // The ring loop leaves out both poles; setting them directly keeps them exactly on the axis.
    body->points[0] = {r, 0, 0};
    body->points[last] = {-r, 0, 0};
    body->normals[facets] = {1, 0, 0};
    body->normals[facets + last] = {-1, 0, 0};
    return body;
}

}  // namespace tarn
