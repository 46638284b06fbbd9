#include "shapes/curves/rbspline.h"

#include "shapes/curves/ctl_marks.h"
#include "shapes/curves/rbs_builders.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

// The domain is read from the knots parameter while the base is initialised, before the vector is
// moved into kntsP. Nothing is checked here, so the caller must pass arrays of the right size.
// With k = 5 and m = 3 the domain is knots[3] to knots[6].
rbspline::rbspline(const rbsFlags& f, int k, int m, std::vector<float> knots,
                   std::vector<float> weights, std::vector<point3> points, const vector3& normal)
    : pcurve(knots[static_cast<std::size_t>(m)], knots[static_cast<std::size_t>(k) + 1],
             kRbsplineRes, kUnifrm, false),
      props(f),
      K(k),
      M(m),
      kntsP(std::move(knots)),
      wghtsP(std::move(weights)),
      cptsP(std::move(points)),
      nrml(normal) {
    ComputeClosed();
}

// Written out because pmsplP is a unique_ptr and has to be cloned. A new field must be added here
// too, or copies get its default. The two stored flags are left at false, since they only carry
// news from ReadRawImage to ImaBodyRestored.
rbspline::rbspline(const rbspline& source)
    : pcurve(source),
      props(source.props),
      K(source.K),
      M(source.M),
      kntsP(source.kntsP),
      wghtsP(source.wghtsP),
      cptsP(source.cptsP),
      showCtl(source.showCtl),
      nrml(source.nrml),
      pmsplP(source.pmsplP ? source.pmsplP->Clone() : nullptr) {}

std::unique_ptr<rbspline> RbsplineP(const rbsFlags& f, int K, int M, std::vector<float> knots,
                                    std::vector<float> weights, std::vector<point3> points,
                                    const vector3& normal) {
    if (!RbsLimitsOk(K, M, "Rbspline arrays too small!")) return nullptr;
    // The signs and order of M and K are tested first, so the casts to size_t never see a negative
    // number. K = 5 and M = 3 need 10 knots, 6 points and either 6 weights or none.
    if (M < 0 || K < M || knots.size() != std::size_t(K + M + 2) ||
        points.size() != std::size_t(K + 1) ||
        (!weights.empty() && weights.size() != std::size_t(K + 1)))
        return nullptr;
    // Gets a bare pointer without a length, so it must come after the size check.
    if (!RbsKnotsUsable(K, M, knots.data())) {
        Message(kUnusableKnots);
        return nullptr;
    }
    // The constructor is private and open to this friend, but not to make_unique, hence the plain
    // new.
    return std::unique_ptr<rbspline>(
        new rbspline(f, K, M, std::move(knots), std::move(weights), std::move(points), normal));
}

std::unique_ptr<shape> rbspline::Copy() const {
    return std::unique_ptr<shape>(new rbspline(*this));
}

// The result borrows the vectors' storage and is good only until one of them is resized or the
// curve goes away. Absent weights are passed as null.
rbsData rbspline::View() const {
    return rbsData{props.formNo,
                   K,
                   M,
                   props.planar,
                   props.closed,
                   props.polynomial,
                   kntsP.data(),
                   HasWeights() ? wghtsP.data() : nullptr,
                   cptsP.data()};
}

// --- drawing and control points ---

void rbspline::DrawGdi(gdiDevice& device, display& d) {
    if (visible) ShowGdi(device, d);
}

void rbspline::ShowGdi(gdiDevice& device, display& d) {
    dcurve::ShowGdi(device, d);
    if (showCtl) DrawCtlPts(device, d);
}

void rbspline::DrawCtlPts(gdiDevice& device, display& d) {
    MarkControlPoints(device, d, static_cast<int>(cptsP.size()), cptsP.data(), frameOf);
}

void rbspline::ToggleCtlPts() {
    showCtl = !showCtl;
    RefreshViewsOf(*this);
}

void rbspline::SetShowCtl(bool on) {
    if (showCtl == on) return;
    showCtl = on;
    RefreshViewsOf(*this);
}

// --- evaluation ---

void rbspline::EvalGeom() {
    if (!pmsplP) {
        pcurve::EvalGeom();
        return;
    }
    // Without a display buffer there is nothing to fill, and the evaluation is skipped.
    if (point3* pts = DisplayPoints()) pmsplP->EvalPts(lb, ub, res, pts);
}

void rbspline::Eval(float t, point3& out) const {
    if (pmsplP) {
        pmsplP->Eval(t, out);
        return;
    }
    out = {};
    EvalRbs(View(), t, out);
}

void rbspline::EvalPts(float a, float b, int n, point3* pts) const {
    RbsPts(View(), a, b, n, OwnPoints(pts));
}

void rbspline::Tangent(float t, vector3& out) const {
    if (pmsplP) {
        pmsplP->Tangent(t, out);
        return;
    }
    out = {};
    RbsTangent(View(), Reversed(), t, out);
}

void rbspline::Derivs(float t, int d, curveDerivArray& out) const {
    if (pmsplP)
        pmsplP->Derivs(t, d, out);
    else
        RbsDerivs(View(), Reversed(), t, d, out);
}

void rbspline::SecondDeriv(float t, vector3& out) const {
    if (pmsplP) {
        pmsplP->SecondDeriv(t, out);
        return;
    }
    out = {};
    RbsSecondDeriv(View(), Reversed(), t, out);
}

void rbspline::EnterPts(float a, float b, int n, point3* points, int first, int stride) const {
    RbsEnterPts(View(), a, b, n, pointSink{points, first, stride, &frameOf});
}

void rbspline::EnterPtsTangents(float a, float b, int n, point3* points, vector3* tangents,
                                int first, int stride) const {
    for (int i = 0; i <= n; ++i) {
        curveDerivArray derivs;
        Derivs(WalkParam(a, b, n, i), 1, derivs);
        points[first + i * stride] = ApplyToPoint(frameOf, derivs[0]);
        tangents[first + i * stride] = ApplyToVector(frameOf, derivs[1]);
    }
}

// --- builders ---

namespace {

using setupFn = bool (*)(int, bsplineSetup&);

std::unique_ptr<rbspline> Build(setupFn setup, std::vector<point3> points, int res) {
    bsplineSetup s;
    if (!setup(static_cast<int>(points.size()), s)) return nullptr;
    const rbsFlags f{s.formNo, s.planar, s.closed, s.polynomial, s.periodic};
    auto curve = RbsplineP(f, s.K, s.M, std::move(s.knots), std::move(s.weights), std::move(points),
                           vector3{0, 0, 0});
    if (!curve) return nullptr;
    // The constructor has already taken a domain from the knots, so a setup that wants another
    // range can only replace it afterwards.
    if (s.setDomain) curve->SetDomain(s.lb, s.ub);
    curve->SetCurveRes(res);
    // Comes after construction so that it overrides whatever ComputeClosed decided.
    if (s.markClosed) curve->closed = true;
    return curve;
}

}  // namespace

std::unique_ptr<rbspline> ClampedBsplineP(std::vector<point3> points, int res) {
    return Build(ClampedBsplineSetup, std::move(points), res);
}

std::unique_ptr<rbspline> UniformBsplineP(std::vector<point3> points, int res) {
    return Build(UniformBsplineSetup, std::move(points), res);
}

std::unique_ptr<rbspline> ClosedBsplineP(std::vector<point3> points, int res) {
    return Build(ClosedBsplineSetup, std::move(points), res);
}

}  // namespace tarn
