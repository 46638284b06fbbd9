// The polyhedral body of the discrete surfaces: points and unit normals in the shape's local
// coordinates, and an index structure of vertices, facets and edges.
//
// A vertex names one point and one normal and owns a run [begfx, endfx] of findices: the
// facets meeting at it. A facet owns a run [begvx, endvx] of vindices: its vertices in order,
// counter-clockwise seen from the side its normal points to. An edge joins two points and names
// the facets on its two sides (-1 on a boundary). A point may appear in several vertices with
// different normals (a block corner has one vertex per facet).
//
// The display data (dpyP) say, for the display the body was last projected for, which facets
// face the viewer and which edges are visible; they are made on first projection and never
// copied or saved.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

class display;
class imageReader;
class imageWriter;

struct dsfVertex {
    std::int32_t px = 0;     // point index
    std::int32_t begfx = 0;  // first and last index of the run in findices
    std::int32_t endfx = 0;
    std::int32_t normx = 0;  // vertex normal index
};

struct dsfFacet {
    std::int32_t begvx = 0;  // first and last index of the run in vindices
    std::int32_t endvx = 0;
    std::int32_t normx = 0;  // facet normal index
    bool smooth = false;     // shade with the vertex normals
    bool twoSided = false;   // faces the viewer from both sides
};

struct dsfEdge {
    std::int32_t p0x = 0, p1x = 0;      // end points (order carries no meaning)
    std::int32_t ffix = -1, bfix = -1;  // facets on the two sides, -1 for none
    bool ridged = false;
};

// One byte per facet (faces the viewer) and one per edge (visible).
struct dsfDisplayData {
    std::vector<std::uint8_t> facing;
    std::vector<std::uint8_t> visible;
};

class dsfBody {
public:
    dsfBody() = default;
    // A deep copy of every array; the display data are not copied.
    dsfBody(const dsfBody& source);
    dsfBody& operator=(const dsfBody&) = delete;

    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumNormals() const { return static_cast<int>(normals.size()); }
    int NumVertices() const { return static_cast<int>(vertices.size()); }
    int NumFindices() const { return static_cast<int>(findices.size()); }
    int NumFacets() const { return static_cast<int>(facets.size()); }
    int NumVindices() const { return static_cast<int>(vindices.size()); }
    int NumEdges() const { return static_cast<int>(edges.size()); }

    // The point of the i-th vertex of facet f (0 is the facet's first vertex).
    const point3& FacetPoint(const dsfFacet& f, int i) const {
        return points[vertices[vindices[f.begvx + i]].px];
    }
    int FacetSize(const dsfFacet& f) const { return f.endvx - f.begvx + 1; }

    // --- display data ---
    bool HasDisplayData() const { return dpyP != nullptr; }
    // Makes the display data, all facets facing away and all edges invisible, when missing.
    void MakeDisplayData();
    void FreeDisplayData() { dpyP.reset(); }
    bool Faces(int facet) const { return dpyP && dpyP->facing[facet] != 0; }
    bool EdgeVisible(int edge) const { return dpyP && dpyP->visible[edge] != 0; }
    // Facing of every facet and visibility of every edge for display d, the body lying in the
    // frame f; "NULL dpyP in dsfBody::ReProjectBody!" and no change without display data.
    void ReProjectBody(const display& d, const frame& f);

    // Reverses every facet's vertex run, swaps the points and facets of every edge and negates
    // every normal: the body then faces the other way.
    void ReverseOrientation();

    // Whether every index of the body lies in range and every run is well formed; bodies read
    // from files must pass before anything draws them.
    bool IndicesInRange() const;

    // --- listing and world images ---
    // From "    showing :  " to "    dpyP    :  ".
    void Print(std::ostream& out) const;
    // The 72-byte raw body image, then the arrays.
    bool Write(imageWriter& out) const;

    bool showing = false;
    bool wasMoved = false;
    std::vector<dsfVertex> vertices;
    std::vector<std::int32_t> findices;
    std::vector<dsfFacet> facets;
    std::vector<std::int32_t> vindices;
    std::vector<dsfEdge> edges;
    bool convex = false;
    bool smooth = false;
    std::vector<point3> points;
    std::vector<vector3> normals;
    std::unique_ptr<dsfDisplayData> dpyP;
};

// Reads a body record written by dsfBody::Write; null when any field fails, a count does not
// fit in what is left of the input, or an index is out of range.
std::unique_ptr<dsfBody> ReadDsfBody(imageReader& in);

// The mean of the points of a facet's vertices.
point3 FacetCentroid(const dsfBody& body, const dsfFacet& f);

}  // namespace tarn
