#include "shapes/discrete/dsf_body.h"

#include <algorithm>

#include "shapes/display.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// The members are listed by hand, so a new field has to be added here or copies keep its default.
dsfBody::dsfBody(const dsfBody& source)
    : showing(source.showing),
      wasMoved(source.wasMoved),
      vertices(source.vertices),
      findices(source.findices),
      facets(source.facets),
      vindices(source.vindices),
      edges(source.edges),
      convex(source.convex),
      smooth(source.smooth),
      points(source.points),
      normals(source.normals) {}

// --- display data ---

void dsfBody::MakeDisplayData() {
    // The sizes are fixed on the first call. Code that changes the number of facets or edges must
    // call FreeDisplayData first, or ReProjectBody would index past the old arrays.
    if (dpyP) return;
    dpyP = std::make_unique<dsfDisplayData>();
    dpyP->facing.assign(facets.size(), 0);
    dpyP->visible.assign(edges.size(), 0);
}

// The view vector is taken into the body's local coordinates: from the eye to the facet's
// first point in a perspective display, the viewing direction in an orthographic one. A
// facet whose normal is perpendicular to it counts as facing.
void dsfBody::ReProjectBody(const display& d, const frame& f) {
    if (!dpyP) {
        Message("NULL dpyP in dsfBody::ReProjectBody!");
        return;
    }
    point3 eye;
    const bool perspective = d.IsPerspective() && d.GetEyePoint(eye);
    vector3 direction;
    if (perspective) {
        eye = InverseApplyToPoint(f, eye);
    } else {
        vector3 world;
        d.GetViewDirection(world);
        frame inverse;
        InvertRigid(f, inverse);
        direction = ApplyToVector(inverse, world);
    }
    bool any = false;
    for (int i = 0; i < NumFacets(); ++i) {
        const dsfFacet& facet = facets[i];
        bool faces = facet.twoSided;
        // Looking along (0,0,-1), a normal of (0,0,1) gives -1 and faces; a normal of (0,0,-1)
        // gives 1 and does not.
        if (!faces) {
            const vector3 view = perspective ? Subtract(FacetPoint(facet, 0), eye) : direction;
            faces = Dot(view, normals[facet.normx]) <= 0;
        }
        dpyP->facing[i] = faces ? 1 : 0;
        any = any || faces;
    }
    showing = any;
    // Runs after the facet loop because one facing neighbour is enough to show an edge. The test
    // for -1 comes before the index is used.
    for (int i = 0; i < NumEdges(); ++i) {
        const dsfEdge& e = edges[i];
        const bool visible =
            any && ((e.ffix >= 0 && dpyP->facing[e.ffix]) || (e.bfix >= 0 && dpyP->facing[e.bfix]));
        dpyP->visible[i] = visible ? 1 : 0;
    }
}

void dsfBody::ReverseOrientation() {
    for (const dsfFacet& f : facets) {
        // endvx is inclusive, hence the + 1 for the end iterator.
        std::reverse(vindices.begin() + f.begvx, vindices.begin() + f.endvx + 1);
    }
    for (dsfEdge& e : edges) {
        std::swap(e.p0x, e.p1x);
        std::swap(e.ffix, e.bfix);
    }
    // Facets and vertices index this one array, so negating it directly flips a shared normal
    // once, not once per user.
    for (vector3& n : normals) n = Negate(n);
}

// --- checks ---

namespace {

bool InRange(std::int32_t index, int count) { return index >= 0 && index < count; }

// Both ends are inclusive: with count 8, the run 4 to 7 passes and 4 to 8 fails. An empty run
// cannot be expressed and is rejected.
bool RunInRange(std::int32_t first, std::int32_t last, int count) {
    return InRange(first, count) && InRange(last, count) && first <= last;
}

}  // namespace

bool dsfBody::IndicesInRange() const {
    for (const dsfVertex& v : vertices) {
        if (!InRange(v.px, NumPoints()) || !InRange(v.normx, NumNormals()) ||
            !RunInRange(v.begfx, v.endfx, NumFindices()))
            return false;
    }
    for (const dsfFacet& f : facets) {
        if (!RunInRange(f.begvx, f.endvx, NumVindices()) || !InRange(f.normx, NumNormals()))
            return false;
    }
    for (std::int32_t fx : findices) {
        if (!InRange(fx, NumFacets())) return false;
    }
    for (std::int32_t vx : vindices) {
        if (!InRange(vx, NumVertices())) return false;
    }
    for (const dsfEdge& e : edges) {
        if (!InRange(e.p0x, NumPoints()) || !InRange(e.p1x, NumPoints())) return false;
        if (e.ffix < -1 || e.ffix >= NumFacets() || e.bfix < -1 || e.bfix >= NumFacets())
            return false;
    }
    return true;
}

// Divides by the facet's vertex count, which is at least 1 once RunInRange has accepted the run.
point3 FacetCentroid(const dsfBody& body, const dsfFacet& f) {
    double x = 0, y = 0, z = 0;
    const int n = body.FacetSize(f);
    for (int i = 0; i < n; ++i) {
        const point3& p = body.FacetPoint(f, i);
        x += p.x;
        y += p.y;
        z += p.z;
    }
    return {static_cast<float>(x / n), static_cast<float>(y / n), static_cast<float>(z / n)};
}

}  // namespace tarn
