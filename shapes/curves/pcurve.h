// The parametric curve: a map from the domain [lb, ub] (ub < lb traverses it backwards) into
// the curve's own coordinates, shown as the polyline of its points at res + 1 equal parameter
// steps from lb to ub.
//
// The body is the curve base's polyline body; MakeBody sizes it and EvalGeom fills it through
// EvalPts, which each class replaces with its batch walk. Tangents and odd derivatives follow
// the direction of travel from lb to ub. The closed flag is recomputed whenever the domain is
// set. The world image continues the curve base's raw image with lb, ub, res and spcng at
// bytes 124-139; the classes' own fields follow from byte 140.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/vector3.h"
#include "shapes/curves/curve_walk.h"
#include "shapes/discrete/dcurve.h"
#include "shapes/resolution_bounds.h"

namespace tarn {

// Spacing kinds of the display points; only unifrm is computed, the others are kept.
inline constexpr std::int32_t kUnifrm = 0;
inline constexpr std::int32_t kArcln = 1;
inline constexpr std::int32_t kCurvd = 2;

// Default resolutions, set when the world is reset.
inline constexpr int kEllipseRes = 12;
inline constexpr int kPmsplineRes = 8;
inline constexpr int kRbsplineRes = 8;

class pcurve : public dcurve {
public:
    // --- type queries and down-casts ---
    pcurve* AsPcurve() override { return this; }
    int Kind() const override { return 3; }
    bool IsParametric() const override { return true; }
    bool IsPcurve() const override { return true; }

    // --- bodies ---
    void FreeBody() override { bodyP.reset(); }
    // A new body of res + 1 points, then EvalGeom.
    void MakeBody() override;
    // The body's points by EvalPts from lb to ub with n = res.
    void EvalGeom() override;

    // --- curve base operations ---
    // ub - lb (signed); spacing kinds other than unifrm report that they cannot say more.
    float DomainLength() const override;
    // The body's end points, or the curve's points at lb and ub without a body.
    void FirstPoint(point3& p) const override;
    void LastPoint(point3& p) const override;
    // The curve base's segment pick; the picked kind becomes 3.
    void PickSegment(display& d, pickRecord& pick) override;

    // --- evaluation (own coordinates) ---
    virtual void Eval(float t, point3& out) const = 0;
    // n + 1 points from a to b; t grows by the float step (b - a) / n.
    virtual void EvalPts(float a, float b, int n, point3* pts) const;
    // Eval at lb + (ub - lb) s.
    virtual void EvalUnit(float s, point3& out) const;
    virtual void Tangent(float t, vector3& out) const = 0;
    // Tangent at lb + (ub - lb) s, times (ub - lb).
    virtual void TangentUnit(float s, vector3& out) const;
    // Entries 0..d of out := the derivatives of orders 0..d at t (d at most 3).
    virtual void Derivs(float t, int d, curveDerivArray& out) const = 0;
    // Derivs at lb + (ub - lb) s; entry k (k >= 1) times (ub - lb)^k.
    virtual void DerivsUnit(float s, int d, curveDerivArray& out) const;

    // --- evaluation into world arrays: slot first + i stride, i = 0..n ---
    virtual void EnterPts(float a, float b, int n, point3* points, int first, int stride) const = 0;
    // Base: Tangent at each display step, taken to world directions by the frame.
    virtual void EnterTangents(float a, float b, int n, vector3* tangents, int first,
                               int stride) const;
    virtual void EnterPtsTangents(float a, float b, int n, point3* points, vector3* tangents,
                                  int first, int stride) const = 0;
    // The plain variants over lb + (ub - lb) sa .. lb + (ub - lb) sb; on a domain shorter than
    // 1e-6 the value at lb in every slot.
    virtual void EnterPtsUnit(float sa, float sb, int n, point3* points, int first,
                              int stride) const;
    virtual void EnterTangentsUnit(float sa, float sb, int n, vector3* tangents, int first,
                                   int stride) const;
    virtual void EnterPtsTangentsUnit(float sa, float sb, int n, point3* points, vector3* tangents,
                                      int first, int stride) const;

    // --- domain and resolution ---
    virtual void GetDomain(float& lower, float& upper) const {
        lower = lb;
        upper = ub;
    }
    virtual int GetCurveRes() const { return res; }
    // Stores the bounds, recomputes the closed flag from the end points, refreshes the body
    // and, in the world, the views.
    virtual void SetDomain(float lower, float upper);
    // res <= 0 (or above kMaxCurveRes): "Invalid resolution in SetCurveRes." and no change.
    // A new value remakes an existing body, re-projected in the views when in the world.
    virtual void SetCurveRes(int resolution);

    // --- listing ---
    // The curve base lines, then the domain, resolution and spacing lines.
    void PrintBody(std::ostream& out) const override;

    // --- sweeps (pcurve_sweeps.cpp) ---
    // The revolution frame about the curve's own x axis from nine samples of the curve placed
    // by its frame; false, with the frame about (1, 0, 0), when they stay within 0.1.
    bool RevolveFrame(frame& out) const override;
    // The frame whose x axis is the line from a to b; false for a degenerate curve.
    bool GenRevolveFrame(const point3& a, const point3& b, frame& out) const override;
    // A tabulated cylinder of a copy of the curve swept by (x, y, z); the cap flags play no
    // part for parametric curves.
    std::unique_ptr<shape> TabCylShapeP(float x, float y, float z, bool base,
                                        bool top) const override;
    // The surface of revolution of a copy about the curve's own axis from a0 to a1, or null
    // after "A degenerate surface of revolution in RevolvedShapeP!".
    std::unique_ptr<shape> RevolvedShapeP(float a0, float a1) const override;
    // The same about the line from a to b, or null after "A degenerate surface of revolution
    // in GenRevolvedShapeP!".
    std::unique_ptr<shape> GenRevolvedShapeP(const point3& a, const point3& b, float a0,
                                             float a1) const override;

    float lb = 0;
    float ub = 1;
    std::int32_t res = 1;
    std::int32_t spcng = kUnifrm;

protected:
    // No body yet.
    pcurve(float lower, float upper, int resolution, int spacing, bool isClosed);
    pcurve(const pcurve& source);
    // Restored curves start blank; the reader fills them.
    pcurve() = default;

    bool Reversed() const { return ub < lb; }
    // The body's res + 1 points for EvalGeom to fill; null without a body.
    point3* DisplayPoints();
    // The closed flag from the points at lb and ub, per coordinate within 1e-6.
    void ComputeClosed();

    // The curve base's raw image, then lb, ub, res, spcng (bytes 124-139).
    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    // Refuses a resolution outside 1..kMaxCurveRes.
    bool ReadRawImage(imageReader& in) override;
};

// n floats read in bounded steps: a forged count never allocates more than the input holds.
bool ReadFloatArray(imageReader& in, std::int32_t n, std::vector<float>& values);

// "    " then up to 11 values per row, each in width 5 and precision 2 and followed by ",".
void PrintValueRows(std::ostream& out, int n, const float* values);
// "    x,y,z" on its own line.
void PrintPointLine(std::ostream& out, const point3& p);

}  // namespace tarn
