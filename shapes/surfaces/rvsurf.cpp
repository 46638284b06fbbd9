#include "shapes/surfaces/rvsurf.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "geometry/frame.h"
#include "shapes/curves/curve_walk.h"
#include "shapes/curves/ellipse.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr float kAxisTol = 1e-6f;
constexpr float kAxisStep = 0.001f;  // profile parameter step off the axis, and the radius
                                     // at which an axis point is drawn

int SweepResolution(float a0, float a1) {
    // Twelve steps per full turn, rounded down and kept within 1 and kMaxSurfaceRes. A sweep of 2
    // radians gives 24 / 6.283 = 3.8, so 3 steps; a sweep of 0.1 gives 0 and is raised to 1.
    const int n = static_cast<int>(std::floor(12.0f * std::fabs(a1 - a0) / kTwoPi));
    return n < 1 ? 1 : (n > kMaxSurfaceRes ? kMaxSurfaceRes : n);
}

}  // namespace

// --- construction ---

rvsurf::rvsurf(std::unique_ptr<pcurve> curve)
    : curveSurface(0, kTwoPi, 0, 1, kRvsurfUres, kRvsurfVres, std::move(curve)) {
    Setup(false);
}

rvsurf::rvsurf(std::unique_ptr<pcurve> curve, float a0, float a1, bool standardAxes)
    : curveSurface(a0, a1, 0, 1, SweepResolution(a0, a1), kRvsurfVres, std::move(curve)) {
    Setup(standardAxes);
}

std::unique_ptr<shape> rvsurf::Copy() const { return std::unique_ptr<shape>(new rvsurf(*this)); }

void rvsurf::Setup(bool standardAxes) {
    if (curveP) curveP->GetDomain(begt, endt);
    if (standardAxes) {
        rvsXax = {0, 1, 0};
        rvsYax = {0, 0, 1};
        rvsZax = {1, 0, 0};
        rvsX = 0;
        return;
    }
    frame f;
    const bool ok = curveP && curveP->RevolveFrame(f);
    if (curveP && !ok) Message("Degenerate rvsurf was initialized!");
    if (!curveP) return;
    TakeRevolveFrame(f);
}

// The columns of the curve's revolution frame, with the axis turned round when the profile
// would face inward about it. The grid's normals are the left-hand normals of the profile in
// the plane through the axis (measured along rvsZax, turning from rvsXax towards rvsYax); they
// face away from the region the profile bounds with the axis exactly when the swept volume,
// the integral of rho^2 along the axis, is positive. Turning the axis (and so rvsYax) round
// reverses the sense of rotation, which makes the surface face outward whichever way its
// profile runs. A profile that sweeps no volume keeps the frame as it is.
void rvsurf::TakeRevolveFrame(const frame& f) {
    rvsXax = XAxis(f);
    rvsYax = YAxis(f);
    rvsZax = ZAxis(f);
    rvsX = Origin(f).x;
    constexpr int kSamples = 64;
    double volume = 0, x0 = 0, r0 = 0;
    for (int k = 0; k <= kSamples; ++k) {
        const point3 p = Profile(static_cast<float>(k) / kSamples);
        float a, b;
        Radial(p, a, b);
        const double x = Dot(p, rvsZax), r = std::hypot(double(a), double(b));
        if (k > 0) volume += (r0 * r0 + r0 * r + r * r) * (x - x0);
        x0 = x;
        r0 = r;
    }
    if (volume < 0) {
        rvsZax = Negate(rvsZax);
        rvsYax = Negate(rvsYax);
    }
}

void rvsurf::SetDomain2d(float a0, float a1, float b0, float b1) {
    if (Trimmed()) {
        Message("Cannot change the domain of a trimmed surface!");
        return;
    }
    frame f;
    if (!curveP || !curveP->RevolveFrame(f)) {
        Message("Degenerate surface of revolution - domain not edited!");
        return;
    }
    TakeRevolveFrame(f);
    psurface::SetDomain2d(a0, a1, b0, b1);
}

// --- the rotation about the axis ---

point3 rvsurf::Profile(float v) const {
    if (!curveP) return kOrigin;
    point3 p;
    curveP->EvalUnit(v, p);
    return ApplyToPoint(curveP->frameOf, p);
}

vector3 rvsurf::ProfileTangent(float v) const {
    if (!curveP) return {0, 0, 0};
    curveDerivArray derivs;
    curveP->DerivsUnit(v, 1, derivs);
    return ApplyToVector(curveP->frameOf, derivs[1]);
}

// Components of q along rvsXax and rvsYax, using y and z only because the axis of rotation is the
// x axis. The distance from the axis is sqrt(a * a + b * b).
void rvsurf::Radial(const point3& q, float& a, float& b) const {
    a = q.y * rvsXax.y + q.z * rvsXax.z;
    b = q.y * rvsYax.y + q.z * rvsYax.z;
}

// Turns the radial pair by u and rebuilds y and z from it. With the standard axes, q = (2, 3, 0)
// gives a = 3, b = 0, and a quarter turn gives (2, 0, 3). A point within kAxisTol of the axis is
// returned unchanged.
point3 rvsurf::Rotate(const point3& q, float u) const {
    float a, b;
    Radial(q, a, b);
    if (std::sqrt(a * a + b * b) <= kAxisTol) return q;
    const float c = std::cos(u), s = std::sin(u);
    const float ar = a * c - b * s, br = a * s + b * c;
    return {q.x, rvsYax.y * br + rvsXax.y * ar, rvsYax.z * br + rvsXax.z * ar};
}

// Same rotation as Rotate but without the axis test: a direction with a tiny radial part still has
// to turn.
vector3 rvsurf::RotateVector(const vector3& t, float u) const {
    float a, b;
    Radial(t, a, b);
    const float c = std::cos(u), s = std::sin(u);
    const float ar = a * c - b * s, br = a * s + b * c;
    return {t.x, rvsYax.y * br + rvsXax.y * ar, rvsYax.z * br + rvsXax.z * ar};
}

// The derivative of Rotate by u: the turned pair (ar, br) changes at the rate (-br, ar), and x
// does not change. Its length is the radius, so it vanishes on the axis. For a = 3, b = 0, u = 0
// and the standard axes it is (0, 0, 3).
vector3 rvsurf::Circumferential(float a, float b, float u) const {
    const float c = std::cos(u), s = std::sin(u);
    const float ar = a * c - b * s, br = a * s + b * c;
    return {0, rvsYax.y * ar - rvsXax.y * br, rvsYax.z * ar - rvsXax.z * br};
}

// Finds a nearby profile parameter whose point is off the axis. It walks forward in steps of
// 0.001, or backward when one step would pass 1: v = 0 tries 0.001 first, v = 1 tries 0.999. False
// means no point tried was off the axis, and stepped is then not set.
bool rvsurf::OffAxisProfile(float v, float& stepped) const {
    const float step = v + kAxisStep > 1 ? -kAxisStep : kAxisStep;
    for (float w = v + step; w >= 0 && w <= 1; w += step) {
        float a, b;
        Radial(Profile(w), a, b);
        if (std::sqrt(a * a + b * b) >= kAxisTol) {
            stepped = w;
            return true;
        }
    }
    return false;
}

// --- evaluation ---

void rvsurf::Eval(float u, float v, point3& out) const { out = Rotate(Profile(v), u); }

void rvsurf::UPartial(float u, float v, vector3& out) const {
    float a, b;
    Radial(Profile(v), a, b);
    // At a pole the true S_u is zero and gives no normal, so the direction is taken from the
    // nearest profile point found off the axis. It stays zero when there is none.
    if (std::sqrt(a * a + b * b) < kAxisTol) {
        float w;
        if (!OffAxisProfile(v, w)) {
            out = {0, 0, 0};
            return;
        }
        Radial(Profile(w), a, b);
    }
    out = Circumferential(a, b, u);
    if (Reversed()) out = Negate(out);
}

void rvsurf::VPartial(float u, float v, vector3& out) const {
    const point3 p = Profile(v);
    // Rotation is linear, so the difference between the two turned points is the turned tangent.
    out = Subtract(Rotate(Add(p, ProfileTangent(v)), u), Rotate(p, u));
}

void rvsurf::UvPartials(float u, float v, surfPartials& out) const {
    float a, b;
    float w = v;
    Radial(Profile(v), a, b);
    vector3 su{0, 0, 0};
    if (std::sqrt(a * a + b * b) < kAxisTol) {
        if (OffAxisProfile(v, w)) {
            Radial(Profile(w), a, b);
            su = Circumferential(a, b, u);
        } else {
            w = v;
        }
    } else {
        su = Circumferential(a, b, u);
    }
    if (Reversed()) su = Negate(su);
    point3 s;
    vector3 sv;
    Eval(u, w, s);
    VPartial(u, w, sv);
    out.s = s;
    out.su = su;
    out.sv = sv;
}

bool rvsurf::UUPartial(float u, float v, vector3& out) const {
    float a, b;
    Radial(Profile(v), a, b);
    if (std::sqrt(a * a + b * b) <= kAxisTol) {
        out = {0, 0, 0};
        return true;
    }
    const float c = std::cos(u), s = std::sin(u);
    const float ar = a * c - b * s, br = a * s + b * c;
    // The second derivative by angle is the turned radial vector with its sign reversed, pointing
    // back at the axis. It needs no change for a reversed domain, because two sign changes cancel.
    out = {0, -(rvsXax.y * ar + rvsYax.y * br), -(rvsXax.z * ar + rvsYax.z * br)};
    return true;
}

// The second profile derivative, rotated: the curve's entry 2 as a direction.
bool rvsurf::VVPartial(float u, float v, vector3& out) const {
    if (!curveP) {
        out = {0, 0, 0};
        return true;
    }
    curveDerivArray derivs;
    curveP->DerivsUnit(v, 2, derivs);
    out = RotateVector(ApplyToVector(curveP->frameOf, derivs[2]), u);
    return true;
}

bool rvsurf::AllPartials(float u, float v, surfPartials& out) const {
    point3 s;
    vector3 su, sv, suu, svv;
    Eval(u, v, s);
    UPartial(u, v, su);
    VPartial(u, v, sv);
    UUPartial(u, v, suu);
    VVPartial(u, v, svv);
    // S_uv: the circumferential direction of the profile tangent.
    float a, b;
    Radial(ProfileTangent(v), a, b);
    vector3 suv = Circumferential(a, b, u);
    if (Reversed()) suv = Negate(suv);
    out = {s, su, sv, suu, suv, svv};
    return true;
}

// --- grid body ---

void rvsurf::EvalGeom() {
    psfBody* body = GridBody();
    if (!body || !curveP) return;
    const int rows = vres + 1, cols = ures + 1;
    std::vector<point3> gridPts(rows), centrePts(vres);
    std::vector<vector3> gridTan(rows), centreTan(vres);
    curveP->EnterPtsUnit(v0, v1, vres, gridPts.data(), 0, 1);
    curveP->EnterTangentsUnit(v0, v1, vres, gridTan.data(), 0, 1);
    // The cell-centre tangents come from the curve's walk as the grid's do, so both follow the
    // profile's direction of travel and facet and vertex normals agree on any domain.
    std::vector<float> vc(vres);
    GridCentres(v0, v1, vres, vc.data());
    curveP->EnterPtsTangentsUnit(vc.front(), vc.back(), vres - 1, centrePts.data(),
                                 centreTan.data(), 0, 1);
    const float du = (u1 - u0) / static_cast<float>(ures);
    const float turn = du < 0 ? -1.0f : 1.0f;

    // The point and the normal of profile point p with tangent t at angle u. A point on the
    // axis is moved out to radius 0.001 in the rotated radial direction.
    auto place = [&](const point3& p, const vector3& t, float u, point3& at, vector3& normal) {
        float a, b;
        Radial(p, a, b);
        if (std::sqrt(a * a + b * b) < kAxisTol) {
            const float c = std::cos(u), s = std::sin(u);
            at = {p.x, p.y + kAxisStep * (rvsXax.y * c + rvsYax.y * s),
                  p.z + kAxisStep * (rvsXax.z * c + rvsYax.z * s)};
            a = kAxisStep;
            b = 0;
        } else {
            at = Rotate(p, u);
        }
        const vector3 circ = Scale(turn, Circumferential(a, b, u));
        if (!UnitCross(circ, RotateVector(t, u), normal)) normal = rvsZax;
    };

    std::vector<float> us(cols), uc(ures);
    GridParams(u0, u1, ures, us.data());
    GridCentres(u0, u1, ures, uc.data());
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int k = body->Point(j, i);
            place(gridPts[j], gridTan[j], us[i], body->points[k], body->vertexNormals[k]);
        }
    }
    for (int i = 0; i < ures; ++i) {
        for (int j = 0; j < vres; ++j) {
            point3 unused;
            place(centrePts[j], centreTan[j], uc[i], unused, body->facetNormals[body->Cell(j, i)]);
        }
    }
    if (std::fabs(std::fabs(u1 - u0) - kTwoPi) <= 1e-6f) {
        for (int j = 0; j < rows; ++j) {
            body->points[body->Point(j, ures)] = body->points[body->Point(j, 0)];
            body->vertexNormals[body->Point(j, ures)] = body->vertexNormals[body->Point(j, 0)];
        }
    }
}

// --- listing ---

void rvsurf::Print(std::ostream& out) const {
    out << "Shape type:  rvsurf\n";
    PrintBody(out);
}

void rvsurf::PrintBody(std::ostream& out) const { PrintRvsurf(out); }

void rvsurf::PrintRvsurf(std::ostream& out) const {
    // The qualified call is needed: a virtual PrintBody would lead straight back here and never
    // end.
    psurface::PrintBody(out);
    out << "\n  formNo :  " << formNo << "\n";
    out << "  begt   :  " << begt << "\n";
    out << "  endt   :  " << endt << "\n";
    PrintTripleLine(out, "  rvsXax :  (", rvsXax);
    PrintTripleLine(out, "  rvsYax :  (", rvsYax);
    PrintTripleLine(out, "  rvsZax :  (", rvsZax);
    out << "  rvsX   :  " << rvsX << "\n";
}

// --- world image ---

bool rvsurf::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    psurface::WriteRawImage(out, identity);
    out.I32(formNo);
    out.Link(curveP != nullptr);
    out.F32(begt);
    out.F32(endt);
    for (const vector3* v : {&rvsXax, &rvsYax, &rvsZax}) {
        out.F32(v->x);
        out.F32(v->y);
        out.F32(v->z);
    }
    return out.F32(rvsX);
}

bool rvsurf::ReadRawImage(imageReader& in) {
    if (!psurface::ReadRawImage(in)) return false;
    bool curve = false;
    // Twelve floats in the order WriteRawImage writes them: begt, endt, three axes of three
    // components each, then rvsX. Non-finite values are refused because the axes enter every
    // rotated point.
    float f[12];
    in.I32(formNo);
    in.Link(curve);
    if (!in.Floats(12, f)) return false;
    for (float x : f)
        if (!std::isfinite(x)) return false;
    begt = f[0];
    endt = f[1];
    rvsXax = {f[2], f[3], f[4]};
    rvsYax = {f[5], f[6], f[7]};
    rvsZax = {f[8], f[9], f[10]};
    rvsX = f[11];
    return true;
}

bool rvsurf::WriteIma(imageWriter& out) const {
    return WriteSurfaceRecord(out, static_cast<std::uint8_t>(kindCode::rvsurf), "rvsurf");
}

std::unique_ptr<shape> ReadRvsurfRecord(imageReader& in) {
    std::unique_ptr<rvsurf> restored(new rvsurf());
    if (!restored->RestoreRecord(in, "rvsurf")) return nullptr;
    return restored;
}

// --- sphere ---

namespace {

std::unique_ptr<pcurve> HalfCircle(float r) {
    auto c = std::make_unique<circle>(r);
    // The domain stops about 6e-7 short of pi, giving half a circle, which a full turn closes into
    // a sphere.
    c->SetDomain(0, 3.141592f);
    c->SetCurveRes(6);
    return c;
}

}  // namespace

// The base is built first, so HalfCircle takes the parameter r, not the member of the same name.
// The shape comes from the curve alone; the member r serves the listing and the record.
sphere::sphere(float r) : rvsurf(HalfCircle(r)), r(r) {}

std::unique_ptr<shape> sphere::Copy() const { return std::unique_ptr<shape>(new sphere(*this)); }

void sphere::Print(std::ostream& out) const {
    out << "Shape type:  sphere\n";
    PrintBody(out);
}

void sphere::PrintBody(std::ostream& out) const {
    PrintRvsurf(out);
    out << "\n  r :  " << r << "\n";
}

bool sphere::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    rvsurf::WriteRawImage(out, identity);
    // The radius follows all the rvsurf fields, and ReadRawImage relies on that position.
    return out.F32(r);
}

bool sphere::ReadRawImage(imageReader& in) {
    if (!rvsurf::ReadRawImage(in)) return false;
    return in.F32(r) && std::isfinite(r);
}

bool sphere::WriteIma(imageWriter& out) const {
    return WriteSurfaceRecord(out, static_cast<std::uint8_t>(kindCode::sphere), "sphere");
}

std::unique_ptr<shape> ReadSphereRecord(imageReader& in) {
    std::unique_ptr<sphere> restored(new sphere());
    if (!restored->RestoreRecord(in, "sphere")) return nullptr;
    return restored;
}

}  // namespace tarn
