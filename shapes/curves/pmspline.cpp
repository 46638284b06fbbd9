#include "shapes/curves/pmspline.h"

#include "shapes/curves/ctl_marks.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

pmspline::pmspline(int type, int continuity, int dims, std::vector<float> breaks,
                   std::vector<float> xs, std::vector<float> ys, std::vector<float> zs)
    : pcurve(0, 1, kPmsplineRes, kUnifrm, false),
      ctyp(type),
      h(continuity),
      ndim(dims),
      nseg(static_cast<std::int32_t>(breaks.size()) - 1),
      T(std::move(breaks)),
      X(std::move(xs)),
      Y(std::move(ys)),
      Z(std::move(zs)) {
    // The end points are computed from the arrays, so this has to wait until the members are
    // filled.
    ComputeClosed();
}

pmspline::pmspline(const pmspline& source)
    : pcurve(source),
      ctyp(source.ctyp),
      h(source.h),
      ndim(source.ndim),
      nseg(source.nseg),
      T(source.T),
      X(source.X),
      Y(source.Y),
      Z(source.Z),
      auxP(source.auxP ? std::make_unique<std::vector<point3>>(*source.auxP) : nullptr),
      showCtl(source.showCtl) {}

std::unique_ptr<pmspline> PmsplineP(int ctyp, int h, int ndim, std::vector<float> T,
                                    std::vector<float> X, std::vector<float> Y,
                                    std::vector<float> Z) {
    if (!PmsCtypValid(ctyp)) {
        Message("Invalid ctype for this parametric spline!");
        return nullptr;
    }
    // The size is tested before subtracting because an unsigned 0 - 1 would wrap to a huge count.
    // Four breaks give n = 3, so X, Y and Z must hold 12 values each.
    const std::size_t n = T.size() < 2 ? 0 : T.size() - 1;
    if (n == 0 || X.size() != 4 * n || Y.size() != 4 * n || Z.size() != 4 * n) return nullptr;
    return std::unique_ptr<pmspline>(
        new pmspline(ctyp, h, ndim, std::move(T), std::move(X), std::move(Y), std::move(Z)));
}

std::unique_ptr<shape> pmspline::Copy() const { return Clone(); }

std::unique_ptr<pmspline> pmspline::Clone() const {
    return std::unique_ptr<pmspline>(new pmspline(*this));
}

// The pointers refer to this spline's vectors, so a view must not outlive them or a change of
// their size. The direction is read afresh on each call and so follows the current domain.
pmsData pmspline::View() const {
    return pmsData{ctyp, ndim, nseg, T.data(), X.data(), Y.data(), Z.data(), Reversed()};
}

// --- drawing and control points ---

void pmspline::DrawGdi(gdiDevice& device, display& d) {
    if (visible) ShowGdi(device, d);
}

void pmspline::ShowGdi(gdiDevice& device, display& d) {
    dcurve::ShowGdi(device, d);
    if (showCtl) DrawCtlPts(device, d);
}

void pmspline::DrawCtlPts(gdiDevice& device, display& d) {
    if (ctyp != 4 || !auxP) return;
    MarkControlPoints(device, d, static_cast<int>(auxP->size()), auxP->data(), frameOf);
}

bool pmspline::HasCtlPts() const { return auxP != nullptr && (ctyp == 4 || ctyp == 6); }

void pmspline::ToggleCtlPts() {
    showCtl = !showCtl;
    if (auxP && ctyp == 4) RefreshViewsOf(*this);
}

// --- evaluation ---

bool pmspline::LoadPms(pmsData& loaded) const { return tarn::LoadPms(View(), loaded); }

void pmspline::Eval(float t, point3& out) const {
    pmsData loaded;
    // Cleared first so that a refused spline yields the origin instead of leftover values.
    out = {};
    if (LoadPms(loaded)) NextEvalPms(loaded, t, out);
}

void pmspline::EvalPts(float a, float b, int n, point3* pts) const {
    PmsPts(View(), a, b, n, OwnPoints(pts));
}

void pmspline::Tangent(float t, vector3& out) const {
    pmsData loaded;
    out = {};
    if (LoadPms(loaded)) NextPmsDeriv(loaded, t, out);
}

void pmspline::Derivs(float t, int d, curveDerivArray& out) const {
    pmsData loaded;
    if (LoadPms(loaded)) NextPmsDerivs(loaded, t, d, out);
}

void pmspline::SecondDeriv(float t, vector3& out) const {
    pmsData loaded;
    out = {};
    if (LoadPms(loaded)) NextPmsSecondDeriv(loaded, t, out);
}

void pmspline::ThirdDeriv(float t, vector3& out) const {
    pmsData loaded;
    out = {};
    if (LoadPms(loaded)) NextPmsThirdDeriv(loaded, t, out);
}

void pmspline::EnterPts(float a, float b, int n, point3* points, int first, int stride) const {
    PmsPts(View(), a, b, n, pointSink{points, first, stride, &frameOf});
}

void pmspline::EnterPtsTangents(float a, float b, int n, point3* points, vector3* tangents,
                                int first, int stride) const {
    pmsData loaded;
    if (!LoadPms(loaded)) return;
    for (int i = 0; i <= n; ++i) {
        curveDerivArray derivs;
        NextPmsDerivs(loaded, WalkParam(a, b, n, i), 1, derivs);
        points[first + i * stride] = ApplyToPoint(frameOf, derivs[0]);
        tangents[first + i * stride] = ApplyToVector(frameOf, derivs[1]);
    }
}

}  // namespace tarn
