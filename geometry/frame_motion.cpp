// Frames changed in place (translations, rotations about the frame's own axes, renormalisation,
// camera moves in viewing space) and the two look-frame constructors.
#include <cmath>

#include "geometry/frame.h"

namespace tarn {
namespace {

void SetColumn(frame& f, int column, const vector3& v) {
    f[4 * column] = v.x;
    f[4 * column + 1] = v.y;
    f[4 * column + 2] = v.z;
}

// c a + s b, componentwise.
vector3 Combine(double c, const vector3& a, double s, const vector3& b) {
    return {static_cast<float>(c * a.x + s * b.x), static_cast<float>(c * a.y + s * b.y),
            static_cast<float>(c * a.z + s * b.z)};
}

// The step is s times the axis as stored, so it measures s only while the axis has unit length.
void TranslateAlong(frame& f, const vector3& axis, float s) { TranslateWorld(f, Scale(s, axis)); }

// The axes where the look direction has neither a horizontal part nor a vertical one.
constexpr vector3 kDiagonal{0.57735026f, 0.57735026f, 0.57735026f};

}  // namespace

// --- updates in place ---

void TranslateWorld(frame& f, const vector3& v) { SetOrigin(f, Add(Origin(f), v)); }
void TranslateAlongX(frame& f, float s) { TranslateAlong(f, XAxis(f), s); }
void TranslateAlongY(frame& f, float s) { TranslateAlong(f, YAxis(f), s); }
void TranslateAlongZ(frame& f, float s) { TranslateAlong(f, ZAxis(f), s); }

// Positive theta turns y towards z: at 90 degrees y takes the old z, and z takes minus the old y.
// Both axes are copied first because each new one needs both old ones.
void RotateAboutOwnX(frame& f, float theta) {
    const double c = std::cos(double(theta)), s = std::sin(double(theta));
    const vector3 y = YAxis(f), z = ZAxis(f);
    SetColumn(f, 1, Combine(c, y, s, z));
    SetColumn(f, 2, Combine(c, z, -s, y));
}

// Positive theta turns x towards z, the opposite sense to a positive pitch in FrameFromRpy.
void RotateAboutOwnY(frame& f, float theta) {
    const double c = std::cos(double(theta)), s = std::sin(double(theta));
    const vector3 x = XAxis(f), z = ZAxis(f);
    SetColumn(f, 0, Combine(c, x, s, z));
    SetColumn(f, 2, Combine(c, z, -s, x));
}

void Renormalize(frame& f) {
    vector3 z, x;
    Normalize(ZAxis(f), z);
    // x must be cleared of its part along the already normalised z before it is scaled. The old y
    // is not read at all; the cross product rebuilds it, so the result is right-handed.
    Normalize(RemoveComponent(XAxis(f), z), x);
    SetColumn(f, 0, x);
    SetColumn(f, 1, Cross(z, x));
    SetColumn(f, 2, z);
}

void UpdateWithRenormalize(frame& f, int& counter) {
    // With a counter that starts at 0, the twelfth call is the first to renormalise, and then
    // every eleventh call after it.
    if (counter > 10) {
        Renormalize(f);
        counter = 0;
    }
    ++counter;
}

// Inverting f gives the camera's own pose, which is moved and inverted back. From the identity, s
// = 5 puts the camera at z = 5 and leaves -5 as f's z origin.
void DollyInverse(frame& f, float s) {
    frame g;
    InvertRigid(f, g);
    TranslateAlongZ(g, s);
    InvertRigid(g, f);
}

void TurnInverseY(frame& f, float theta) {
    frame g;
    InvertRigid(f, g);
    RotateAboutOwnY(g, theta);
    InvertRigid(g, f);
}

void TurnInverseX(frame& f, float theta) {
    frame g;
    InvertRigid(f, g);
    // RotateAboutOwnY already turns against the right-hand rule, so the negated angle gives both
    // camera turns the same sense.
    RotateAboutOwnX(g, -theta);
    InvertRigid(g, f);
}

// --- look frames ---

void LookFrameHorizontal(const vector3& dir, const point3& origin, frame& f) {
    vector3 z, x, y;
    Normalize(dir, z);
    // The test reads dir before it is normalised, so a very short vector counts as having no
    // direction.
    if (std::fabs(dir.x) + std::fabs(dir.y) >= kTol) {
        // Swapping the horizontal parts with one sign changed gives a level vector at right angles
        // to z. For dir (1, 0, 0), x is (0, -1, 0) and y comes out as (0, 0, -1).
        Normalize({z.y, -z.x, 0}, x);
    } else if (std::fabs(dir.z) >= kTol) {
        x = Cross(kYAxis, z);
    } else {
        z = kDiagonal;
        x = {0.70710677f, -0.70710677f, 0};
    }
    Normalize(Cross(z, x), y);
    FrameFromAxes(x, y, z, origin, f);
}

void LookFrameUpright(const vector3& dir, const point3& origin, frame& f) {
    vector3 z, x, y;
    Normalize(dir, z);
    if (std::fabs(dir.x) + std::fabs(dir.y) >= kTol) {
        // World +z with its component along z removed.
        Normalize({-z.x * z.z, -z.y * z.z, 1 - z.z * z.z}, y);
        x = Cross(y, z);
        // x is level by construction, since y lies in the vertical plane through z; this clears
        // the rounding left by the cross product.
        x.z = 0;
    } else if (std::fabs(dir.z) >= kTol) {
        x = Cross(kYAxis, z);
        Normalize(Cross(z, x), y);
    } else {
        // With no usable direction the result of Normalize is replaced, and x and y are unit
        // vectors that match the diagonal, y again leaning up.
        z = kDiagonal;
        x = {-0.70710677f, 0.70710677f, 0};
        y = {-0.4082483f, -0.4082483f, 0.8164966f};
    }
    FrameFromAxes(x, y, z, origin, f);
}

}  // namespace tarn
