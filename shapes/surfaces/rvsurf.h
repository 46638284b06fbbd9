// The surface of revolution: a profile curve turned about the surface's own x axis through an
// angle range, S(u, v) = rot_u(P(v)), P the curve's point at unit parameter v placed by the
// curve's own frame; and the sphere, the surface of revolution of a half circle of radius r.
//
// The revolution frame's columns rvsXax (unit radial direction), rvsYax (axis x radial) and
// rvsZax (the axis) come from the curve's RevolveFrame, with the axis (and so rvsYax) turned
// round when the profile would otherwise face inward; the rotation works on the y and z parts
// of the radial directions. A profile point on the axis is drawn at radial distance 0.001, so
// the grid never collapses to the axis.
#pragma once

#include <memory>

#include "shapes/surfaces/curve_surface.h"

namespace tarn {

class rvsurf : public curveSurface {
public:
    // About the curve's own axis over [0, 2 pi] x [0, 1], resolution (12, 8); a degenerate
    // curve shows "Degenerate rvsurf was initialized!" and its frame is used all the same.
    explicit rvsurf(std::unique_ptr<pcurve> curve);
    // Over [a0, a1] x [0, 1], resolution (max(1, floor(12 |a1 - a0| / 2 pi)), 8); with
    // standardAxes the frame columns are (0, 1, 0), (0, 0, 1), (1, 0, 0) and rvsX 0.
    rvsurf(std::unique_ptr<pcurve> curve, float a0, float a1, bool standardAxes);

    // --- listing and world images ---
    void Print(std::ostream& out) const override;
    void PrintBody(std::ostream& out) const override;
    // Code 132, the 280-byte raw image, the psurface part and the curve's record.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- type queries ---
    // 2 for surfaces of revolution and the spheres made from them.
    int SurfaceKind() const override { return 2; }

    // --- surface operations ---
    // The revolution frame is recomputed first: a degenerate one shows "Degenerate surface of
    // revolution - domain not edited!" and nothing changes.
    void SetDomain2d(float a0, float a1, float b0, float b1) override;
    // Rotated copies of the profile; on a full turn the last column is a copy of the first.
    void EvalGeom() override;

    void Eval(float u, float v, point3& out) const override;
    void UPartial(float u, float v, vector3& out) const override;
    void VPartial(float u, float v, vector3& out) const override;
    void UvPartials(float u, float v, surfPartials& out) const override;
    bool UUPartial(float u, float v, vector3& out) const override;
    bool VVPartial(float u, float v, vector3& out) const override;
    bool AllPartials(float u, float v, surfPartials& out) const override;

    float begt = 0, endt = 1;
    vector3 rvsXax{0, 1, 0}, rvsYax{0, 0, 1}, rvsZax{1, 0, 0};
    float rvsX = 0;

protected:
    rvsurf() = default;
    rvsurf(const rvsurf& source) = default;

    void PrintRvsurf(std::ostream& out) const;
    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadRvsurfRecord(imageReader& in);

private:
    // Takes the curve's domain and, unless standardAxes, its revolution frame.
    void Setup(bool standardAxes);
    // The columns of f as the revolution frame, the axis turned round for a profile that
    // would face inward about it.
    void TakeRevolveFrame(const frame& f);
    // The profile point at unit parameter v, placed by the curve's frame.
    point3 Profile(float v) const;
    // The profile's tangent at v, placed by the curve's frame.
    vector3 ProfileTangent(float v) const;
    // Radial coordinates (a, b) of q in the revolution frame.
    void Radial(const point3& q, float& a, float& b) const;
    // rot_u of a point (a point on the axis unchanged) and of a direction.
    point3 Rotate(const point3& q, float u) const;
    vector3 RotateVector(const vector3& t, float u) const;
    // The circumferential direction at radial coordinates (a, b) and angle u.
    vector3 Circumferential(float a, float b, float u) const;
    // v stepped by 0.001 until the profile leaves the axis; false when it never does.
    bool OffAxisProfile(float v, float& stepped) const;
};

class sphere : public rvsurf {
public:
    // The half circle of radius r on [0, 3.141592] at resolution 6, revolved.
    explicit sphere(float r);

    void Print(std::ostream& out) const override;
    void PrintBody(std::ostream& out) const override;
    // Code 133, the 284-byte raw image (the rvsurf part, r), then as rvsurf.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    float r = 1;

protected:
    sphere() = default;
    sphere(const sphere& source) = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    friend std::unique_ptr<shape> ReadSphereRecord(imageReader& in);
};

std::unique_ptr<shape> ReadRvsurfRecord(imageReader& in);
std::unique_ptr<shape> ReadSphereRecord(imageReader& in);

}  // namespace tarn
