// A regular polygon of res sides approximating a circle of radius r about the origin of its
// own x-y plane. Its body is made when it enters the world or is prepared for a display: res
// + 1 points, the last an exact copy of the first. The closed flag stays false.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/discrete/poly_curve.h"

namespace tarn {

class dcircle : public polyCurve {
public:
    // No body yet.
    dcircle(float radius, int resolution) : r(radius), res(resolution) {}

    // --- listing and world images ---
    // "Shape type:  dcircle", the body part, an empty line, "  r  : " and "  res: ".
    void Print(std::ostream& out) const override;
    // Code 64 and the 132-byte raw image; "Error saving dcircle!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- bodies ---
    void FreeBody() override { bodyP.reset(); }
    // A new body of res + 1 points, then EvalGeom.
    void MakeBody() override;
    // Point i at angle i steps of 6.283185 / res (the step added in turn); point res = point 0.
    void EvalGeom() override;

    float r = 1;
    std::int32_t res = 2;

protected:
    dcircle() = default;
    dcircle(const dcircle& source) = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    // Refuses a resolution outside 2..kMaxCurveRes.
    friend std::unique_ptr<shape> ReadDcircleRecord(imageReader& in);
};

// Reads a dcircle record after its code byte (64). Null after "Error restoring dcircle!" or
// "Error restoring body in dcircle!".
std::unique_ptr<shape> ReadDcircleRecord(imageReader& in);

}  // namespace tarn
