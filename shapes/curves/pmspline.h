// The parametric cubic spline: N polynomial segments between the break points T[0..N], each
// coordinate of segment i a polynomial of degree 1, 2 or 3 in s = t - T[i] with coefficients
// A, B, C, D at indices 4i..4i+3 of X, Y or Z. Planar splines (ndim 2) keep z at A.
//
// A spline is only ever made with a polynomial type it can evaluate: PmsplineP and the world
// image reader refuse any other type with "Invalid ctype for this parametric spline!".
// Types 4 to 6 are evaluated as cubics; type 4 may carry 4 N auxiliary control points.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shapes/curves/pcurve.h"
#include "shapes/curves/pms_eval.h"

namespace tarn {

class pmspline : public pcurve {
public:
    // --- listing and world images ---
    // "Shape type:  parametric spline", the pcurve lines, then the spline's own.
    void Print(std::ostream& out) const override;
    // Code 76, the 180-byte raw image, then the arrays; "Error saving pmspline!" on failure.
    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    std::unique_ptr<pmspline> Clone() const;
    int CurveKind() const override { return 5; }

    // --- drawing and control points ---
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    // Crosses at the auxiliary points of a type 4 spline.
    void DrawCtlPts(gdiDevice& device, display& d) override;
    bool HasCtlPts() const override;
    void ToggleCtlPts() override;

    // --- evaluation ---
    void Eval(float t, point3& out) const override;
    // The batch walk over the break points (own coordinates).
    void EvalPts(float a, float b, int n, point3* pts) const override;
    void Tangent(float t, vector3& out) const override;
    void Derivs(float t, int d, curveDerivArray& out) const override;
    void EnterPts(float a, float b, int n, point3* points, int first, int stride) const override;
    void EnterPtsTangents(float a, float b, int n, point3* points, vector3* tangents, int first,
                          int stride) const override;

    // --- added by the spline ---
    // The spline ready for the single-point evaluators (the type checked, with its message).
    bool LoadPms(pmsData& loaded) const;
    void SecondDeriv(float t, vector3& out) const;
    void ThirdDeriv(float t, vector3& out) const;

    // --- world image body ---
    bool ImaBodyRestored(imageReader& in) override;
    bool Save(imageWriter& out) const override;

    // The fields as the evaluators see them.
    pmsData View() const;

    std::int32_t ctyp = 3;
    std::int32_t h = 0;
    std::int32_t ndim = 3;
    std::int32_t nseg = 0;
    std::vector<float> T, X, Y, Z;
    std::unique_ptr<std::vector<point3>> auxP;  // type 4: 4 N control points
    bool showCtl = false;

private:
    pmspline(int type, int continuity, int dims, std::vector<float> breaks, std::vector<float> xs,
             std::vector<float> ys, std::vector<float> zs);
    pmspline(const pmspline& source);
    pmspline() = default;

    bool WriteRawImage(imageWriter& out, std::uint32_t identity) const override;
    bool ReadRawImage(imageReader& in) override;
    bool storedAux_ = false;

    friend std::unique_ptr<pmspline> PmsplineP(int, int, int, std::vector<float>,
                                               std::vector<float>, std::vector<float>,
                                               std::vector<float>);
    friend std::unique_ptr<shape> ReadPmsplineRecord(imageReader& in);
};

// A spline of type ctyp with continuity h and ndim dimensions over the N = T.size() - 1
// segments; takes the arrays. Domain [0, 1] (the reader then sets [T[0], T[N]]), resolution
// kPmsplineRes, closed from the points at 0 and 1. An invalid type shows "Invalid ctype for
// this parametric spline!" and gives null; so do (silently) arrays of the wrong sizes.
std::unique_ptr<pmspline> PmsplineP(int ctyp, int h, int ndim, std::vector<float> T,
                                    std::vector<float> X, std::vector<float> Y,
                                    std::vector<float> Z);

// Reads a record after its code byte (76). Null after "Error restoring pmspline!" or "Error
// restoring body in pmspline!"; an invalid type or segment count is refused before any array
// is read.
std::unique_ptr<shape> ReadPmsplineRecord(imageReader& in);

}  // namespace tarn
