// The tabulated cylinder: a parametric curve swept along the vector sweepV,
// S(u, v) = C(u) + v sweepV on [0, 1] x [0, 1], with C the curve's point at unit parameter u
// placed by the curve's own frame; and the cylinder, the tabulated cylinder of a full circle of
// radius r swept by (0, 0, h).
//
// The surface owns a private copy of its curve. Its v domain is always [0, 1]: a record or an
// edit that says otherwise is refused with "Cannot handle tcsurf with v domain not [0,1]!".
#pragma once

#include <memory>

#include "shapes/surfaces/curve_surface.h"

namespace tarn {

class tcsurf : public curveSurface {
public:
    // Domain [0, 1] x [0, 1], resolution (8, 1), form number 0; takes the curve.
    tcsurf(float x, float y, float z, std::unique_ptr<pcurve> curve);

    // --- listing and world images ---
    // "Shape type:  tcsurf", the psurface lines, an empty line, formNo and sweepV.
    void Print(std::ostream& out) const override;
    void PrintBody(std::ostream& out) const override;
    // Code 130, the 244-byte raw image, the psurface part and the curve's record.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- type queries ---
    // 1 for tabulated cylinders and the cylinders made from them.
    int SurfaceKind() const override { return 1; }

    // --- surface operations ---
    // Rotates sweepV by the rotation part of f.
    void TransformSweep(const frame& f);
    // A v domain other than [0, 1] is refused with its message; otherwise the psurface edit.
    void SetDomain2d(float a0, float a1, float b0, float b1) override;
    // Row 0 the curve's points, row k row 0 + k sweepV / vres; normals T x sweepV, (0, 0, 1)
    // for a tangent parallel to the sweep, counted on the status line.
    void EvalGeom() override;

    void Eval(float u, float v, point3& out) const override;
    void UPartial(float u, float v, vector3& out) const override;
    void VPartial(float u, float v, vector3& out) const override;
    void UvPartials(float u, float v, surfPartials& out) const override;
    bool UUPartial(float u, float v, vector3& out) const override;
    bool VVPartial(float u, float v, vector3& out) const override;
    // S_uv and S_vv set to zero, with "Mixed partials for tabulated cylinders set to zero!".
    bool AllPartials(float u, float v, surfPartials& out) const override;

    vector3 sweepV{0, 0, 1};

protected:
    tcsurf() = default;
    tcsurf(const tcsurf& source) = default;

    void PrintTcsurf(std::ostream& out) const;
    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadTcsurfRecord(imageReader& in);
};

class cylinder : public tcsurf {
public:
    // The circle of radius r (resolution 12) swept by (0, 0, h).
    cylinder(float r, float h);

    void Print(std::ostream& out) const override;
    void PrintBody(std::ostream& out) const override;
    // Code 131, the 252-byte raw image (the tcsurf part, r, h), then as tcsurf.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    float r = 1;
    float h = 1;

protected:
    cylinder() = default;
    cylinder(const cylinder& source) = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadCylinderRecord(imageReader& in);
};

// Read a record after its code byte (130, 131); null after the kind's restoring alert.
std::unique_ptr<shape> ReadTcsurfRecord(imageReader& in);
std::unique_ptr<shape> ReadCylinderRecord(imageReader& in);

}  // namespace tarn
