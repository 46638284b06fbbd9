// The discrete cylinder and cone: res sides around the local z axis from a base ring of radius
// r in the local x-y plane, up to a top ring at height h (cylinder) or to the apex (0, 0, h)
// (cone), capped when solid; rebuilt from their parameters. The two kinds share everything but
// their body case, code and name.
#pragma once

#include <cstdint>
#include <memory>

#include "shapes/discrete/dsurface.h"
#include "shapes/discrete/quadric.h"
#include "shapes/kind_codes.h"

namespace tarn {

class dcylCone : public dsurface {
public:
    // --- listing and world images ---
    // "Shape type:  " and the kind's name, then PrintBody.
    void Print(std::ostream& out) const override;
    // The kind's code (105 cone, 106 cylinder), the 208-byte raw image, then Save; "Error
    // saving dcone!" (or dcylinder) on failure.
    bool WriteIma(imageWriter& out) const override;
    // The dsurface lines, then the r, h, res and solid lines.
    void PrintBody(std::ostream& out) const override;

    // --- body and resolution ---
    // A new body from the parameters; any previous body is deleted.
    void MakeBody() override;
    bool HasDiscreteRes() const override { return true; }
    bool IsSolid() const override { return params.solid; }
    int GetRes() const override { return params.res; }
    // From 3 to kMaxCylConeRes; otherwise "Invalid resolution for dcone::SetRes" (or dcylinder).
    void SetRes(int resolution) override;

    // Reads the 208-byte raw image over this shape; fails for a resolution out of range.
    bool ReadRawImage(imageReader& in);

    cylConeParams params;

protected:
    dcylCone(int bodyCase, kindCode code, const char* kindName, float radius, float height,
             int resolution, bool isSolid)
        : params{radius, height, resolution, isSolid},
          bodyCase_(bodyCase),
          code_(code),
          kindName_(kindName) {}
    dcylCone(const dcylCone& source) = default;

private:
    int bodyCase_;
    kindCode code_;
    const char* kindName_;
};

class dcone : public dcylCone {
public:
    // Render-shape defaults, no body.
    dcone(float radius, float height, int resolution, bool isSolid);
    std::unique_ptr<shape> Copy() const override;

protected:
    dcone(const dcone& source) = default;
};

class dcylinder : public dcylCone {
public:
    // Render-shape defaults, no body.
    dcylinder(float radius, float height, int resolution, bool isSolid);
    std::unique_ptr<shape> Copy() const override;

protected:
    dcylinder(const dcylinder& source) = default;
};

// Read the rest of a record whose code byte has been read. Null after "Error restoring dcone!"
// (raw image) or "Error restoring body in dcone!" (what follows it), or the same with dcylinder.
std::unique_ptr<shape> ReadDconeRecord(imageReader& in);
std::unique_ptr<shape> ReadDcylinderRecord(imageReader& in);

}  // namespace tarn
