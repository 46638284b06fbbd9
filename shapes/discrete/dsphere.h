// The discrete sphere: a polyhedron of res meridians and res / 2 latitude bands about the
// origin, its poles on the local x axis, rebuilt from its radius and resolution.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/discrete/dsurface.h"

namespace tarn {

class dsphere : public dsurface {
public:
    // Render-shape defaults, no body.
    dsphere(float radius, int resolution) : r(radius), res(resolution) {}

    // --- listing and world images ---
    // "Shape type:  dsphere", then PrintBody.
    void Print(std::ostream& out) const override;
    // Code 104, the 200-byte raw image, then Save; "Error saving dsphere!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    // The dsurface lines, then "  r  :  " and "  res:  ".
    void PrintBody(std::ostream& out) const override;

    // --- bounds: world points against the ball in its frame ---
    bool PointOutside(const point3& p) const override;
    // True when some of the points lies outside.
    bool PointsInside(int n, const point3* points) const override;

    // --- body and resolution ---
    // A new body from r and res; any previous body is deleted.
    void MakeBody() override;
    bool HasDiscreteRes() const override { return true; }
    int GetRes() const override { return res; }
    // From 4 to kMaxSphereRes; otherwise "Invalid resolution for dsphere::SetRes".
    void SetRes(int resolution) override;

    // Reads the 200-byte raw image over this sphere; fails for a resolution out of range.
    bool ReadRawImage(imageReader& in);

    float r;
    std::int32_t res;

protected:
    dsphere(const dsphere& source) = default;
};

// Reads the rest of a dsphere record whose code byte has been read. Null after "Error
// restoring dsphere!" (raw image) or "Error restoring body in dsphere!" (what follows it).
std::unique_ptr<shape> ReadDsphereRecord(imageReader& in);

}  // namespace tarn
