// Frames: rigid homogeneous 4x4 transforms stored as sixteen floats in OpenGL's column order.
//
// Indices 0-2 hold the x axis, 4-6 the y axis, 8-10 the z axis, 12-14 the origin, 15 is one.
// A local point p lies at R p + origin in the enclosing coordinates. Where a frame is a member
// it is followed by one more word (a shape's renormalisation counter, a camera's focal length)
// and the pair is copied as one unit by its owner.
#pragma once

#include <iosfwd>
#include <string>

#include "geometry/vector3.h"

namespace tarn {

struct frame {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
};

// A 3-by-3 matrix stored row after row (row r, column c at index 3r + c).
struct matrix3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
};

inline constexpr frame kIdentityFrame{};

// Roll, pitch and yaw (radians) with a position.
struct rpy {
    float roll = 0, pitch = 0, yaw = 0, x = 0, y = 0, z = 0;
};

// --- construction and access ---
void SetIdentity(frame& f);
void FrameFromAxes(const vector3& x, const vector3& y, const vector3& z, const point3& origin,
                   frame& f);
void FrameFromMatrix3(const matrix3& m, const point3& origin, frame& f);
// The three upper rows of the 4x4 matrix, row after row (r0c0, r0c1, r0c2, r0c3, r1c0, ...).
void FrameFromRows(const float rows[12], frame& f);
// R = Rz(yaw) Ry(pitch) Rx(roll), origin (x, y, z).
void FrameFromRpy(float roll, float pitch, float yaw, float x, float y, float z, frame& f);
rpy RpyFromFrame(const frame& f);
vector3 XAxis(const frame& f);
vector3 YAxis(const frame& f);
vector3 ZAxis(const frame& f);
point3 Origin(const frame& f);
point4 OriginHomogeneous(const frame& f);
void SetOrigin(frame& f, const point3& p);
// z along dir, x horizontal.
void LookFrameHorizontal(const vector3& dir, const point3& origin, frame& f);
// z along dir, y leaning towards world +z.
void LookFrameUpright(const vector3& dir, const point3& origin, frame& f);

// --- applying frames ---
// R p + origin
inline point3 ApplyToPoint(const frame& f, const point3& p) {
    return {
        static_cast<float>(double(f[0]) * p.x + double(f[4]) * p.y + double(f[8]) * p.z + f[12]),
        static_cast<float>(double(f[1]) * p.x + double(f[5]) * p.y + double(f[9]) * p.z + f[13]),
        static_cast<float>(double(f[2]) * p.x + double(f[6]) * p.y + double(f[10]) * p.z + f[14])};
}
// R v
inline vector3 ApplyToVector(const frame& f, const vector3& v) {
    return {static_cast<float>(double(f[0]) * v.x + double(f[4]) * v.y + double(f[8]) * v.z),
            static_cast<float>(double(f[1]) * v.x + double(f[5]) * v.y + double(f[9]) * v.z),
            static_cast<float>(double(f[2]) * v.x + double(f[6]) * v.y + double(f[10]) * v.z)};
}
point4 ApplyHomogeneous(const frame& f, const point3& p);     // M (p, 1)
point4 ApplyToHomogeneous(const frame& f, const point4& q);   // x, y, z of M q; w copied
point3 InverseApplyToPoint(const frame& f, const point3& p);  // R^T (p - origin)
// out = a b with the bottom row forced to (0, 0, 0, 1). out may alias a or b.
void Compose(const frame& a, const frame& b, frame& out);
// Inverse of an orthonormal frame; out may alias f.
void InvertRigid(const frame& f, frame& out);
void Transpose4(frame& f);

// --- updates in place ---
void TranslateWorld(frame& f, const vector3& v);
void TranslateAlongX(frame& f, float s);
void TranslateAlongY(frame& f, float s);
void TranslateAlongZ(frame& f, float s);
void RotateAboutOwnX(frame& f, float theta);
void RotateAboutOwnY(frame& f, float theta);
// Gram-Schmidt with z as master: z normalised, x made orthogonal to z, y = z x x. Origin kept.
void Renormalize(frame& f);
// The renormalisation rule of a shape's frame, called just before each transform or translation
// is composed into it: when counter exceeds 10 the frame is renormalised and counter reset to 0;
// then counter is incremented. Setting a frame outright does not call it.
void UpdateWithRenormalize(frame& f, int& counter);
// Camera moves in its own viewing space (f is a world-to-camera matrix).
void DollyInverse(frame& f, float s);
void TurnInverseY(frame& f, float theta);
void TurnInverseX(frame& f, float theta);

// --- 3-by-3 helpers for sweeps and robots ---
void SetIdentity3(matrix3& m);
void Matrix3FromColumns(const vector3& c0, const vector3& c1, const vector3& c2, matrix3& m);
vector3 Column0(const matrix3& m);
vector3 Column2(const matrix3& m);
matrix3 Transposed(const matrix3& m);
// Each of the three row vectors times m: out[i] = rows[i] m.
void RowsTimesMatrix3(const vector3 rows[3], const matrix3& m, vector3 out[3]);

// --- text input and output ---
// AskVector3 of the dialogue on the three components of v: the default is v formatted as by
// FormatVector; false when cancelled or empty.
bool AskVector3(const std::string& text, vector3& v);
// Asks for the four columns of a frame (AskVector3); false when any prompt is cancelled.
bool EnterFrameColumns(frame& f);
// Asks for roll, pitch, yaw in degrees and x, y, z; false on cancel or an empty answer.
bool EnterRpyFrame(const char* prompt, frame& out);
// Angles (radians) in whole degrees "%-15.0f", coordinates "%-15.1f", trailing blanks of each
// field removed, fields separated by one blank: "90 0 0 1.0 2.0 3.0".
std::string FormatRpy(float roll, float pitch, float yaw, float x, float y, float z);
// As above into text, which holds kRpyTextSize characters; longer texts (only for absurdly
// large values) are cut to fit.
inline constexpr int kRpyTextSize = 81;
void FormatRpy(float roll, float pitch, float yaw, float x, float y, float z, char* text);
// "1.000,0.000,0.000": each coordinate "%-15.3f" without trailing blanks, joined by ",".
std::string FormatVector(const vector3& v);
// As above into text, which holds kVectorTextSize characters; cut to fit like FormatRpy.
inline constexpr int kVectorTextSize = 64;
void FormatVector(const vector3& v, char* text);
// Segments for an arc from a to b when a full turn has n segments: floor(|b - a| n / 2 pi),
// at least 1, the same for an arc and its reverse.
int ArcSegments(float a, float b, int n);
void PrintFrame(const frame& f, int indent, std::ostream& out);
void PrintMatrix3(const matrix3& m, int indent, std::ostream& out);

}  // namespace tarn
