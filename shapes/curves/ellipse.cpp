#include "shapes/curves/ellipse.h"

#include <cmath>
#include <ostream>

#include "shapes/curves/ellipse_eval.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"

namespace tarn {

ellipse::ellipse(float semiA, float semiB)
    : pcurve(0, kTwoPi, kEllipseRes, kUnifrm, true), a(semiA), b(semiB) {}

// --- listing and world images ---

void ellipse::PrintAs(std::ostream& out, const char* typeName) const {
    out << "Shape type:  " << typeName << "\n";
    PrintBody(out);
    out << "\n";
    out << "  a :  " << a << "\n";
    out << "  b :  " << b << "\n";
}

void ellipse::Print(std::ostream& out) const { PrintAs(out, "ellipse"); }

bool ellipse::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::ellipse), "ellipse");
}

// The copy constructor is protected, which rules out make_unique here.
std::unique_ptr<shape> ellipse::Copy() const { return std::unique_ptr<shape>(new ellipse(*this)); }

bool ellipse::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    // The semi-axes follow the pcurve fields, in the order ReadRawImage expects them.
    pcurve::WriteRawImage(out, identity);
    out.F32(a);
    return out.F32(b);
}

bool ellipse::ReadRawImage(imageReader& in) {
    // Both values are read into locals first, so a record that ends early leaves a and b
    // unchanged, although the pcurve fields may already be replaced.
    float semiA = 0, semiB = 0;
    if (!pcurve::ReadRawImage(in)) return false;
    in.F32(semiA);
    if (!in.F32(semiB)) return false;
    a = semiA;
    b = semiB;
    return true;
}

void circle::Print(std::ostream& out) const { PrintAs(out, "circle"); }

bool circle::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::circle), "circle");
}

std::unique_ptr<shape> circle::Copy() const { return std::unique_ptr<shape>(new circle(*this)); }

// --- evaluation ---

void ellipse::Eval(float t, point3& out) const { out = EllipsePoint(a, b, t); }

void ellipse::EvalPts(float a0, float b0, int n, point3* pts) const {
    EllipsePts(a, b, a0, b0, n, OwnPoints(pts));
}

void ellipse::Tangent(float t, vector3& out) const { out = EllipseTangent(a, b, t, Reversed()); }

void ellipse::Derivs(float t, int d, curveDerivArray& out) const {
    EllipseDerivs(a, b, t, Reversed(), d, out);
}

void ellipse::EnterPts(float a0, float b0, int n, point3* points, int first, int stride) const {
    // Point i lands at first + i * stride: with first 1 and stride 3, points 0, 1 and 2 go to
    // entries 1, 4 and 7.
    EllipseEnterPts(a, b, a0, b0, n, pointSink{points, first, stride, &frameOf});
}

void ellipse::EnterTangents(float a0, float b0, int n, vector3* tangents, int first,
                            int stride) const {
    for (int i = 0; i <= n; ++i) {
        const float t = WalkParam(a0, b0, n, i);
        tangents[first + i * stride] = ApplyToVector(frameOf, EllipseTangent(a, b, t, Reversed()));
    }
}

void ellipse::EnterPtsTangents(float a0, float b0, int n, point3* points, vector3* tangents,
                               int first, int stride) const {
    for (int i = 0; i <= n; ++i) {
        const float t = WalkParam(a0, b0, n, i);
        points[first + i * stride] = ApplyToPoint(frameOf, EllipsePoint(a, b, t));
        tangents[first + i * stride] = ApplyToVector(frameOf, EllipseTangent(a, b, t, Reversed()));
    }
}

// --- helpers and readers ---

std::unique_ptr<circle> MakeCircle(float r, int res) {
    auto c = std::make_unique<circle>(r);
    c->SetCurveRes(res);
    return c;
}

std::unique_ptr<circle> MakeArc(float r, float t0, float t1, int res) {
    auto c = std::make_unique<circle>(r);
    // SetDomain also recomputes the closed flag that the constructor set. With r = 2 and a domain
    // from 0 to pi/2 the ends are (2, 0) and (0, 2), so the arc becomes open.
    c->SetDomain(t0, t1);
    c->SetCurveRes(res);
    return c;
}

std::unique_ptr<shape> ReadEllipseRecord(imageReader& in) {
    std::unique_ptr<ellipse> restored(new ellipse());
    if (!restored->RestoreRecord(in, "ellipse")) return nullptr;
    return restored;
}

std::unique_ptr<shape> ReadCircleRecord(imageReader& in) {
    std::unique_ptr<circle> restored(new circle());
    if (!restored->RestoreRecord(in, "circle")) return nullptr;
    return restored;
}

}  // namespace tarn
