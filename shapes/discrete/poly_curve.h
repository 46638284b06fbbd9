// An arbitrary polyline: the curve the polygon commands and the shape-file reader make, and
// the base of the piecewise-linear path curve and of the discrete circle.
#pragma once

#include <memory>
#include <vector>

#include "shapes/discrete/dcurve.h"

namespace tarn {

class polyCurve : public dcurve {
public:
    // Takes the points; closed when the last point equals the first (it is snapped onto it).
    explicit polyCurve(std::vector<point3> points) : dcurve(std::move(points)) {}
    polyCurve(std::vector<point3> points, bool isClosed) : dcurve(std::move(points), isClosed) {}

    // --- listing and world images ---
    // "Shape type:  polyCurve", the body part and an empty line.
    void Print(std::ostream& out) const override;
    // Code 61 and the 124-byte raw image; "Error saving polyCurve!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    polyCurve* AsPolyCurve() override { return this; }
    bool IsPolygonal() const override { return true; }

    // --- sweeps of the polyline (sweeps.h) ---
    bool RevolveFrame(frame& out) const override;
    bool GenRevolveFrame(const point3& a, const point3& b, frame& out) const override;
    std::unique_ptr<shape> TabCylShapeP(float x, float y, float z, bool base,
                                        bool top) const override;
    std::unique_ptr<shape> RevolvedShapeP(float a0, float a1) const override;
    std::unique_ptr<shape> GenRevolvedShapeP(const point3& a, const point3& b, float a0,
                                             float a1) const override;

protected:
    polyCurve() = default;
    polyCurve(const polyCurve& source) = default;

    friend std::unique_ptr<shape> ReadPolyCurveRecord(imageReader& in);
};

// Reads a polyCurve record after its code byte (61). Null after "Error restoring polyCurve!"
// or "Error restoring body in polyCurve!".
std::unique_ptr<shape> ReadPolyCurveRecord(imageReader& in);

}  // namespace tarn
