#include "shapes/discrete/block.h"

#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// --- the body ---

namespace {

// Point and normal index of the 24 vertices; facet i owns vertices 4i..4i+3.
constexpr int kVertexPoints[24] = {0, 3, 2, 1, 0, 1, 5, 4, 1, 2, 6, 5,
                                   2, 3, 7, 6, 3, 0, 4, 7, 4, 5, 6, 7};
// The three facets of each point, point k at 3k..3k+2.
constexpr int kPointFacets[24] = {0, 1, 4, 0, 2, 1, 0, 3, 2, 0, 3, 4,
                                  5, 4, 1, 5, 1, 2, 5, 2, 3, 5, 3, 4};
// p0x, p1x, ffix, bfix of the twelve edges.
constexpr int kEdges[12][4] = {{0, 1, 1, 0}, {1, 2, 2, 0}, {2, 3, 3, 0}, {3, 0, 4, 0},
                               {0, 4, 4, 1}, {1, 5, 1, 2}, {2, 6, 2, 3}, {3, 7, 3, 4},
                               {4, 5, 5, 1}, {5, 6, 5, 2}, {6, 7, 5, 3}, {7, 4, 5, 4}};

// Zero counts as positive, so a flat box still gets unit normals.
float SignOf(float length) { return length < 0 ? -1.0f : 1.0f; }

}  // namespace

std::unique_ptr<dsfBody> MakeBlockBody(float a, float b, float c) {
    auto body = std::make_unique<dsfBody>();
    body->points = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0},
                    {0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}};
    // Normals are stored in facet order, so facet f uses normal f. With a = -2, facet 2 lies at x
    // = -2 and its normal becomes (-1, 0, 0), which still points out of the box.
    const float sa = SignOf(a), sb = SignOf(b), sc = SignOf(c);
    body->normals = {{0, 0, -sc}, {0, -sb, 0}, {sa, 0, 0}, {0, sb, 0}, {-sa, 0, 0}, {0, 0, sc}};
    for (int v = 0; v < 24; ++v) {
        const int p = kVertexPoints[v];
        // Stores the point, the first and last index of its facets in findices, and the normal.
        // Vertex 9 is point 2, so its range is 6 to 8, holding facets 0, 3 and 2, and its normal
        // is 9 / 4 = 2.
        body->vertices.push_back({p, 3 * p, 3 * p + 2, v / 4});
        body->vindices.push_back(v);
        // Here v merely counts through the 8 * 3 point-facet entries, which happen to be as many
        // as the 6 * 4 vertices.
        body->findices.push_back(kPointFacets[v]);
    }
    for (int f = 0; f < 6; ++f) body->facets.push_back({4 * f, 4 * f + 3, f, false, false});
    for (const auto& e : kEdges) body->edges.push_back({e[0], e[1], e[2], e[3], true});
    body->convex = true;
    body->smooth = false;
    return body;
}

void block::MakeBody() { bodyP = MakeBlockBody(a, b, c); }

std::unique_ptr<shape> block::Copy() const { return std::unique_ptr<shape>(new block(*this)); }

// --- bounds ---

bool block::PointOutside(const point3& p) const {
    // The point is taken into the box's own frame, where the faces are parallel to the axes. The
    // comparisons are strict, so a point on a face is not outside: with a = 2, x = 2 passes and x
    // = 2.5 does not.
    const point3 q = InverseApplyToPoint(frameOf, p);
    return q.x < 0 || q.x > a || q.y < 0 || q.y > b || q.z < 0 || q.z > c;
}

// Stops at the first point found outside. An empty list gives false.
bool block::PointsInside(int n, const point3* points) const {
    for (int i = 0; i < n; ++i) {
        if (PointOutside(points[i])) return true;
    }
    return false;
}

void InstallBlockBoundMaker(viewHooks& views) {
    views.SetBoundShapeMaker([](const vector3& lengths, const frame& placement) {
        auto bound = std::make_unique<block>(lengths.x, lengths.y, lengths.z);
        bound->SetFrame(placement);
        return std::unique_ptr<shape>(std::move(bound));
    });
}

// --- listing and world images ---

void block::Print(std::ostream& out) const {
    out << "Shape type:  block\n";
    PrintBody(out);
}

void block::PrintBody(std::ostream& out) const {
    dsurface::PrintBody(out);
    out << "\n  a,b,c:  " << a << "," << b << "," << c << "\n";
}

bool block::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::block);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    out.F32(a);
    out.F32(b);
    out.F32(c);
    // The raw image is checked first, so Save is not called once writing has failed.
    if (!out.Ok() || !Save(out)) {
        Message("Error saving block!");
        return false;
    }
    return true;
}

bool block::ReadRawImage(imageReader& in) {
    // Read into locals so that a short record leaves the old lengths in place.
    float ra = 0, rb = 0, rc = 0;
    if (!ReadDsurfaceImage(in) || !in.F32(ra) || !in.F32(rb) || !in.F32(rc)) return false;
    a = ra;
    b = rb;
    c = rc;
    return true;
}

std::unique_ptr<shape> ReadBlockRecord(imageReader& in) {
    // The unit lengths only satisfy the constructor, and reading the raw image replaces them.
    return RestoreRawRecord(std::make_unique<block>(1.0f, 1.0f, 1.0f), in, "block");
}

}  // namespace tarn
