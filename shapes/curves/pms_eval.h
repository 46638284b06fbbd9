// Evaluation of parametric cubic splines: N polynomial segments between break points T[0..N].
//
// Coefficients of segment i for one coordinate are A, B, C, D at indices 4i..4i+3 of X, Y or Z;
// with s = t - T[i] the coordinate is A + B s + C s^2 + D s^3 (type 1 uses A and B, type 2 A, B
// and C). A planar spline (ndim 2) has z = A of Z on each segment.
//
// The single-point evaluators work on a spline made ready by `LoadPms`, which checks the
// polynomial type; the display walk `PmsPts` passes each break point once and never searches.
// An invalid type is refused with its message, never evaluated.
#pragma once

#include "geometry/vector3.h"
#include "shapes/curves/curve_walk.h"

namespace tarn {

// A view of a parametric spline's fields (the arrays stay owned by the curve).
struct pmsData {
    int ctyp = 3;              // 1 linear, 2 quadratic, 3 cubic; 4, 5, 6 evaluated as cubic
    int ndim = 3;              // 2 planar; any other value nonplanar
    int nseg = 0;              // N >= 1
    const float* T = nullptr;  // N + 1 break points, non-decreasing
    const float* X = nullptr;  // 4 N coefficients each
    const float* Y = nullptr;
    const float* Z = nullptr;
    bool reversed = false;  // ub < lb: first and third derivatives are negated
};

// True for the polynomial types a parametric spline may have (1 to 6).
bool PmsCtypValid(int ctyp);

// The spline ready for the single-point evaluators: ctyp 1-3 as is; 4-6 show "Non-implemented
// ctype for parametric spline set to 3!" and load as 3; any other type shows "Invalid ctype for
// this parametric spline!" and false (loaded is then unusable). False without a message when
// there is no segment or an array is missing.
bool LoadPms(const pmsData& spline, pmsData& loaded);

// --- single points on a loaded spline ---
// Each searches from the first segment. Left of T[0]: status line "t was to left of interval
// in <name>!" and t := T[0]; right of T[N] by 1e-6 or more: "t was to right of interval in
// <name>!" (status line for NextEvalPms, message box for the others); t := T[N] - 1e-6.
void NextEvalPms(const pmsData& loaded, float t, point3& out);
void NextPmsDeriv(const pmsData& loaded, float t, vector3& out);
void NextPmsSecondDeriv(const pmsData& loaded, float t, vector3& out);
void NextPmsThirdDeriv(const pmsData& loaded, float t, vector3& out);
// Entries 0..d of derivs (d capped at 3), all at the same segment and s.
void NextPmsDerivs(const pmsData& loaded, float t, int d, vector3* derivs);

// --- the display walk ---
// n + 1 points from a to b (n >= 1) with the float step (b - a) / n; the last point exactly at
// b. For b < a the walk runs from b up to a and fills the slots from the last backwards, so
// slot 0 still holds the point at a. A parameter equal to an interior break point stays in the
// segment that ends there; parameters below T[0] extend the first segment. Types 4-6 are cubic
// without a message; an invalid type shows "Invalid ctype for this parametric spline!" and
// writes nothing (false).
bool PmsPts(const pmsData& spline, float a, float b, int n, const pointSink& out);

}  // namespace tarn
