// The discrete cylinder: res sides between a base ring of radius r in the local x-y plane
// and a top ring at height h, capped at both ends when solid; rebuilt from its parameters.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/discrete/dsurface.h"
#include "shapes/discrete/quadric.h"

namespace tarn {

class dcylinder : public dsurface {
public:
    // Render-shape defaults, no body.
    dcylinder(float radius, float height, int resolution, bool isSolid)
        : params{radius, height, resolution, isSolid} {}

    // --- listing and world images ---
    // "Shape type:  dcylinder", then PrintBody.
    void Print(std::ostream& out) const override;
    // Code 106, the 208-byte raw image, then Save; "Error saving dcylinder!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    // The dsurface lines, then the r, h, res and solid lines.
    void PrintBody(std::ostream& out) const override;

    // --- body and resolution ---
    // A new body from the parameters; any previous body is deleted.
    void MakeBody() override;
    bool HasDiscreteRes() const override { return true; }
    bool IsSolid() const override { return params.solid; }
    int GetRes() const override { return params.res; }
    // From 3 to kMaxQuadricRes; otherwise "Invalid resolution for dcylinder::SetRes".
    void SetRes(int resolution) override;

    // Reads the 208-byte raw image over this shape; fails for a resolution out of range.
    bool ReadRawImage(imageReader& in);

    cylConeParams params;

protected:
    dcylinder(const dcylinder& source) = default;
};

// Reads the rest of a dcylinder record whose code byte has been read. Null after "Error
// restoring dcylinder!" (raw image) or "Error restoring body in dcylinder!" (what follows it).
std::unique_ptr<shape> ReadDcylinderRecord(imageReader& in);

}  // namespace tarn
