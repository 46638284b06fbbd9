// Well-formedness of a polyhedral body, for the tests of every body builder.
//
// CheckBody(body) passes when: every facet has at least three vertices and its runs, vertices,
// points and normals are in range; every vertex's findices run is non-empty, in range, and
// names only facets that contain the vertex's point; every edge joins two points in range and
// names at least one facet, each of which has the two points as neighbours on its boundary; no
// edge is listed twice; every normal has unit length; and every facet whose corners span an
// area winds counter-clockwise seen from the side its normal points to (its Newell normal
// agrees with the facet normal). Use it as EXPECT_TRUE(CheckBody(*body)).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "shapes/discrete/dsf_body.h"

namespace tarn::testing {

namespace bodycheck {

inline bool In(int i, int n) { return i >= 0 && i < n; }

inline std::string Where(const char* what, int index) {
    return std::string(what) + " " + std::to_string(index) + ": ";
}

// Whether points p and q are neighbours on the boundary of facet f.
inline bool FacetHasSide(const dsfBody& b, const dsfFacet& f, int p, int q) {
    const int n = b.FacetSize(f);
    for (int i = 0; i < n; ++i) {
        const int a = b.vertices[b.vindices[f.begvx + i]].px;
        const int c = b.vertices[b.vindices[f.begvx + (i + 1) % n]].px;
        if ((a == p && c == q) || (a == q && c == p)) return true;
    }
    return false;
}

inline bool FacetHasPoint(const dsfBody& b, const dsfFacet& f, int p) {
    for (int k = f.begvx; k <= f.endvx; ++k) {
        if (b.vertices[b.vindices[k]].px == p) return true;
    }
    return false;
}

inline ::testing::AssertionResult CheckFacets(const dsfBody& b) {
    for (int i = 0; i < b.NumFacets(); ++i) {
        const dsfFacet& f = b.facets[i];
        if (!In(f.begvx, b.NumVindices()) || !In(f.endvx, b.NumVindices()) || f.endvx - f.begvx < 2)
            return ::testing::AssertionFailure() << Where("facet", i) << "bad vertex run";
        if (!In(f.normx, b.NumNormals()))
            return ::testing::AssertionFailure() << Where("facet", i) << "normal out of range";
        for (int k = f.begvx; k <= f.endvx; ++k) {
            const int v = b.vindices[k];
            if (!In(v, b.NumVertices()) || !In(b.vertices[v].px, b.NumPoints()))
                return ::testing::AssertionFailure() << Where("facet", i) << "vertex out of range";
        }
        // Newell normal of the corner loop.
        vector3 area;
        const int n = b.FacetSize(f);
        for (int k = 0; k < n; ++k) {
            const point3& p = b.FacetPoint(f, k);
            const point3& q = b.FacetPoint(f, (k + 1) % n);
            area.x += (p.y - q.y) * (p.z + q.z);
            area.y += (p.z - q.z) * (p.x + q.x);
            area.z += (p.x - q.x) * (p.y + q.y);
        }
        if (Length(area) > 1e-5f && Dot(area, b.normals[f.normx]) <= 0)
            return ::testing::AssertionFailure() << Where("facet", i) << "not counter-clockwise";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult CheckVertices(const dsfBody& b) {
    for (int i = 0; i < b.NumVertices(); ++i) {
        const dsfVertex& v = b.vertices[i];
        if (!In(v.px, b.NumPoints()) || !In(v.normx, b.NumNormals()))
            return ::testing::AssertionFailure() << Where("vertex", i) << "index out of range";
        if (!In(v.begfx, b.NumFindices()) || !In(v.endfx, b.NumFindices()) || v.endfx < v.begfx)
            return ::testing::AssertionFailure() << Where("vertex", i) << "bad facet run";
        for (int k = v.begfx; k <= v.endfx; ++k) {
            const int f = b.findices[k];
            if (!In(f, b.NumFacets()) || !FacetHasPoint(b, b.facets[f], v.px))
                return ::testing::AssertionFailure()
                       << Where("vertex", i) << "facet " << f << " does not hold its point";
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult CheckEdges(const dsfBody& b) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < b.NumEdges(); ++i) {
        const dsfEdge& e = b.edges[i];
        if (!In(e.p0x, b.NumPoints()) || !In(e.p1x, b.NumPoints()) || e.p0x == e.p1x)
            return ::testing::AssertionFailure() << Where("edge", i) << "bad points";
        if (!seen.insert({std::min(e.p0x, e.p1x), std::max(e.p0x, e.p1x)}).second)
            return ::testing::AssertionFailure() << Where("edge", i) << "listed twice";
        if (e.ffix < 0 && e.bfix < 0)
            return ::testing::AssertionFailure() << Where("edge", i) << "no facet";
        for (int f : {e.ffix, e.bfix}) {
            if (f == -1) continue;
            if (!In(f, b.NumFacets()) || !FacetHasSide(b, b.facets[f], e.p0x, e.p1x))
                return ::testing::AssertionFailure()
                       << Where("edge", i) << "facet " << f << " does not have it as a side";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bodycheck

inline ::testing::AssertionResult CheckBody(const dsfBody& b) {
    for (int i = 0; i < b.NumNormals(); ++i) {
        if (std::fabs(Length(b.normals[i]) - 1.0f) > 1e-5f)
            return ::testing::AssertionFailure() << bodycheck::Where("normal", i) << "not unit";
    }
    ::testing::AssertionResult facets = bodycheck::CheckFacets(b);
    if (!facets) return facets;
    ::testing::AssertionResult vertices = bodycheck::CheckVertices(b);
    if (!vertices) return vertices;
    return bodycheck::CheckEdges(b);
}

}  // namespace tarn::testing
