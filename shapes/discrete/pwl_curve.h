// A polyline that can serve as an animation path. Its parameter runs either along the arc
// length of the body (arcLenParam) or over the point index; the path operations evaluate
// points and (unnormalised) tangents at a parameter, clamping it to the ends.
//
// Segment i runs from point i to point i + 1 and has length Li. A parameter that falls exactly
// on a vertex belongs to the segment that ends there.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/discrete/poly_curve.h"

namespace tarn {

class pwlCurve : public polyCurve {
public:
    explicit pwlCurve(std::vector<point3> points) : polyCurve(std::move(points)) {}
    pwlCurve(std::vector<point3> points, bool isClosed) : polyCurve(std::move(points), isClosed) {}

    // --- listing and world images ---
    // "Shape type:  pwlCurve", the body part, an empty line, "  arcLenParam:  " and "  res:  ".
    void Print(std::ostream& out) const override;
    // Code 62 and the 132-byte raw image; "Error saving pwlCurve!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    pwlCurve* AsPwlCurve() override { return this; }
    bool IsPathCurve() const override { return true; }

    // --- curve operations ---
    // The arc length of the body with arcLenParam, else numPoints - 1; 0 without body.
    float DomainLength() const override;
    // lb = 0, ub = DomainLength.
    void GetDomain(float& lb, float& ub) const;
    int GetPathRes() const { return res; }
    void SetPathRes(int r) { res = r; }

    // --- path evaluation (local coordinates) ---
    // -1 with fewer than two points; 0 for s <= 0; the last segment for s >= BodyLength.
    int SegmentAtLength(float s) const;
    // The segment of s and how far along it s lies: (-1, 0), (0, 0) and (n - 2, 1) at the ends.
    void SegmentAndFraction(float s, int& segment, float& fraction) const;
    point3 PointAt(float t) const;
    vector3 TangentAt(float t) const;
    void PointAndTangentAt(float t, point3& p, vector3& tangent) const;
    // The normal is (-T.y, T.x, 0); all zero for a single point.
    void PointTangentNormalAt(float t, point3& p, vector3& tangent, vector3& normal) const;

    bool arcLenParam = false;
    std::int32_t res = 64;

protected:
    pwlCurve() = default;
    pwlCurve(const pwlCurve& source) = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadPwlCurveRecord(imageReader& in);

private:
    int NumPoints() const { return bodyP ? bodyP->NumPoints() : 0; }
    const point3& P(int i) const { return bodyP->points[static_cast<std::size_t>(i)]; }
    float SegmentLength(int i) const { return Length(Subtract(P(i + 1), P(i))); }
    // Segment and fraction of parameter t > 0 in either parameterisation.
    void Locate(float t, int& segment, float& fraction) const;
};

// Reads a pwlCurve record after its code byte (62). Null after "Error restoring pwlCurve!"
// or "Error restoring body in pwlCurve!".
std::unique_ptr<shape> ReadPwlCurveRecord(imageReader& in);

}  // namespace tarn
