#include "shapes/surfaces/rbsurf.h"

#include <cmath>
#include <cstdint>

#include "shapes/curves/ctl_marks.h"
#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

bool RbsurfSizesOk(int K1, int K2, int M1, int M2) {
    // The sums are 64-bit because K1 can come straight from a stored record, where a value near
    // the int maximum would overflow. With M1 = 3, K1 = 36 gives 40 and passes, while K1 = 37
    // gives 41 and is refused. Negative values pass here, so callers test for them afterwards.
    const std::int64_t top1 = std::int64_t(K1) + M1 + 1, top2 = std::int64_t(K2) + M2 + 1;
    if (M1 > kMaxRbsurfKnotIndex || top1 > kMaxRbsurfKnotIndex || M2 > kMaxRbsurfKnotIndex ||
        top2 > kMaxRbsurfKnotIndex) {
        Message("Rbsurf arrays too small!");
        return false;
    }
    if (M1 > kMaxRbsurfDegree || M2 > kMaxRbsurfDegree) {
        Message("Cannot handle rbsurf degrees higher than 3!");
        return false;
    }
    return true;
}

// The base class is initialised before the members, so front() and back() read the knots before
// the vectors are moved from. Both knot vectors must be non-empty, which the count checks in
// RbsurfP ensure.
rbsurf::rbsurf(const rbsurfFlags& f, int k1, int k2, int m1, int m2, std::vector<float> u,
               std::vector<float> v, std::vector<float> w, std::vector<point3> p)
    : psurface(u.front(), u.back(), v.front(), v.back(), kRbsurfUres, kRbsurfVres, kSurfUnifrm),
      props(f),
      K1(k1),
      K2(k2),
      M1(m1),
      M2(m2),
      U(std::move(u)),
      V(std::move(v)),
      W(std::move(w)),
      P(std::move(p)) {}

rbsurf::rbsurf(const rbsurf& source)
    : psurface(source),
      props(source.props),
      K1(source.K1),
      K2(source.K2),
      M1(source.M1),
      M2(source.M2),
      U(source.U),
      V(source.V),
      W(source.W),
      P(source.P),
      showCtl(source.showCtl) {
    // Copies the spline surface too, so the two objects never share one. Copy() returns a shape
    // pointer, hence the release and the cast back to pmsurf. storedPmsurf_ keeps its default, as
    // it matters only while a record is being read.
    if (source.pmsrfP) pmsrfP.reset(static_cast<pmsurf*>(source.pmsrfP->Copy().release()));
}

std::unique_ptr<shape> rbsurf::Copy() const { return std::unique_ptr<shape>(new rbsurf(*this)); }

std::unique_ptr<rbsurf> RbsurfP(const rbsurfFlags& f, int K1, int K2, int M1, int M2,
                                std::vector<float> U, std::vector<float> V, std::vector<float> W,
                                std::vector<point3> P) {
    if (!RbsurfSizesOk(K1, K2, M1, M2)) return nullptr;
    if (M1 < 0 || M2 < 0 || K1 < M1 || K2 < M2) return nullptr;
    const std::size_t n = static_cast<std::size_t>(K1 + 1) * static_cast<std::size_t>(K2 + 1);
    if (U.size() != std::size_t(K1 + M1 + 2) || V.size() != std::size_t(K2 + M2 + 2) ||
        W.size() != n || P.size() != n)
        return nullptr;
    if (!RbsurfKnotsOk(K1, M1, U.data()) || !RbsurfKnotsOk(K2, M2, V.data())) return nullptr;
    for (float w : W)
        if (!std::isfinite(w)) return nullptr;
    return std::unique_ptr<rbsurf>(
        new rbsurf(f, K1, K2, M1, M2, std::move(U), std::move(V), std::move(W), std::move(P)));
}

// --- drawing and control points ---

void rbsurf::DrawGdi(gdiDevice& device, display& d) {
    psurface::DrawGdi(device, d);
    // Drawn after the surface so that the marks lie on top of it.
    if (showCtl) DrawCtlPts(device, d);
}

void rbsurf::ShowGdi(gdiDevice& device, display& d) {
    psurface::ShowGdi(device, d);
    if (showCtl) DrawCtlPts(device, d);
}

void rbsurf::DrawCtlPts(gdiDevice& device, display& d) {
    MarkControlPoints(device, d, static_cast<int>(P.size()), P.data(), frameOf);
}

void rbsurf::ToggleCtlPts() {
    showCtl = !showCtl;
    RefreshViewsOf(*this);
}

// --- bodies ---

rbsurfData rbsurf::View() const {
    // The view holds raw pointers into the vectors, so it must not outlive a resize or the surface
    // itself. The values follow the field order of rbsurfData.
    return {K1, K2, M1, M2, props.polynomial, U.data(), V.data(), W.data(), P.data()};
}

void rbsurf::EvalGeom() {
    if (pmsrfP) {
        Message("Cannot handle pmsrfP body yet in rbsurf::EvalGeom!");
        return;
    }
    psfBody* body = GridBody();
    if (!body) return;
    RbsurfGrid(View(), u0, u1, v0, v1, ures, vres, body->points.data(), body->vertexNormals.data(),
               body->facetNormals.data());
}

// --- evaluation ---

bool rbsurf::Partials(float u, float v, int du, int dv, vector3 (&out)[3][3]) const {
    if (du > kMaxRbsurfOrder || dv > kMaxRbsurfOrder) {
        Message("Cannot handle rbsurf partials of order higher than 2!");
        return false;
    }
    // With report set, a parameter outside the knots shows a message here, whereas the grid walk
    // clamps it silently.
    RbsurfDerivs(View(), u, v, du, dv, out, true);
    if (Reversed() && du >= 1) out[1][0] = Negate(out[1][0]);
    return true;
}

void rbsurf::Eval(float u, float v, point3& out) const {
    if (pmsrfP) return pmsrfP->Eval(u, v, out);
    vector3 d[3][3];
    // The result of Partials can be ignored for orders 0 and 1, since it fails only above order 2.
    Partials(u, v, 0, 0, d);
    out = d[0][0];
}

void rbsurf::UPartial(float u, float v, vector3& out) const {
    if (pmsrfP) return pmsrfP->UPartial(u, v, out);
    vector3 d[3][3];
    Partials(u, v, 1, 0, d);
    out = d[1][0];
}

void rbsurf::VPartial(float u, float v, vector3& out) const {
    if (pmsrfP) return pmsrfP->VPartial(u, v, out);
    vector3 d[3][3];
    Partials(u, v, 0, 1, d);
    out = d[0][1];
}

void rbsurf::UvPartials(float u, float v, surfPartials& out) const {
    if (pmsrfP) return pmsrfP->UvPartials(u, v, out);
    vector3 d[3][3];
    Partials(u, v, 1, 1, d);
    out.s = d[0][0];
    out.su = d[1][0];
    out.sv = d[0][1];
}

bool rbsurf::UUPartial(float u, float v, vector3& out) const {
    if (pmsrfP) return pmsrfP->UUPartial(u, v, out);
    vector3 d[3][3];
    if (!Partials(u, v, 2, 0, d)) return false;
    out = d[2][0];
    return true;
}

bool rbsurf::UPartials2(float u, float v, surfPartials& out) const {
    if (pmsrfP) return pmsrfP->UPartials2(u, v, out);
    vector3 d[3][3];
    if (!Partials(u, v, 2, 0, d)) return false;
    out.s = d[0][0];
    out.su = d[1][0];
    out.suu = d[2][0];
    return true;
}

bool rbsurf::VVPartial(float u, float v, vector3& out) const {
    if (pmsrfP) return pmsrfP->VVPartial(u, v, out);
    vector3 d[3][3];
    if (!Partials(u, v, 0, 2, d)) return false;
    out = d[0][2];
    return true;
}

bool rbsurf::VPartials2(float u, float v, surfPartials& out) const {
    if (pmsrfP) return pmsrfP->VPartials2(u, v, out);
    vector3 d[3][3];
    if (!Partials(u, v, 0, 2, d)) return false;
    out.s = d[0][0];
    out.sv = d[0][1];
    out.svv = d[0][2];
    return true;
}

bool rbsurf::AllPartials(float u, float v, surfPartials& out) const {
    if (pmsrfP) return pmsrfP->AllPartials(u, v, out);
    vector3 d[3][3];
    if (!Partials(u, v, 2, 2, d)) return false;
    out = {d[0][0], d[1][0], d[0][1], d[2][0], d[1][1], d[0][2]};
    return true;
}

}  // namespace tarn
