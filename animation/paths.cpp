#include "animation/paths.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "shapes/curves/curve_walk.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr float kTiny = 1e-6f;
constexpr vector3 kX{1, 0, 0};

bool Differ(const vector3& a, const vector3& b) {
    return std::fabs(a.x - b.x) > kTiny || std::fabs(a.y - b.y) > kTiny ||
           std::fabs(a.z - b.z) > kTiny;
}

// a b^T of two row-stored 3-by-3 matrices.
matrix3 TimesTransposed(const matrix3& a, const matrix3& b) {
    matrix3 out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += double(a[3 * r + k]) * b[3 * c + k];
            out[3 * r + c] = static_cast<float>(sum);
        }
    return out;
}

// The orientation with x along the unit tangent x and y level, (-x.y, x.x, 0) made unit, or
// (1, 0, 0) when x is vertical; z = x cross y.
matrix3 LevelOrientation(const vector3& x) {
    vector3 y;
    if (!Normalize(vector3{0.0f - x.y, x.x, 0}, y)) y = kX;  // 0 - 0 is +0, not -0
    matrix3 m;
    Matrix3FromColumns(x, y, Cross(x, y), m);
    return m;
}

// v turned about the unit axis n by the angle whose cosine and sine are given (Rodrigues).
vector3 Turned(const vector3& v, const vector3& n, float cosine, float sine) {
    const vector3 nxv = Cross(n, v);
    const float along = Dot(n, v) * (1 - cosine);
    return {v.x * cosine + nxv.x * sine + n.x * along, v.y * cosine + nxv.y * sine + n.y * along,
            v.z * cosine + nxv.z * sine + n.z * along};
}

}  // namespace

// --- moving along the path ---

float pathObject::DomainLength() const {
    float lb = 0, ub = 0;
    GetDomain(lb, ub);
    return ub - lb;
}

point3 pathObject::StartPoint() const {
    float lb = 0, ub = 0;
    GetDomain(lb, ub);
    point3 p;
    vector3 tangent;
    PointAndTangent(lb, p, tangent);
    return p;
}

// The x axis is the tangent and the z axis stays as far as it can: y = z cross x made unit and
// z = x cross y again, so the frame stays orthonormal; with z along the tangent the level
// orientation is taken.
void pathObject::SetT(float t) {
    curT = t;
    vector3 tangent;
    PointAndTangent(t, curPt, tangent);
    vector3 x;
    if (!Normalize(tangent, x)) {
        SetIdentity3(curRm);
        return;
    }
    vector3 y;
    if (!Normalize(Cross(Column2(curRm), x), y)) {
        curRm = LevelOrientation(x);
        return;
    }
    Matrix3FromColumns(x, y, Cross(x, y), curRm);
}

// The frame turns by the smallest rotation taking the old x axis u onto the new tangent t:
// about u cross t, by the angle between them. On a path in a plane whose z axis is the plane's
// normal this keeps z, whichever way the path bends. A tangent opposite to u leaves the frame.
void pathObject::NextPosition(float step) {
    float lb = 0, ub = 0;
    GetDomain(lb, ub);
    curT += step;
    const bool atEnd = step >= 0 ? curT >= ub : curT <= ub;
    if (atEnd) curT = IsClosed() ? curT - ub + lb : ub;

    vector3 tangent;
    PointAndTangent(curT, curPt, tangent);
    const vector3 u = Column0(curRm);
    vector3 t;
    if (!Normalize(tangent, t)) {
        // Told once for a run of such moves: a path stuck on a point would otherwise raise
        // an alert on every tick, each waiting for the user.
        if (!zeroTangentTold) Message("Zero tangent in NextPosition!");
        zeroTangentTold = true;
        t = u;
    } else {
        zeroTangentTold = false;
    }
    if (!Differ(t, u)) return;
    const vector3 axis = Cross(u, t);
    const float sine = Length(axis);
    if (sine < kTiny) return;
    const vector3 n = Scale(1 / sine, axis);
    const vector3 z = Turned(Column2(curRm), n, Dot(u, t), sine);
    vector3 y;
    if (!Normalize(Cross(z, t), y)) y = Cross(n, t);
    Matrix3FromColumns(t, y, Cross(t, y), curRm);
}

void pathObject::Advance(shape& s) {
    const matrix3 before = curRm;
    const int res = GetRes();
    NextPosition(DomainLength() / static_cast<float>(res > 0 ? res : 1));
    frame f = s.frameOf;
    // An unchanged orientation turns nothing: the shape's axes are kept bit for bit.
    if (std::memcmp(before.m, curRm.m, sizeof before.m) != 0) {
        const matrix3 turn = TimesTransposed(curRm, before);
        for (int col = 0; col < 3; ++col) {
            const float* axis = &s.frameOf.m[4 * col];
            for (int row = 0; row < 3; ++row)
                f[4 * col + row] = static_cast<float>(double(turn[3 * row]) * axis[0] +
                                                      double(turn[3 * row + 1]) * axis[1] +
                                                      double(turn[3 * row + 2]) * axis[2]);
        }
    }
    SetOrigin(f, curPt);
    s.SetFrame(f);
}

// --- listing and world image ---

void pathObject::PrintBody(std::ostream& out) const {
    out << "Path object type:  " << CurveClassName() << "\n";
    out << "  curT :  " << curT << "\n";
    out << "  curPt:  (" << curPt.x << "," << curPt.y << "," << curPt.z << ")\n";
    out << "  curRm:\n";
    PrintMatrix3(curRm, 2, out);
    Curve().PrintBody(out);
}

// Raw part (60 bytes): 0 type tag (the code byte again), 4 curT, 8 curPt, 20 curRm row by row,
// 56 the curve reference (1).
bool pathObject::WriteIma(imageWriter& out) const {
    // The reader refuses a parameter, point or orientation that is not finite: such a path is
    // not written.
    bool finite = std::isfinite(curT) && std::isfinite(curPt.x) && std::isfinite(curPt.y) &&
                  std::isfinite(curPt.z);
    for (float v : curRm.m) finite = finite && std::isfinite(v);
    if (!finite) {
        out.Refuse();
        SetStatusMessage(SaveFailure());
        return false;
    }
    const auto code = static_cast<std::uint8_t>(Code());
    out.U8(code);
    out.U32(code);
    out.F32(curT);
    out.F32(curPt.x);
    out.F32(curPt.y);
    out.F32(curPt.z);
    out.Floats(9, curRm.m);
    const bool ok = out.Link(true) && Curve().WriteIma(out);
    if (!ok) SetStatusMessage(SaveFailure());
    return ok;
}

// --- pwlPath ---

pwlPath::pwlPath(std::unique_ptr<pwlCurve> curve) : curve_(std::move(curve)) {
    int n = 0;
    const point3* points = nullptr;
    if (!curve_->GetPolyline(n, points) || n < 1) {
        Message("Impossible case in pwlPath constructor!");
        return;
    }
    const frame& f = curve_->frameOf;
    curPt = ApplyToPoint(f, points[0]);
    if (n < 2) return;
    vector3 x;
    if (!Normalize(ApplyToVector(f, Subtract(points[1], points[0])), x)) return;
    curRm = LevelOrientation(x);
}

pwlPath::pwlPath(restored, std::unique_ptr<pwlCurve> curve) : curve_(std::move(curve)) {}

pwlPath::pwlPath(const pwlPath& source)
    : pathObject(source), curve_(static_cast<pwlCurve*>(source.curve_->Copy().release())) {}

std::unique_ptr<pathObject> pwlPath::Copy() const {
    return std::unique_ptr<pathObject>(new pwlPath(*this));
}

void pwlPath::PointAndTangent(float t, point3& p, vector3& tangent) const {
    point3 local;
    vector3 localTangent;
    curve_->PointAndTangentAt(t, local, localTangent);
    p = ApplyToPoint(curve_->frameOf, local);
    tangent = ApplyToVector(curve_->frameOf, localTangent);
}

int pwlPath::Code() const { return static_cast<int>(kindCode::pwlPath); }

// --- smoothPath ---

smoothPath::smoothPath(std::unique_ptr<pcurve> curve) : curve_(std::move(curve)) {
    if (!curve_->HasBody()) curve_->MakeBody();
    float lb = 0, ub = 0;
    curve_->GetDomain(lb, ub);
    curT = lb;
    vector3 tangent;
    PointAndTangent(lb, curPt, tangent);
    vector3 x;
    if (!Normalize(tangent, x)) return;
    curveDerivArray derivs;
    curve_->Derivs(lb, 2, derivs);
    const vector3 second = ApplyToVector(curve_->frameOf, derivs[2]);
    vector3 y;
    if (!Normalize(second, y) || !Normalize(RemoveComponent(y, x), y)) {
        curRm = LevelOrientation(x);
        return;
    }
    Matrix3FromColumns(x, y, Cross(x, y), curRm);
}

smoothPath::smoothPath(restored, std::unique_ptr<pcurve> curve) : curve_(std::move(curve)) {
    if (!curve_->HasBody()) curve_->MakeBody();
}

// A curve's copy has no body: the copy of the path draws by one of its own.
smoothPath::smoothPath(const smoothPath& source)
    : pathObject(source), curve_(static_cast<pcurve*>(source.curve_->Copy().release())) {
    if (!curve_->HasBody()) curve_->MakeBody();
}

std::unique_ptr<pathObject> smoothPath::Copy() const {
    return std::unique_ptr<pathObject>(new smoothPath(*this));
}

void smoothPath::PointAndTangent(float t, point3& p, vector3& tangent) const {
    point3 local;
    vector3 localTangent;
    curve_->Eval(t, local);
    curve_->Tangent(t, localTangent);
    p = ApplyToPoint(curve_->frameOf, local);
    tangent = ApplyToVector(curve_->frameOf, localTangent);
}

int smoothPath::Code() const { return static_cast<int>(kindCode::smoothPath); }

}  // namespace tarn
