#include "shapes/discrete/facet.h"

#include <cmath>
#include <ostream>

#include "shapes/discrete/poly_curve.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/render_context.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// --- making facets ---

namespace {

// The polygon closed: one closing point equal to the first.
std::vector<point3> ClosedPolygon(int n, const point3* pts) {
    std::vector<point3> closed(pts, pts + n);
    if (n == 0) return closed;
    if (!PointsEqual(closed.back(), closed.front())) {
        closed.push_back(closed.front());
        return closed;
    }
    // Reduces repeated closing points to one: A, B, C, A, A becomes A, B, C, A. The size limit
    // stops the loop at two points when all of them are equal.
    while (closed.size() > 2 && PointsEqual(closed[closed.size() - 2], closed.front()))
        closed.pop_back();
    // The last point has only passed PointsEqual; the copy makes it identical to the first.
    closed.back() = closed.front();
    return closed;
}

}  // namespace

std::unique_ptr<facet> FacetShapeP(int n, const point3* pts) {
    std::vector<point3> closed = ClosedPolygon(n, pts);
    // A closed triangle holds four points, yet two distinct points pass here as A, B, A. Their
    // cross product is zero, so they are left to the normal test below.
    if (closed.size() < 3) {
        Message("Too few points in polygon for a facet!");
        return nullptr;
    }
    // Only the first three points set the plane, so a polygon that starts with three collinear
    // points is refused even if later corners leave that line.
    vector3 normal = Cross(Subtract(closed[1], closed[0]), Subtract(closed[2], closed[0]));
    if (!Normalize(normal, normal)) {
        Message("Lin dependent initial points in polygon!");
        return nullptr;
    }
    for (size_t i = 3; i < closed.size(); ++i) {
        // The normal has unit length here, so the dot product is the point's distance from the
        // plane and kTol is a distance.
        if (std::fabs(Dot(Subtract(closed[i], closed[0]), normal)) > kTol) {
            Message("Non-coplanar points in facet shape!");
            return nullptr;
        }
    }
    return std::make_unique<facet>(std::move(closed));
}

std::unique_ptr<facet> FacetShapeP(const polyCurve& curve) {
    int n = 0;
    const point3* pts = nullptr;
    // Without a polyline the count is zero, which leads to the alert for too few points.
    if (!curve.GetPolyline(n, pts)) n = 0;
    std::unique_ptr<facet> made = FacetShapeP(n, pts);
    if (made) made->SetFrame(curve.frameOf);
    return made;
}

std::unique_ptr<dsfBody> MakeFacetBody(int count, const point3* closedPoints) {
    // The closing point is dropped: the body stores each corner once.
    const int m = count - 1;
    if (m < 3) return nullptr;
    auto body = std::make_unique<dsfBody>();
    body->points.assign(closedPoints, closedPoints + m);
    vector3 normal = Cross(Subtract(closedPoints[1], closedPoints[0]),
                           Subtract(closedPoints[2], closedPoints[0]));
    NormalizeOr(normal, normal);
    body->normals.push_back(normal);
    body->findices.push_back(0);
    for (int i = 0; i < m; ++i) {
        // Every vertex has the same facet run, 0 to 0, and shares normal 0.
        body->vertices.push_back({i, 0, 0, 0});
        body->vindices.push_back(i);
        // The modulo joins the last corner to the first: with m = 4 the edges are 0-1, 1-2, 2-3
        // and 3-0. The -1 stands for no second facet.
        body->edges.push_back({i, (i + 1) % m, 0, -1, true});
    }
    body->facets.push_back({0, m - 1, 0, false, true});
    body->convex = true;
    body->smooth = false;
    return body;
}

void facet::MakeBody() { bodyP = MakeFacetBody(Count(), points.data()); }

std::unique_ptr<shape> facet::Copy() const { return std::unique_ptr<shape>(new facet(*this)); }

void facet::DrawFacesTextured(renderContext& c) {
    // The base method also covers a missing body, for which it draws nothing.
    if (!bodyP || bodyP->NumPoints() != 4 || bodyP->NumNormals() < 1) {
        dsurface::DrawFacesTextured(c);
        return;
    }
    static constexpr float kSquare[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (c.Lit()) c.Normal(bodyP->normals[0]);
    c.Begin(primitive::kQuads);
    for (int k = 0; k < 4; ++k) {
        c.TexCoord(kSquare[k][0], kSquare[k][1]);
        c.Vertex(bodyP->points[k]);
    }
    c.End();
}

// --- listing and world images ---

void facet::Print(std::ostream& out) const {
    out << "Shape type:  facet\n";
    PrintBody(out);
}

void facet::PrintBody(std::ostream& out) const {
    dsurface::PrintBody(out);
    out << "\n  numPoints   :  " << Count() << "\n";
    for (const point3& p : points) out << "    " << p.x << "," << p.y << "," << p.z << "\n";
}

bool facet::WriteIma(imageWriter& out) const {
    const auto code = static_cast<std::uint8_t>(kindCode::facet);
    out.U8(code);
    WriteDsurfaceImage(out, code);
    // ReadRawImage reads this count and then skips the four bytes of the link, so the order must
    // match.
    out.I32(Count());
    out.Link(!points.empty());
    if (!out.Ok() || !Save(out)) {
        Message("Error saving facet!");
        return false;
    }
    return true;
}

bool facet::Save(imageWriter& out) const {
    if (!dsurface::Save(out)) return false;
    for (const point3& p : points) {
        out.F32(p.x);
        out.F32(p.y);
        out.F32(p.z);
    }
    return out.Ok();
}

bool facet::ReadRawImage(imageReader& in) {
    std::int32_t count = 0;
    if (!ReadDsurfaceImage(in) || !in.I32(count) || !in.Skip(4)) return false;
    storedCount_ = count;
    return true;
}

bool facet::ImaBodyRestored(imageReader& in) {
    points.clear();
    if (!dsurface::ImaBodyRestored(in)) return false;
    if (!in.CanAllocate(storedCount_, 12)) {
        in.Fail();
        return false;
    }
    // Grown point by point: on a stream that cannot tell its size the count is not trusted.
    for (std::int32_t i = 0; i < storedCount_ && in.Ok(); ++i) {
        point3 p;
        in.F32(p.x);
        in.F32(p.y);
        if (in.F32(p.z)) points.push_back(p);
    }
    return in.Ok();
}

std::unique_ptr<shape> ReadFacetRecord(imageReader& in) {
    return RestoreRawRecord(std::make_unique<facet>(std::vector<point3>{}), in, "facet");
}

}  // namespace tarn
