// The rational B-spline curve: control points P_0..P_K, degree M, knots T[0..K+M+1], weights
// (ignored for polynomial curves), four property flags and a plane normal, plus a form number;
// form 6 is a uniform cubic on integer knots evaluated by the cubic B-spline matrix.
//
// A curve is only ever made within the evaluators' limits (M <= 40, K + M + 1 <= 40) and with
// 0 <= M <= K: RbsplineP and the world image reader refuse anything else, the limits with
// "Rbspline arrays too small!". The cubic B-spline builders make clamped, uniform open and
// uniform closed curves from a list of points.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/curves/pcurve.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbs_eval.h"

namespace tarn {

// The property flags and the form number of a B-spline record.
struct rbsFlags {
    std::int32_t formNo = 0;
    std::int32_t planar = 0;      // 1 planar; 2 in the x-y plane (form 6 results get z = 0)
    std::int32_t closed = 0;      // 1 closed; form 6 then wraps the control indices
    std::int32_t polynomial = 1;  // 1 weights ignored
    std::int32_t periodic = 0;
};

class rbspline : public pcurve {
public:
    // --- listing and world images ---
    // "Shape type:  rational B-spline", the pcurve lines, then the spline's own.
    void Print(std::ostream& out) const override;
    // Code 77, the 200-byte raw image, then the arrays; "Error saving rbspline!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;

    // --- type queries ---
    rbspline* AsRbspline() override { return this; }
    int CurveKind() const override { return 6; }
    bool IsPolynomial() const override { return props.polynomial == 1; }
    // The record's closed flag, else the curve base's.
    bool IsClosed() const override { return props.closed == 1 || closed; }

    // --- drawing and control points ---
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    // Crosses at the K + 1 control points.
    void DrawCtlPts(gdiDevice& device, display& d) override;
    bool HasCtlPts() const override { return true; }
    void ToggleCtlPts() override;
    // Sets showCtl when it differs, then refreshes the views (which draw the crosses).
    void SetShowCtl(bool on);

    // --- bodies ---
    // pmsplP's EvalPts over the domain when set, else the own walk.
    void EvalGeom() override;

    // --- evaluation ---
    void Eval(float t, point3& out) const override;
    // The batch walk (own coordinates, never delegated).
    void EvalPts(float a, float b, int n, point3* pts) const override;
    void Tangent(float t, vector3& out) const override;
    void Derivs(float t, int d, curveDerivArray& out) const override;
    void EnterPts(float a, float b, int n, point3* points, int first, int stride) const override;
    void EnterPtsTangents(float a, float b, int n, point3* points, vector3* tangents, int first,
                          int stride) const override;
    void SecondDeriv(float t, vector3& out) const;

    // --- world image body ---
    bool ImaBodyRestored(imageReader& in) override;
    bool Save(imageWriter& out) const override;

    // The fields as the evaluators see them.
    rbsData View() const;
    bool HasWeights() const { return !wghtsP.empty(); }

    rbsFlags props;
    std::int32_t K = 0;
    std::int32_t M = 0;
    std::vector<float> kntsP;   // K + M + 2
    std::vector<float> wghtsP;  // K + 1, or empty when absent
    std::vector<point3> cptsP;  // K + 1
    bool showCtl = false;
    vector3 nrml{0, 0, 0};
    std::unique_ptr<pmspline> pmsplP;

private:
    rbspline(const rbsFlags& f, int k, int m, std::vector<float> knots, std::vector<float> weights,
             std::vector<point3> points, const vector3& normal);
    rbspline(const rbspline& source);
    rbspline() = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;
    bool storedWeights_ = false;
    bool storedPmspline_ = false;

    friend std::unique_ptr<rbspline> RbsplineP(const rbsFlags&, int, int, std::vector<float>,
                                               std::vector<float>, std::vector<point3>,
                                               const vector3&);
    friend std::unique_ptr<shape> ReadRbsplineRecord(imageReader& in);
};

// Shown when a curve's knots are not finite and non-decreasing or leave every span of M..K
// empty (see RbsKnotsUsable): no point of such a curve could be evaluated.
inline constexpr const char* kUnusableKnots = "Invalid knots for rbspline!";

// A curve of upper index K and degree M; takes the arrays (K + M + 2 knots, K + 1 weights or
// none, K + 1 control points). Domain [T[M], T[K+1]], resolution kRbsplineRes, closed flag
// from the end points. Beyond the limits: "Rbspline arrays too small!" and null; malformed
// arrays (M < 0, K < M, wrong sizes): null; knots that RbsKnotsUsable refuses: kUnusableKnots
// and null.
std::unique_ptr<rbspline> RbsplineP(const rbsFlags& f, int K, int M, std::vector<float> knots,
                                    std::vector<float> weights, std::vector<point3> points,
                                    const vector3& normal);

// Cubic B-splines through the n given points, then SetCurveRes(res). Fewer than 4 points:
// "Cubic B-spline has less than 4 control points!" and null.
// Clamped: runs from the first point to the last, domain [0, n - 3].
std::unique_ptr<rbspline> ClampedBsplineP(std::vector<point3> points, int res);
// Uniform open (form 6): domain [3, n].
std::unique_ptr<rbspline> UniformBsplineP(std::vector<point3> points, int res);
// Uniform closed (form 6): the points end with a repeat of the first; domain [3, n + 2], the
// closed flag set.
std::unique_ptr<rbspline> ClosedBsplineP(std::vector<point3> points, int res);

// Reads a record after its code byte (77). Null after "Error restoring rbspline!" or "Error
// restoring body in rbspline!"; counts beyond the limits are refused before any array is read.
std::unique_ptr<shape> ReadRbsplineRecord(imageReader& in);

}  // namespace tarn
