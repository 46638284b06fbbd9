#include "shapes/surfaces/tcsurf.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/frame.h"
#include "shapes/curves/curve_walk.h"
#include "shapes/curves/ellipse.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr char kVDomainText[] = "Cannot handle tcsurf with v domain not [0,1]!";

bool VDomainIsUnit(float b0, float b1) { return !(b1 < b0 || b0 > 1e-6f || b1 < 0.999999f); }

}  // namespace

// --- tcsurf ---

tcsurf::tcsurf(float x, float y, float z, std::unique_ptr<pcurve> curve)
    : curveSurface(0, 1, 0, 1, kTcsurfUres, kTcsurfVres, std::move(curve)), sweepV{x, y, z} {}

// Plain new stands here because the copy constructor is protected, which std::make_unique could
// not reach.
std::unique_ptr<shape> tcsurf::Copy() const { return std::unique_ptr<shape>(new tcsurf(*this)); }

void tcsurf::TransformSweep(const frame& f) { sweepV = ApplyToVector(f, sweepV); }

void tcsurf::SetDomain2d(float a0, float a1, float b0, float b1) {
    if (!VDomainIsUnit(b0, b1)) {
        Message(kVDomainText);
        return;
    }
    psurface::SetDomain2d(a0, a1, b0, b1);
}

// --- evaluation ---

void tcsurf::Eval(float u, float v, point3& out) const {
    if (!curveP) {
        out = kOrigin;
        return;
    }
    point3 c;
    curveP->EvalUnit(u, c);
    // Only the curve goes through its frame; sweepV is added as it stands, so turning the frame
    // leaves the sweep direction alone. With sweepV (0, 0, 4), v = 0.5 adds (0, 0, 2).
    out = Add(ApplyToPoint(curveP->frameOf, c), Scale(v, sweepV));
}

void tcsurf::UPartial(float u, float v, vector3& out) const {
    (void)v;
    if (!curveP) {
        out = {0, 0, 0};
        return;
    }
    vector3 t;
    curveP->TangentUnit(u, t);
    out = ApplyToVector(curveP->frameOf, t);
    // Negating this partial alone turns the normal S_u x S_v round, so the sweep direction keeps
    // its sign.
    if (Reversed()) out = Negate(out);
}

void tcsurf::VPartial(float u, float v, vector3& out) const {
    (void)u, (void)v;
    out = sweepV;
}

void tcsurf::UvPartials(float u, float v, surfPartials& out) const {
    point3 s;
    vector3 su;
    Eval(u, v, s);
    UPartial(u, v, su);
    out.s = s;
    out.su = su;
    out.sv = sweepV;
}

bool tcsurf::UUPartial(float u, float v, vector3& out) const {
    (void)v;
    if (!curveP) {
        out = {0, 0, 0};
        return true;
    }
    curveDerivArray derivs;
    curveP->DerivsUnit(u, 2, derivs);
    out = ApplyToVector(curveP->frameOf, derivs[2]);
    return true;
}

bool tcsurf::VVPartial(float u, float v, vector3& out) const {
    (void)u, (void)v;
    out = {0, 0, 0};
    return true;
}

bool tcsurf::AllPartials(float u, float v, surfPartials& out) const {
    point3 s;
    vector3 su, suu;
    Eval(u, v, s);
    UPartial(u, v, su);
    UUPartial(u, v, suu);
    out = {s, su, sweepV, suu, {0, 0, 0}, {0, 0, 0}};
    SetStatusMessage("Mixed partials for tabulated cylinders set to zero!");
    return true;
}

// --- grid body ---

void tcsurf::EvalGeom() {
    psfBody* body = GridBody();
    if (!body || !curveP) return;
    if (!VDomainIsUnit(v0, v1)) {
        Message(kVDomainText);
        return;
    }
    const int cols = ures + 1;
    point3* row0 = body->points.data();
    curveP->EnterPtsUnit(u0, u1, ures, row0, 0, 1);
    // Row k is row 0 moved by k / vres of the sweep, each row's share worked from k itself so
    // that no row inherits the rounding of the rows below it; the last row is moved by sweepV
    // itself, as its share is exactly 1.
    for (int k = 1; k <= vres; ++k) {
        const vector3 offset = Scale(WalkParam(0, 1, vres, k), sweepV);
        point3* row = body->points.data() + static_cast<std::size_t>(k) * cols;
        for (int i = 0; i < cols; ++i) row[i] = Add(row0[i], offset);
    }

    // One normal per column of cells and per column of grid points, the same in every row.
    int degenerate = 0;
    const float sign = Reversed() ? -1.0f : 1.0f;
    auto normalOf = [&](const vector3& tangent) {
        vector3 n;
        if (!UnitCross(Scale(sign, tangent), sweepV, n)) {
            ++degenerate;
            return vector3{0, 0, 1};
        }
        return n;
    };
    // Both kinds of tangent come from the same walk of the curve, so they follow its direction
    // of travel alike and facet and vertex normals agree whichever way the domain runs.
    std::vector<float> centres(static_cast<std::size_t>(ures));
    GridCentres(u0, u1, ures, centres.data());
    std::vector<vector3> tangents(static_cast<std::size_t>(cols));
    curveP->EnterTangentsUnit(centres.front(), centres.back(), ures - 1, tangents.data(), 0, 1);
    for (int i = 0; i < ures; ++i) {
        const vector3 n = normalOf(tangents[i]);
        for (int j = 0; j < vres; ++j) body->facetNormals[body->Cell(j, i)] = n;
    }
    curveP->EnterTangentsUnit(u0, u1, ures, tangents.data(), 0, 1);
    for (int i = 0; i < cols; ++i) {
        const vector3 n = normalOf(tangents[i]);
        for (int j = 0; j <= vres; ++j) body->vertexNormals[body->Point(j, i)] = n;
    }
    if (degenerate > 0)
        SetStatusMessage(std::to_string(degenerate) +
                         " cols of degenerate normal vector/s in tcsurf");
}

// --- listing ---

void tcsurf::Print(std::ostream& out) const {
    out << "Shape type:  tcsurf\n";
    PrintBody(out);
}

void tcsurf::PrintBody(std::ostream& out) const { PrintTcsurf(out); }

void tcsurf::PrintTcsurf(std::ostream& out) const {
    psurface::PrintBody(out);
    out << "\n  formNo :  " << formNo << "\n";
    PrintTripleLine(out, "  sweepV :  (", sweepV);
}

// --- world image ---

bool tcsurf::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    psurface::WriteRawImage(out, identity);
    out.I32(formNo);
    out.F32(sweepV.x);
    out.F32(sweepV.y);
    out.F32(sweepV.z);
    return out.Link(curveP != nullptr);
}

bool tcsurf::ReadRawImage(imageReader& in) {
    if (!psurface::ReadRawImage(in)) return false;
    float s[3] = {0, 0, 0};
    bool curve = false;
    in.I32(formNo);
    for (float& f : s) in.F32(f);
    if (!in.Link(curve)) return false;
    // A NaN or infinite sweep would spread into every grid row above the first, so the record is
    // refused.
    for (float f : s)
        if (!std::isfinite(f)) return false;
    sweepV = {s[0], s[1], s[2]};
    if (!VDomainIsUnit(v0, v1)) {
        Message(kVDomainText);
        return false;
    }
    return true;
}

bool tcsurf::WriteIma(imageWriter& out) const {
    return WriteSurfaceRecord(out, static_cast<std::uint8_t>(kindCode::tcsurf), "tcsurf");
}

std::unique_ptr<shape> ReadTcsurfRecord(imageReader& in) {
    std::unique_ptr<tcsurf> restored(new tcsurf());
    if (!restored->RestoreRecord(in, "tcsurf")) return nullptr;
    return restored;
}

// --- cylinder ---

cylinder::cylinder(float r, float h) : tcsurf(0, 0, h, std::make_unique<circle>(r)), r(r), h(h) {}

std::unique_ptr<shape> cylinder::Copy() const {
    return std::unique_ptr<shape>(new cylinder(*this));
}

void cylinder::Print(std::ostream& out) const {
    out << "Shape type:  cylinder\n";
    PrintBody(out);
}

// The grid comes from the curve and sweepV, while r and h are kept beside them for the listing and
// the record; a change to r alone leaves the surface as it was.
void cylinder::PrintBody(std::ostream& out) const {
    PrintTcsurf(out);
    out << "\n  r :  " << r << "\n";
    out << "  h :  " << h << "\n";
}

bool cylinder::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    // Two 4-byte floats follow the 244-byte tcsurf part, which gives the 252 bytes.
    tcsurf::WriteRawImage(out, identity);
    out.F32(r);
    return out.F32(h);
}

bool cylinder::ReadRawImage(imageReader& in) {
    if (!tcsurf::ReadRawImage(in)) return false;
    in.F32(r);
    return in.F32(h) && std::isfinite(r) && std::isfinite(h);
}

bool cylinder::WriteIma(imageWriter& out) const {
    return WriteSurfaceRecord(out, static_cast<std::uint8_t>(kindCode::cylinder), "cylinder");
}

std::unique_ptr<shape> ReadCylinderRecord(imageReader& in) {
    std::unique_ptr<cylinder> restored(new cylinder());
    if (!restored->RestoreRecord(in, "cylinder")) return nullptr;
    return restored;
}

}  // namespace tarn
