// The ellipse (a cos t, b sin t, 0) with semi-axes a along x and b along y, and the circle, the
// ellipse with a = b = r that differs only in its name, kind code, copy and CurveKind. Both
// start on the full turn [0, 2 pi] with the closed flag set; arcs are made with SetDomain.
#pragma once

#include <memory>

#include "shapes/curves/pcurve.h"

namespace tarn {

class ellipse : public pcurve {
public:
    // Domain [0, 2 pi], resolution kEllipseRes, closed.
    ellipse(float semiA, float semiB);

    // --- listing and world images ---
    // "Shape type:  ellipse", the pcurve lines, an empty line, "  a :  " and "  b :  ".
    void Print(std::ostream& out) const override;
    // Code 71 and the 148-byte raw image; "Error saving ellipse!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    int CurveKind() const override { return 2; }

    // --- evaluation ---
    void Eval(float t, point3& out) const override;
    // On a full turn the last point is an exact copy of the first.
    void EvalPts(float a0, float b0, int n, point3* pts) const override;
    void Tangent(float t, vector3& out) const override;
    void Derivs(float t, int d, curveDerivArray& out) const override;
    // Every point at its accumulated angle (no full-turn copy), in world coordinates.
    void EnterPts(float a0, float b0, int n, point3* points, int first, int stride) const override;
    void EnterTangents(float a0, float b0, int n, vector3* tangents, int first,
                       int stride) const override;
    void EnterPtsTangents(float a0, float b0, int n, point3* points, vector3* tangents, int first,
                          int stride) const override;

    float a = 1;
    float b = 1;

protected:
    ellipse() = default;
    ellipse(const ellipse& source) = default;

    // The shape-type line and the a, b lines.
    void PrintAs(std::ostream& out, const char* typeName) const;
    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadEllipseRecord(imageReader& in);
};

class circle : public ellipse {
public:
    explicit circle(float r) : ellipse(r, r) {}

    // "Shape type:  circle" and the ellipse lines after it.
    void Print(std::ostream& out) const override;
    // Code 72 and the 148-byte raw image; "Error saving circle!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    int CurveKind() const override { return 1; }

private:
    circle() = default;
    circle(const circle& source) = default;

    friend std::unique_ptr<shape> ReadCircleRecord(imageReader& in);
};

// circle(r), then SetCurveRes(res).
std::unique_ptr<circle> MakeCircle(float r, int res);
// circle(r), then SetDomain(t0, t1) and SetCurveRes(res): an arc.
std::unique_ptr<circle> MakeArc(float r, float t0, float t1, int res);

// Read a record after its code byte (71, 72). Null after "Error restoring ellipse!" (or
// circle) or "Error restoring body in ellipse!" (or circle).
std::unique_ptr<shape> ReadEllipseRecord(imageReader& in);
std::unique_ptr<shape> ReadCircleRecord(imageReader& in);

}  // namespace tarn
