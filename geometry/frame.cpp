// Frame construction, access, application and composition.
//
// Results are computed into locals before they are stored, so an output may be the same
// object as an input. Products are accumulated in double and stored as float.
#include "geometry/frame.h"

#include <cmath>

namespace tarn {
namespace {

// Writes three of the column's four floats; column 3 goes to indices 12 to 14. The bottom-row
// element is left alone, so a frame built from nothing also needs SetBottomRow.
void SetColumn(frame& f, int column, const vector3& v) {
    f[4 * column] = v.x;
    f[4 * column + 1] = v.y;
    f[4 * column + 2] = v.z;
}

vector3 FloatVector(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

void SetBottomRow(frame& f) {
    f[3] = f[7] = f[11] = 0;
    f[15] = 1;
}

}  // namespace

// --- construction and access ---

void SetIdentity(frame& f) { f = kIdentityFrame; }

// The axes are stored as given, neither normalised nor checked. InvertRigid and
// InverseApplyToPoint give true inverses only if they are orthonormal.
void FrameFromAxes(const vector3& x, const vector3& y, const vector3& z, const point3& origin,
                   frame& f) {
    frame g;
    SetColumn(g, 0, x);
    SetColumn(g, 1, y);
    SetColumn(g, 2, z);
    SetColumn(g, 3, origin);
    SetBottomRow(g);
    f = g;
}

void FrameFromMatrix3(const matrix3& m, const point3& origin, frame& f) {
    frame g;
    // m is stored by rows, so its column c is found at c, 3 + c and 6 + c.
    for (int c = 0; c < 3; ++c) SetColumn(g, c, {m[c], m[3 + c], m[6 + c]});
    SetColumn(g, 3, origin);
    SetBottomRow(g);
    f = g;
}

void FrameFromRows(const float rows[12], frame& f) {
    frame g;
    for (int r = 0; r < 3; ++r) {
        // Turns row order into column order: rows[7] (row 1, column 3) lands in g[13], the
        // origin's y.
        for (int c = 0; c < 4; ++c) g[4 * c + r] = rows[4 * r + c];
    }
    SetBottomRow(g);
    f = g;
}

void FrameFromRpy(float roll, float pitch, float yaw, float x, float y, float z, frame& f) {
    const double cr = std::cos(double(roll)), sr = std::sin(double(roll));
    const double cp = std::cos(double(pitch)), sp = std::sin(double(pitch));
    const double cy = std::cos(double(yaw)), sy = std::sin(double(yaw));
    // The three axes are the columns of the multiplied-out product. A yaw of 90 degrees alone
    // gives x = (0, 1, 0), y = (-1, 0, 0) and z = (0, 0, 1).
    const vector3 xAxis = FloatVector(cy * cp, sy * cp, -sp);
    const vector3 yAxis = FloatVector(sr * sp * cy - cr * sy, sr * sp * sy + cr * cy, sr * cp);
    const vector3 zAxis = FloatVector(cr * sp * cy + sr * sy, cr * sp * sy - sr * cy, cr * cp);
    FrameFromAxes(xAxis, yAxis, zAxis, {x, y, z}, f);
}

// Roll and yaw are each taken from two elements that share the factor cos(pitch), which cancels in
// atan2. The square root is not negative, so pitch comes back within 90 degrees of zero: a pitch
// of 120 returns as 60, with roll and yaw turned by 180. At a pitch of exactly 90 the shared
// factor is zero and roll and yaw can't be told apart.
rpy RpyFromFrame(const frame& f) {
    rpy r;
    r.roll = std::atan2(f[6], f[10]);
    r.pitch = static_cast<float>(
        std::atan2(-double(f[2]), std::sqrt(double(f[0]) * f[0] + double(f[1]) * f[1])));
    r.yaw = std::atan2(f[1], f[0]);
    r.x = f[12];
    r.y = f[13];
    r.z = f[14];
    return r;
}

vector3 XAxis(const frame& f) { return {f[0], f[1], f[2]}; }
vector3 YAxis(const frame& f) { return {f[4], f[5], f[6]}; }
vector3 ZAxis(const frame& f) { return {f[8], f[9], f[10]}; }
point3 Origin(const frame& f) { return {f[12], f[13], f[14]}; }
point4 OriginHomogeneous(const frame& f) { return {f[12], f[13], f[14], 1}; }
void SetOrigin(frame& f, const point3& p) { SetColumn(f, 3, p); }

// --- applying frames ---

point4 ApplyHomogeneous(const frame& f, const point3& p) {
    point4 q = ApplyToHomogeneous(f, {p.x, p.y, p.z, 1});
    // Replaces the copied w of 1 by the real bottom-row product, which differs from 1 only when
    // f's bottom row is not (0, 0, 0, 1).
    q.w = static_cast<float>(double(f[3]) * p.x + double(f[7]) * p.y + double(f[11]) * p.z + f[15]);
    return q;
}

// The origin is weighted by q.w: a w of 1 moves q as a point, a w of 0 only rotates it as a
// direction.
point4 ApplyToHomogeneous(const frame& f, const point4& q) {
    double out[3];
    for (int r = 0; r < 3; ++r) {
        out[r] = double(f[r]) * q.x + double(f[4 + r]) * q.y + double(f[8 + r]) * q.z +
                 double(f[12 + r]) * q.w;
    }
    return {static_cast<float>(out[0]), static_cast<float>(out[1]), static_cast<float>(out[2]),
            q.w};
}

point3 InverseApplyToPoint(const frame& f, const point3& p) {
    const vector3 d = Subtract(p, Origin(f));
    // Dot products with the axes stand in for the inverse matrix, which holds for unit axes only:
    // with an x axis of length 2, a local x of 1 would come back as 4.
    return {Dot(XAxis(f), d), Dot(YAxis(f), d), Dot(ZAxis(f), d)};
}

void Compose(const frame& a, const frame& b, frame& out) {
    frame g;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            double sum = 0;
            // The sum includes b's bottom row, whose 1 in the last column is what adds a's origin
            // to the result.
            for (int k = 0; k < 4; ++k) sum += double(a[4 * k + r]) * b[4 * c + k];
            g[4 * c + r] = static_cast<float>(sum);
        }
    }
    SetBottomRow(g);
    out = g;
}

// The axes become the rows, and the origin is the old one seen along each axis, negated. A frame
// yawed by 90 degrees at (1, 0, 0) gets the inverse origin (0, 1, 0).
void InvertRigid(const frame& f, frame& out) {
    const vector3 x = XAxis(f), y = YAxis(f), z = ZAxis(f), o = Origin(f);
    frame g;
    SetColumn(g, 0, {x.x, y.x, z.x});
    SetColumn(g, 1, {x.y, y.y, z.y});
    SetColumn(g, 2, {x.z, y.z, z.z});
    SetColumn(g, 3, {-Dot(x, o), -Dot(y, o), -Dot(z, o)});
    SetBottomRow(g);
    out = g;
}

void Transpose4(frame& f) {
    for (int r = 0; r < 4; ++r) {
        // Starting above the diagonal swaps each pair once; a full loop would swap everything
        // back.
        for (int c = r + 1; c < 4; ++c) {
            const float t = f[4 * c + r];
            f[4 * c + r] = f[4 * r + c];
            f[4 * r + c] = t;
        }
    }
}

// --- 3-by-3 helpers ---

void SetIdentity3(matrix3& m) { m = matrix3{}; }

void Matrix3FromColumns(const vector3& c0, const vector3& c1, const vector3& c2, matrix3& m) {
    m = {{c0.x, c1.x, c2.x, c0.y, c1.y, c2.y, c0.z, c1.z, c2.z}};
}

vector3 Column0(const matrix3& m) { return {m[0], m[3], m[6]}; }
vector3 Column2(const matrix3& m) { return {m[2], m[5], m[8]}; }

matrix3 Transposed(const matrix3& m) {
    return {{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}};
}

// Component c of each result is the row's dot product with column c of m. The results are held
// back until all are done, so out may be the same array as rows.
void RowsTimesMatrix3(const vector3 rows[3], const matrix3& m, vector3 out[3]) {
    vector3 result[3];
    for (int i = 0; i < 3; ++i) {
        const vector3& v = rows[i];
        result[i] = {Dot(v, Column0(m)), Dot(v, {m[1], m[4], m[7]}), Dot(v, Column2(m))};
    }
    for (int i = 0; i < 3; ++i) out[i] = result[i];
}

}  // namespace tarn
