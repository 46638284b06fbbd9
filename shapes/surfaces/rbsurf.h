// The rational B-spline surface (rbs_surf.h): upper indices K1, K2, degrees M1, M2, five
// property flags, two knot sequences, a weight per control point, the (K1 + 1) x (K2 + 1)
// control net and a form number. The domain is the whole knot range,
// [U[0], U[K1+M1+1]] x [V[0], V[K2+M2+1]].
//
// A surface is only ever made within the limits (M1, M2 <= 40, K1 + M1 + 1 and K2 + M2 + 1 <=
// 40: "Rbsurf arrays too small!"), with degrees of at most 3 ("Cannot handle rbsurf degrees
// higher than 3!") and with consistent arrays; the factory and the world image reader refuse
// anything else, so no evaluator meets an invalid surface. When pmsrfP is set every evaluator
// forwards to that equivalent spline surface.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/psurface.h"
#include "shapes/surfaces/rbs_surf.h"

namespace tarn {

// The form number and the property flags of a B-spline surface record.
struct rbsurfFlags {
    std::int32_t formNo = 0;
    std::int32_t closed1 = 0;
    std::int32_t closed2 = 0;
    std::int32_t polynomial = 1;  // 1: weights ignored
    std::int32_t periodic1 = 0;
    std::int32_t periodic2 = 0;
};

class rbsurf : public psurface {
public:
    // --- listing and world images ---
    // "Shape type:  rational B-spline surface", the psurface lines, an empty line, then the
    // surface's own.
    void Print(std::ostream& out) const override;
    // Code 136, the 288-byte raw image, then the arrays; "Error saving rbsurf!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- type queries ---
    int SurfaceKind() const override { return 5; }
    bool IsPolynomial() const override { return props.polynomial == 1; }

    // --- drawing and control points ---
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    // Crosses at the (K1 + 1)(K2 + 1) control points.
    void DrawCtlPts(gdiDevice& device, display& d) override;
    bool HasCtlPts() const override { return true; }
    void ToggleCtlPts() override;

    // --- bodies: the grid walk of rbs_surf.h ---
    // With pmsrfP: "Cannot handle pmsrfP body yet in rbsurf::EvalGeom!" and nothing computed.
    void EvalGeom() override;

    // --- evaluation ---
    void SetFormNo(int number) override { props.formNo = number; }
    void Eval(float u, float v, point3& out) const override;
    void UPartial(float u, float v, vector3& out) const override;
    void VPartial(float u, float v, vector3& out) const override;
    void UvPartials(float u, float v, surfPartials& out) const override;
    bool UUPartial(float u, float v, vector3& out) const override;
    bool UPartials2(float u, float v, surfPartials& out) const override;
    bool VVPartial(float u, float v, vector3& out) const override;
    bool VPartials2(float u, float v, surfPartials& out) const override;
    bool AllPartials(float u, float v, surfPartials& out) const override;
    // out[n][k] := the partial of order n in u and k in v (n <= du, k <= dv; S_u negated when
    // u1 < u0). Orders above 2: "Cannot handle rbsurf partials of order higher than 2!" and
    // false, out untouched.
    bool Partials(float u, float v, int du, int dv, vector3 (&out)[3][3]) const;

    // --- world image body ---
    bool ImaBodyRestored(imageReader& in) override;
    bool Save(imageWriter& out) const override;

    rbsurfData View() const;
    int NumControlPoints() const { return (K1 + 1) * (K2 + 1); }

    rbsurfFlags props;
    std::int32_t K1 = 0, K2 = 0;
    std::int32_t M1 = 0, M2 = 0;
    std::vector<float> U;   // K1 + M1 + 2
    std::vector<float> V;   // K2 + M2 + 2
    std::vector<float> W;   // (K1 + 1)(K2 + 1)
    std::vector<point3> P;  // (K1 + 1)(K2 + 1), point (i, j) at j (K1 + 1) + i
    bool showCtl = false;
    std::unique_ptr<pmsurf> pmsrfP;

private:
    rbsurf(const rbsurfFlags& f, int k1, int k2, int m1, int m2, std::vector<float> u,
           std::vector<float> v, std::vector<float> w, std::vector<point3> p);
    rbsurf(const rbsurf& source);
    rbsurf() = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;

    bool storedPmsurf_ = false;

    friend std::unique_ptr<rbsurf> RbsurfP(const rbsurfFlags&, int, int, int, int,
                                           std::vector<float>, std::vector<float>,
                                           std::vector<float>, std::vector<point3>);
    friend std::unique_ptr<shape> ReadRbsurfRecord(imageReader& in);
};

// The limit and degree checks of every B-spline surface, with their messages: "Rbsurf arrays
// too small!" beyond the limits, "Cannot handle rbsurf degrees higher than 3!" for M1 or M2
// above 3. True when both pass.
bool RbsurfSizesOk(int K1, int K2, int M1, int M2);

// A surface taking the arrays (K1 + M1 + 2 and K2 + M2 + 2 knots, (K1 + 1)(K2 + 1) weights and
// control points). Domain the whole knot ranges, resolution (8, 8), uniform spacing. Beyond
// the limits or above degree 3: the message of RbsurfSizesOk and null; malformed arrays
// (negative degrees, K < M, wrong sizes, decreasing or non-finite knots, no span to evaluate
// on, non-finite weights): null.
std::unique_ptr<rbsurf> RbsurfP(const rbsurfFlags& f, int K1, int K2, int M1, int M2,
                                std::vector<float> U, std::vector<float> V, std::vector<float> W,
                                std::vector<point3> P);

// Reads a record after its code byte (136). Null after "Error restoring rbsurf!" or "Error
// restoring body in rbsurf!" (the messages of RbsurfSizesOk first when they apply). Counts
// are checked before anything is allocated.
std::unique_ptr<shape> ReadRbsurfRecord(imageReader& in);

}  // namespace tarn
