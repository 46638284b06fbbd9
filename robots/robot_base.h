// Robots: composite render shapes made of blocks.
//
// A robotBase owns its links and applies most shape operations to every one of them: the
// attributes (visibility, hue, line style and width, material, texture: each link gets its own
// copy), bodies, moving, projection, drawing and picking. A picked link reports the robot. The
// listing of a robot is empty.
//
// A blockArm is a chain of three blocks on revolute joints. Its link frames follow from the
// joint angles by forward kinematics with cached partial products: base (the arm's frame times
// the offset of link 1), after1, after2 and after3 (the chain after each joint). A change of
// joint i makes the products from joint i on out of date; a move of the arm makes them all
// out of date.
#pragma once

#include <memory>
#include <vector>

#include "shapes/discrete/block.h"
#include "shapes/render_shape.h"

namespace tarn {

class robotBase : public renderShape {
public:
    // --- listing: robots write nothing ---
    void Print(std::ostream& out) const override { (void)out; }
    void PrintBody(std::ostream& out) const override { (void)out; }

    // --- attributes, applied to every link ---
    void SetReproject(bool on) override;
    void SetVisible(bool on) override;
    void SetHue(colour c) override;
    void SetLineStyle(int style) override;
    void SetLineWidth(int width) override;
    void SetMaterial(const material& m) override;
    void SetTexture(std::unique_ptr<texture> t) override;
    int Dimension() const override { return 2; }

    // --- bodies: every link has one ---
    bool HasBody() const override;
    void MakeBody() override;
    void FreeBody() override;
    void PrepareBody() override;
    void ProjectBody(display& d) override;
    void AddToViewBox(viewBox& box) override;

    // --- projection and drawing ---
    // Brings the link frames up to date, then projects each link.
    void ReProject(display& d) override;
    void DrawGdi(gdiDevice& device, display& d) override;
    void ShowGdi(gdiDevice& device, display& d) override;
    void Draw(renderContext& context) override;
    void DrawForPick(renderContext& context, int number) override;
    // Each link's pick; a link found becomes the robot in the pick record.
    void Pick(display& d, pickRecord& pick) override;

    // --- placement: the links and the shape itself ---
    void Transform(const frame& m) override;
    void Translate(const vector3& v) override;

    // The links in their fixed order.
    virtual std::vector<shape*> Links() const = 0;
    // Brings the link frames up to date with the frame and the joints.
    virtual void UpdateLinks() = 0;

    bool moved = true;  // the frame changed since the link frames were computed

protected:
    robotBase() = default;
    robotBase(const robotBase& source) : renderShape(source), moved(true) {}
    // Whether s is this robot or one of the links below it.
    bool Owns(const shape* s) const;
};

// One revolute joint: L is the distance along the previous link's x axis to this joint's
// successor, theta the angle in radians.
struct armJoint {
    float L = 0;
    float theta = 0;
    bool changed = true;
};

inline constexpr float kRobotDegree = 0.017453f;

class blockArm : public robotBase {
public:
    // Link k is block(lk, tk, tk); angles in degrees.
    blockArm(float t1, float l1, float t2, float l2, float t3, float l3, const float angles[4]);

    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    int Kind() const override { return 6; }
    void SetReproject(bool on) override;
    std::vector<shape*> Links() const override;

    // theta(i) += degrees; the links from joint i on are re-projected. Outside 0..3 the alert
    // "Invalid access of joint angle" and false.
    bool SetJoint(int i, float degrees);
    // As SetJoint, but theta(i) := degrees (an angle counted elsewhere, set without adding the
    // rounding of the float radians).
    bool SetJointAngle(int i, double degrees);
    float Reach() const { return joint[0].L + joint[1].L + joint[2].L + joint[3].L; }
    void UpdateLinks() override;
    // Every angle back to its initial value.
    void ResetJoints();
    // The frame of joint i's turn: about z by theta(i), at L(i-1) along the previous x axis.
    frame JointFrame(int i) const;

    // The render-shape data, then the links' records.
    bool ImaBodyRestored(imageReader& in) override;
    // The three links' block records; false when one is missing or of another kind.
    bool RestoreParts(imageReader& in);
    // Reads the 812-byte raw image over this arm.
    bool ReadRawImage(imageReader& in);

    std::unique_ptr<block> link1, link2, link3;
    float initAngle[4] = {0, 0, 0, 0};
    frame off1, invOff1, invOff2, invOff3;
    armJoint joint[4];
    frame base, after1, after2, after3;

protected:
    blockArm(const blockArm& source);
};

// The offset frame of a link of thickness t: rows (1, 0, 0, h), (0, 0, 1, h), (0, -1, 0, h),
// h = t / 2.
frame LinkOffset(float t);

// Reads the rest of a blockArm record whose code byte has been read: null after "Error
// restoring blockArm!" (raw image), "Error restoring body in blockArm!" (the render-shape data)
// or "Error restoring links in blockArm!" (a link).
std::unique_ptr<shape> ReadBlockArmRecord(imageReader& in);

}  // namespace tarn
