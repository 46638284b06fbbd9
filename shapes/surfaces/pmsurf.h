// The parametric spline surface: M x N polynomial patches between the break points TU and TV
// (pms_patch.h), bilinear (ctyp 1), biquadratic (2) or bicubic (3; 4 when built from Bezier
// control nets, 6 evaluated as bicubic too). The domain is [TU[0], TU[M]] x [TV[0], TV[N]].
//
// A surface is only ever made with a valid ctyp and consistent arrays: the factory and the
// world image reader refuse anything else ("Bad ctyp in pmsurf!" for the type), so no
// evaluator meets an invalid surface. A ctyp 4 surface keeps its Bezier control net in auxP:
// 3N + 1 rows of 3M + 1 points, each row along u, point (r, c) at r (3M + 1) + c; the net is
// drawn as crosses when showCtl is set.
//
// World image: the record stores the auxiliary net as 16 points per patch (M N patches in the
// coefficients' order, each its 4 x 4 sub-net row by row). For one patch that is the net
// itself; for more, the reader rebuilds the whole net from the patches' sub-nets (the points
// that neighbouring patches share are stored in each of them).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/surfaces/pms_patch.h"
#include "shapes/surfaces/psurface.h"

namespace tarn {

class pmsurf : public psurface {
public:
    // --- listing and world images ---
    // "Shape type:  parametric spline surface", the psurface lines, an empty line, then the
    // surface's own.
    void Print(std::ostream& out) const override;
    // Code 135, the 268-byte raw image, then the arrays; "Error saving pmsurf!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- type queries ---
    int SurfaceKind() const override { return 4; }
    bool IsPolynomial() const override { return true; }

    // --- drawing and control points ---
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    // Crosses at the (3M + 1)(3N + 1) points of the Bezier net.
    void DrawCtlPts(gdiDevice& device, display& d) override;
    // A net is kept (ctyp 4 or 6 with auxP).
    bool HasCtlPts() const override;
    // Flips showCtl; a ctyp 4 surface with its net refreshes the views.
    void ToggleCtlPts() override;

    // --- bodies: the break-point walk of the grid ---
    void EvalGeom() override;

    // --- evaluation ---
    // Parameters outside the break points are clamped with the status line texts of
    // LocatePatch, named "pmsurf Eval", "pmsurf::UPartial", "pmsurf::VPartial" and
    // "pmsurf::UvPartials"; the second-order operations clamp silently.
    void Eval(float u, float v, point3& out) const override;
    void UPartial(float u, float v, vector3& out) const override;
    void VPartial(float u, float v, vector3& out) const override;
    void UvPartials(float u, float v, surfPartials& out) const override;
    bool UUPartial(float u, float v, vector3& out) const override;
    bool UPartials2(float u, float v, surfPartials& out) const override;
    bool VVPartial(float u, float v, vector3& out) const override;
    bool VPartials2(float u, float v, surfPartials& out) const override;
    bool AllPartials(float u, float v, surfPartials& out) const override;

    // --- world image body ---
    bool ImaBodyRestored(imageReader& in) override;
    bool Save(imageWriter& out) const override;

    pmsurfData View() const;
    // Points of the Bezier net a ctyp 4 surface of M x N patches keeps.
    int NetSize() const { return (3 * M + 1) * (3 * N + 1); }

    std::int32_t ctyp = 3;
    std::int32_t ptype = 0;  // 0 general patch, else Cartesian patch
    std::int32_t M = 1;
    std::int32_t N = 1;
    std::vector<float> TU, TV, X, Y, Z;
    std::unique_ptr<std::vector<point3>> auxP;
    bool showCtl = false;

private:
    pmsurf(int type, int patchType, int m, int n, std::vector<float> tu, std::vector<float> tv,
           std::vector<float> x, std::vector<float> y, std::vector<float> z);
    pmsurf(const pmsurf& source);
    pmsurf() = default;

    // The patch values at (u, v), clamped with name's texts (null: silently).
    void Derivs(float u, float v, int order, const char* name, vector3* out) const;
    // The 16 M N points of the record's auxiliary net, and the net rebuilt from them.
    std::vector<point3> PatchNets() const;
    void NetFromPatches(const std::vector<point3>& patches);

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;
    bool storedAux_ = false;

    friend std::unique_ptr<pmsurf> PmsurfP(int, int, int, int, std::vector<float>,
                                           std::vector<float>, std::vector<float>,
                                           std::vector<float>, std::vector<float>);
    friend std::unique_ptr<shape> ReadPmsurfRecord(imageReader& in);
};

// The largest number of patches a spline surface takes (M N), so that every coefficient count
// fits the record's 32-bit counts; readers refuse more before allocating.
inline constexpr std::int64_t kMaxPmsurfPatches = 1 << 20;

// A surface of M x N patches taking the arrays (M + 1 and N + 1 non-decreasing break points,
// 16 M N coefficients per coordinate). Domain [TU[0], TU[M]] x [TV[0], TV[N]], resolution
// (8, 8), uniform spacing. An invalid ctyp: "Bad ctyp in pmsurf!" and null; malformed arrays
// (M or N below 1, wrong sizes, decreasing or non-finite break points): null.
std::unique_ptr<pmsurf> PmsurfP(int ctyp, int ptype, int M, int N, std::vector<float> TU,
                                std::vector<float> TV, std::vector<float> X, std::vector<float> Y,
                                std::vector<float> Z);

// The bicubic surface of countU x countV Bezier patches from a net of 3 countV + 1 rows of
// 3 countU + 1 points (rows along u): ctyp 4, ptype 1, TU = 0..countU, TV = 0..countV,
// coefficients B G B^T of each 4 x 4 sub-net G with the cubic Bezier matrix B, then
// SetRes2d(ures, vres), and the net kept in auxP. Null for counts below 1 or a net of
// another size.
std::unique_ptr<pmsurf> BezierPatchesP(int countV, int countU, std::vector<point3> net, int ures,
                                       int vres);

// Reads a record after its code byte (135). Null after "Error restoring pmsurf!" or "Error
// restoring body in pmsurf!"; an invalid ctyp shows "Bad ctyp in pmsurf!" first. Counts are
// checked before anything is allocated.
std::unique_ptr<shape> ReadPmsurfRecord(imageReader& in);

}  // namespace tarn
