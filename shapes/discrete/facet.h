// The facet: one planar polygon, held closed (its last point repeats the first), whose body is
// a single two-sided face with one edge per side.
#pragma once

#include <memory>
#include <vector>

#include "shapes/discrete/dsurface.h"

namespace tarn {

class polyCurve;

class facet : public dsurface {
public:
    // Takes the closed polygon; FacetShapeP checks and closes polygons.
    explicit facet(std::vector<point3> closedPoints) : points(std::move(closedPoints)) {}

    // --- listing and world images ---
    void Print(std::ostream& out) const override;
    // Code 102, the 200-byte raw image, then Save; "Error saving facet!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    // The dsurface lines, then "  numPoints   :  " and the polygon.
    void PrintBody(std::ostream& out) const override;
    // The dsurface part, then the polygon points.
    bool Save(imageWriter& out) const override;
    // The dsurface part, then count polygon points.
    bool ImaBodyRestored(imageReader& in) override;

    // One two-sided facet over the polygon without its closing point; no body for a polygon
    // of fewer than three distinct points. Any previous body is deleted.
    void MakeBody() override;

    // The texture square on the four corners of a quadrilateral; other polygons are drawn as
    // any polyhedral face.
    void DrawFacesTextured(renderContext& context) override;

    // Reads the 200-byte raw image over this facet; the count is kept for ImaBodyRestored.
    bool ReadRawImage(imageReader& in);

    int Count() const { return static_cast<int>(points.size()); }

    std::vector<point3> points;

protected:
    facet(const facet& source) = default;

private:
    std::int32_t storedCount_ = 0;
};

// A facet from the polygon of n points: closed by a copy of its first point unless its last
// point already equals it (repeated closing points are reduced to one). Null after the alert
// "Too few points in polygon for a facet!", "Lin dependent initial points in polygon!" or
// "Non-coplanar points in facet shape!".
std::unique_ptr<facet> FacetShapeP(int n, const point3* pts);

// A facet from the polyline of a polygonal curve, placed by the curve's frame; null as above
// (a curve without points is too few points).
std::unique_ptr<facet> FacetShapeP(const polyCurve& curve);

// The body of a closed polygon of count points (count - 1 corners, at least three).
std::unique_ptr<dsfBody> MakeFacetBody(int count, const point3* closedPoints);

// Reads the rest of a facet record whose code byte has been read. Null after "Error restoring
// facet!" (raw image) or "Error restoring body in facet!" (what follows it).
std::unique_ptr<shape> ReadFacetRecord(imageReader& in);

}  // namespace tarn
