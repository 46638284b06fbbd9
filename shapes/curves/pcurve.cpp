#include "shapes/curves/pcurve.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include "shapes/discrete/quadric.h"
#include "shapes/image_io.h"
#include "shapes/pick_record.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

pcurve::pcurve(float lower, float upper, int resolution, int spacing, bool isClosed)
    : lb(lower), ub(upper), res(resolution), spcng(spacing) {
    closed = isClosed;
}

// Copies get no body until their own MakeBody.
pcurve::pcurve(const pcurve& source)
    : dcurve(source), lb(source.lb), ub(source.ub), res(source.res), spcng(source.spcng) {
    bodyP.reset();
}

// --- bodies ---

void pcurve::MakeBody() {
    bodyP = std::make_unique<pointBody>();
    // Without at least one interval the body stays empty.
    if (res < 1) return;
    bodyP->points.resize(static_cast<std::size_t>(res) + 1);
    EvalGeom();
}

void pcurve::EvalGeom() {
    if (point3* pts = DisplayPoints()) EvalPts(lb, ub, res, pts);
}

// A body restored from an image may hold another number of points than res + 1.
point3* pcurve::DisplayPoints() {
    if (!bodyP || res < 1) return nullptr;
    // The walk writes res + 1 points, so the buffer must have that size before EvalPts runs.
    bodyP->points.resize(static_cast<std::size_t>(res) + 1);
    return bodyP->points.data();
}

// --- curve base operations ---

float pcurve::DomainLength() const {
    // The messages do not stop the call: the plain parameter length is returned for any spacing,
    // and it is negative when ub lies below lb.
    if (spcng == kArcln)
        Message("Cannot compute arc length yet in DomainLength!");
    else if (spcng != kUnifrm)
        Message("Invalid call to DomainLength!");
    return ub - lb;
}

void pcurve::FirstPoint(point3& p) const {
    // The cached body point is preferred over a fresh evaluation, so the body has to match the
    // current domain.
    if (bodyP && !bodyP->points.empty())
        p = bodyP->points.front();
    else
        Eval(lb, p);
}

void pcurve::LastPoint(point3& p) const {
    if (bodyP && !bodyP->points.empty())
        p = bodyP->points.back();
    else
        Eval(ub, p);
}

void pcurve::PickSegment(display& d, pickRecord& pick) {
    dcurve::PickSegment(d, pick);
    if (pick.shapeP == this) pick.kind = 3;
}

// --- evaluation ---

void pcurve::EvalPts(float a, float b, int n, point3* pts) const {
    StepWalk(a, b, n, OwnPoints(pts), [this](float t) {
        point3 p;
        Eval(t, p);
        return p;
    });
}

void pcurve::EvalUnit(float s, point3& out) const { Eval(lb + (ub - lb) * s, out); }

void pcurve::TangentUnit(float s, vector3& out) const {
    Tangent(lb + (ub - lb) * s, out);
    // Chain rule: on a domain from 0 to 2, s moves t twice as fast, so the tangent doubles.
    out = Scale(ub - lb, out);
}

void pcurve::DerivsUnit(float s, int d, curveDerivArray& out) const {
    const float length = ub - lb;
    Derivs(lb + length * s, d, out);
    float factor = 1;
    for (int k = 1; k <= d && k < kMaxCurveDerivs; ++k) {
        factor *= length;
        out[k] = Scale(factor, out[k]);
    }
}

void pcurve::EnterPtsUnit(float sa, float sb, int n, point3* points, int first, int stride) const {
    const float length = ub - lb;
    // On a domain shorter than kTol no walk is made; the point at lb is evaluated once and fills
    // all n + 1 places.
    if (std::fabs(length) >= kTol) {
        EnterPts(lb + length * sa, lb + length * sb, n, points, first, stride);
        return;
    }
    point3 p;
    Eval(lb, p);
    p = ApplyToPoint(frameOf, p);
    for (int i = 0; i <= n; ++i) points[first + i * stride] = p;
}

void pcurve::EnterTangents(float a, float b, int n, vector3* tangents, int first,
                           int stride) const {
    for (int i = 0; i <= n; ++i) {
        vector3 v;
        Tangent(WalkParam(a, b, n, i), v);
        tangents[first + i * stride] = ApplyToVector(frameOf, v);
    }
}

void pcurve::EnterTangentsUnit(float sa, float sb, int n, vector3* tangents, int first,
                               int stride) const {
    const float length = ub - lb;
    if (std::fabs(length) >= kTol) {
        EnterTangents(lb + length * sa, lb + length * sb, n, tangents, first, stride);
        return;
    }
    vector3 v;
    Tangent(lb, v);
    // The vector is mapped to world coordinates once, before the loop copies it.
    v = ApplyToVector(frameOf, v);
    for (int i = 0; i <= n; ++i) tangents[first + i * stride] = v;
}

void pcurve::EnterPtsTangentsUnit(float sa, float sb, int n, point3* points, vector3* tangents,
                                  int first, int stride) const {
    const float length = ub - lb;
    if (std::fabs(length) >= kTol) {
        EnterPtsTangents(lb + length * sa, lb + length * sb, n, points, tangents, first, stride);
        return;
    }
    curveDerivArray derivs;
    Derivs(lb, 1, derivs);
    const point3 p = ApplyToPoint(frameOf, derivs[0]);
    const vector3 v = ApplyToVector(frameOf, derivs[1]);
    for (int i = 0; i <= n; ++i) {
        points[first + i * stride] = p;
        tangents[first + i * stride] = v;
    }
}

// --- domain and resolution ---

void pcurve::ComputeClosed() {
    point3 a, b;
    Eval(lb, a);
    Eval(ub, b);
    // Only the end positions are compared, axis by axis; their tangents play no part.
    closed =
        std::fabs(a.x - b.x) < kTol && std::fabs(a.y - b.y) < kTol && std::fabs(a.z - b.z) < kTol;
}

void pcurve::SetDomain(float lower, float upper) {
    lb = lower;
    ub = upper;
    ComputeClosed();
    if (!HasBody()) return;
    EvalGeom();
    if (!InWorld()) return;
    SetReproject(true);
    RefreshViewsOf(*this);
}

void pcurve::SetCurveRes(int resolution) {
    if (resolution <= 0 || resolution > kMaxCurveRes) {
        Message("Invalid resolution in SetCurveRes.");
        return;
    }
    // An unchanged resolution returns early and spares the body a rebuild.
    if (resolution == res) return;
    res = resolution;
    if (HasBody()) RemakeAfterResChange(*this);
}

// --- listing and world image ---

void pcurve::PrintBody(std::ostream& out) const {
    dcurve::PrintBody(out);
    out << "  dom1d :  \n";
    out << "    lb   :  " << lb << "\n";
    out << "    ub   :  " << ub << "\n";
    out << "  res   :  " << res << "\n";
    out << "  spcng :  ";
    if (spcng == kUnifrm)
        out << "unifrm";
    else if (spcng == kArcln)
        out << "arcln";
    else if (spcng == kCurvd)
        out << "curvd";
    out << "\n";
}

bool pcurve::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    dcurve::WriteRawImage(out, identity);
    out.F32(lb);
    out.F32(ub);
    out.I32(res);
    return out.I32(spcng);
}

bool pcurve::ReadRawImage(imageReader& in) {
    // Everything is read into locals and checked before the members change. Bounds must be finite
    // but may be in descending order, since that marks a reversed curve.
    float lower = 0, upper = 0;
    std::int32_t resolution = 0, spacing = 0;
    if (!dcurve::ReadRawImage(in)) return false;
    in.F32(lower);
    in.F32(upper);
    in.I32(resolution);
    if (!in.I32(spacing)) return false;
    if (resolution < 1 || resolution > kMaxCurveRes || !std::isfinite(lower) ||
        !std::isfinite(upper))
        return false;
    lb = lower;
    ub = upper;
    res = resolution;
    spcng = spacing;
    return true;
}

bool ReadFloatArray(imageReader& in, std::int32_t n, std::vector<float>& values) {
    constexpr std::int32_t kStep = 4096;
    values.clear();
    if (!in.CanAllocate(n, 4)) {
        in.Fail();
        return false;
    }
    while (in.Ok() && static_cast<std::int32_t>(values.size()) < n) {
        const std::int32_t done = static_cast<std::int32_t>(values.size());
        const std::int32_t step = std::min(kStep, n - done);
        values.resize(static_cast<std::size_t>(done + step));
        in.Floats(step, values.data() + done);
    }
    return in.Ok();
}

void PrintValueRows(std::ostream& out, int n, const float* values) {
    for (int i = 0; i < n; ++i) {
        if (i % 11 == 0) out << "    ";
        out << std::setw(5) << std::setprecision(2) << values[i] << ",";
        // Rows hold 11 values, so 25 values print as 11, 11 and 3. The single condition gives just
        // one line break when the last value also fills a row.
        if (i % 11 == 10 || i == n - 1) out << "\n";
    }
    // Precision persists on a stream, so it is set to 6, the standard default, for later output.
    out << std::setprecision(6);
}

void PrintPointLine(std::ostream& out, const point3& p) {
    out << "    " << p.x << "," << p.y << "," << p.z << "\n";
}

}  // namespace tarn
