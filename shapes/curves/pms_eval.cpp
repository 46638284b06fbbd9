#include "shapes/curves/pms_eval.h"

#include <utility>

#include "shapes/curves/find_interval.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// --- one coordinate of one segment (c points at A, B, C, D) ---
float Value(int type, const float* c, float s) {
    if (type == 1) return c[0] + c[1] * s;
    if (type == 2) return c[0] + s * (c[1] + s * c[2]);
    // Nesting avoids separate powers of s: coefficients 1, 2, 3, 4 at s = 2 give 1 + 2 (2 + 2 (3 +
    // 2 * 4)) = 49.
    return c[0] + s * (c[1] + s * (c[2] + s * c[3]));
}
float First(int type, const float* c, float s) {
    if (type == 1) return c[1];
    if (type == 2) return c[1] + 2 * c[2] * s;
    return c[1] + s * (2 * c[2] + 3 * c[3] * s);
}
float Second(int type, const float* c, float s) {
    if (type == 1) return 0;
    if (type == 2) return 2 * c[2];
    return 2 * c[2] + 6 * c[3] * s;
}
float Third(int type, const float* c) { return type == 3 ? 6 * c[3] : 0; }

// --- whole points and derivatives of segment i (type 1, 2 or 3; others count as 3) ---
point3 SegmentPoint(const pmsData& p, int type, int i, float s) {
    const int k = 4 * i;
    const float z = p.ndim == 2 ? p.Z[k] : Value(type, p.Z + k, s);
    return {Value(type, p.X + k, s), Value(type, p.Y + k, s), z};
}

// Derivative of the given order (1 to 3) with the planar z rules, negated for odd orders
// of a reversed spline.
vector3 SegmentDeriv(const pmsData& p, int type, int i, float s, int order) {
    const int k = 4 * i;
    const bool planar = p.ndim == 2;
    vector3 v;
    if (order == 1) {
        v = {First(type, p.X + k, s), First(type, p.Y + k, s), First(type, p.Z + k, s)};
        if (planar && type != 1) v.z = 0;
    } else if (order == 2) {
        v = {Second(type, p.X + k, s), Second(type, p.Y + k, s), Second(type, p.Z + k, s)};
        if (planar && type != 1 && type != 2) v.z = 0;
    } else {
        v = {Third(type, p.X + k), Third(type, p.Y + k), Third(type, p.Z + k)};
    }
    // Travelling the other way brings a factor of -1 with each differentiation, so orders 1 and 3
    // change sign and order 2 does not.
    if (p.reversed && order % 2 == 1) v = Negate(v);
    return v;
}

// Unknown numbers also become 3 here, so invalid types must be refused beforehand. PmsPts relies
// on this folding because its view need not have passed through LoadPms.
int Type(int ctyp) { return ctyp == 1 || ctyp == 2 ? ctyp : 3; }

// Segment of t for a single-point evaluator, with its out-of-range messages.
int Segment(const pmsData& p, float& t, const char* left, const char* right, bool rightInBox) {
    rangeReport report;
    report.left = left;
    report.right = right;
    report.rightInBox = rightInBox;
    int last = 0;
    return FindSpan(p.nseg, p.T, t, report, last);
}

}  // namespace

bool PmsCtypValid(int ctyp) { return ctyp >= 1 && ctyp <= 6; }

bool LoadPms(const pmsData& spline, pmsData& loaded) {
    if (!PmsCtypValid(spline.ctyp)) {
        Message("Invalid ctype for this parametric spline!");
        return false;
    }
    if (spline.nseg < 1 || !spline.T || !spline.X || !spline.Y || !spline.Z) return false;
    // Copies the pointers, not the arrays, so loaded is usable only while the source spline's
    // arrays stay in place.
    loaded = spline;
    if (spline.ctyp > 3) {
        Message("Non-implemented ctype for parametric spline set to 3!");
        loaded.ctyp = 3;
    }
    return true;
}

void NextEvalPms(const pmsData& p, float t, point3& out) {
    const int i = Segment(p, t, "t was to left of interval in NextEvalPms!",
                          "t was to right of interval in NextEvalPms!", false);
    out = SegmentPoint(p, Type(p.ctyp), i, t - p.T[i]);
}

void NextPmsDeriv(const pmsData& p, float t, vector3& out) {
    const int i = Segment(p, t, "t was to left of interval in NextPmsDeriv!",
                          "t was to right of interval in NextPmsDeriv!", true);
    out = SegmentDeriv(p, Type(p.ctyp), i, t - p.T[i], 1);
}

void NextPmsSecondDeriv(const pmsData& p, float t, vector3& out) {
    const int i = Segment(p, t, "t was to left of interval in NextPmsSecondDeriv!",
                          "t was to right of interval in NextPmsSecondDeriv!", true);
    out = SegmentDeriv(p, Type(p.ctyp), i, t - p.T[i], 2);
}

void NextPmsThirdDeriv(const pmsData& p, float t, vector3& out) {
    const int i = Segment(p, t, "t was to left of interval in NextPmsThirdDeriv!",
                          "t was to right of interval in NextPmsThirdDeriv!", true);
    out = SegmentDeriv(p, Type(p.ctyp), i, t - p.T[i], 3);
}

void NextPmsDerivs(const pmsData& p, float t, int d, vector3* derivs) {
    const int i = Segment(p, t, "t was to left of interval in NextPmsDerivs!",
                          "t was to right of interval in NextPmsDerivs!", true);
    const float s = t - p.T[i];
    const int type = Type(p.ctyp);
    derivs[0] = SegmentPoint(p, type, i, s);
    // All orders share the one search above, and kMaxCurveDerivs bounds the writes however large d
    // is.
    for (int k = 1; k <= d && k < kMaxCurveDerivs; ++k) derivs[k] = SegmentDeriv(p, type, i, s, k);
}

bool PmsPts(const pmsData& p, float a, float b, int n, const pointSink& out) {
    if (!PmsCtypValid(p.ctyp)) {
        Message("Invalid ctype for this parametric spline!");
        return false;
    }
    if (n < 1 || p.nseg < 1) return false;
    const bool backwards = b < a;
    if (backwards) std::swap(a, b);
    const int type = Type(p.ctyp);
    const int last = p.nseg - 1;
    int seg = 0;
    for (int i = 0; i <= n; ++i) {
        const float ui = WalkParam(a, b, n, i);
        while (seg < last && p.T[seg + 1] < ui) ++seg;
        out.Put(backwards ? n - i : i, SegmentPoint(p, type, seg, ui - p.T[seg]));
    }
    return true;
}

}  // namespace tarn
