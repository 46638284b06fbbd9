#include "shapes/discrete/pwl_curve.h"

#include <cmath>
#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"

namespace tarn {

// --- listing and world images ---

void pwlCurve::Print(std::ostream& out) const {
    out << "Shape type:  pwlCurve\n";
    PrintBody(out);
    out << "\n";
    out << "  arcLenParam:  " << TrueText(arcLenParam) << "\n";
    out << "  res:  " << res << "\n";
}

bool pwlCurve::WriteIma(imageWriter& out) const {
    return WriteCurveRecord(out, static_cast<std::uint8_t>(kindCode::pwlCurve), "pwlCurve");
}

std::unique_ptr<shape> pwlCurve::Copy() const {
    return std::unique_ptr<shape>(new pwlCurve(*this));
}

bool pwlCurve::WriteRawImage(imageWriter& out, std::uint32_t identity) const {
    // The base part comes first; the flag, three zero bytes and the resolution add 8 bytes after
    // it, in the order ReadRawImage expects.
    polyCurve::WriteRawImage(out, identity);
    out.Bool(arcLenParam);
    out.Zeros(3);
    return out.I32(res);
}

bool pwlCurve::ReadRawImage(imageReader& in) {
    bool arcLength = false;
    std::int32_t resolution = 0;
    if (!polyCurve::ReadRawImage(in)) return false;
    in.Bool(arcLength);
    in.Skip(3);
    // A path divides its domain by the resolution on every move: the commands set it to 1 or
    // more, and a record holding less is refused.
    if (!in.I32(resolution) || resolution < 1) return false;
    arcLenParam = arcLength;
    res = resolution;
    return true;
}

std::unique_ptr<shape> ReadPwlCurveRecord(imageReader& in) {
    std::unique_ptr<pwlCurve> restored(new pwlCurve());
    if (!restored->RestoreRecord(in, "pwlCurve")) return nullptr;
    return restored;
}

// --- domain ---

float pwlCurve::DomainLength() const {
    if (!bodyP) return 0;
    if (arcLenParam) return BodyLength();
    return static_cast<float>(NumPoints() - 1);
}

void pwlCurve::GetDomain(float& lb, float& ub) const {
    lb = 0;
    ub = DomainLength();
}

// --- path evaluation ---

int pwlCurve::SegmentAtLength(float s) const {
    const int n = NumPoints();
    if (n <= 1) return -1;
    if (s <= 0) return 0;
    if (s >= BodyLength()) return n - 2;
    float sum = 0;
    for (int i = 0; i < n - 1; ++i) {
        // With segment lengths 3 and 4, s = 5 goes past 3 and stops at 7 in segment 1, while s = 3
        // stops in segment 0.
        sum += SegmentLength(i);
        if (sum >= s) return i;
    }
    return n - 2;
}

void pwlCurve::SegmentAndFraction(float s, int& segment, float& fraction) const {
    const int n = NumPoints();
    if (n <= 1) {
        segment = -1, fraction = 0;
    } else if (s <= 0) {
        segment = 0, fraction = 0;
    } else if (s >= BodyLength()) {
        segment = n - 2, fraction = 1;
    } else {
        segment = SegmentAtLength(s);
        float before = 0;
        for (int i = 0; i < segment; ++i) before += SegmentLength(i);
        const float length = SegmentLength(segment);
        // For the same lengths and s = 5 this is (5 - 3) / 4 = 0.5; the test avoids dividing by a
        // zero length.
        fraction = length > 0 ? (s - before) / length : 0;
    }
}

void pwlCurve::Locate(float t, int& segment, float& fraction) const {
    const int n = NumPoints();
    if (arcLenParam) {
        SegmentAndFraction(t, segment, fraction);
    } else if (t >= static_cast<float>(n - 1)) {
        segment = n - 2, fraction = 1;
    } else {
        segment = static_cast<int>(std::floor(t));
        fraction = t - static_cast<float>(segment);
    }
}

point3 pwlCurve::PointAt(float t) const {
    const int n = NumPoints();
    if (n == 0) return kOrigin;
    if (t <= 0) return P(0);
    const float end = arcLenParam ? BodyLength() : static_cast<float>(n - 1);
    // Both ends are settled before Locate is called, so i + 1 stays a valid point index below.
    if (t >= end || n == 1) return P(n - 1);
    int i = 0;
    float f = 0;
    Locate(t, i, f);
    if (arcLenParam) return Add(P(i), Scale(f, Subtract(P(i + 1), P(i))));
    return Lerp(P(i), P(i + 1), f);
}

vector3 pwlCurve::TangentAt(float t) const {
    const int n = NumPoints();
    if (n <= 1) return {};
    if (t <= 0) return Subtract(P(1), P(0));
    int i = 0;
    if (arcLenParam)
        i = SegmentAtLength(t);
    else
        i = t >= static_cast<float>(n - 2) ? n - 2 : static_cast<int>(std::floor(t));
    return Subtract(P(i + 1), P(i));
}

void pwlCurve::PointAndTangentAt(float t, point3& p, vector3& tangent) const {
    const int n = NumPoints();
    if (n <= 1) {
        p = n == 1 ? P(0) : kOrigin;
        tangent = {};
        return;
    }
    if (t <= 0) {
        p = P(0);
        tangent = Subtract(P(1), P(0));
        return;
    }
    // The far end needs no case here: Locate gives the last segment with fraction 1, which lands
    // on the last point up to rounding.
    int i = 0;
    float f = 0;
    Locate(t, i, f);
    tangent = Subtract(P(i + 1), P(i));
    p = Add(P(i), Scale(f, tangent));
}

void pwlCurve::PointTangentNormalAt(float t, point3& p, vector3& tangent, vector3& normal) const {
    PointAndTangentAt(t, p, tangent);
    // The tangent's x-y part turned a quarter turn counter-clockwise: (3, 4, 5) gives (-4, 3, 0).
    // It is not normalised, and is zero for a tangent along z.
    normal = {-tangent.y, tangent.x, 0};
}

}  // namespace tarn
