// The walking robot: a head and a torso (blocks), two arms and two legs (block arms). It walks
// by swinging hips and shoulders and bending knees and elbows in small increments, moving
// forward a little with each increment: straight along the x axis of its body frame, or along
// a path it owns.
#pragma once

#include <memory>
#include <vector>

#include "animation/paths.h"
#include "robots/robot_base.h"

namespace tarn {

// Bounds a robot read from a file must keep, so that walking ends: increments per half stride
// and the swing amplitudes in degrees.
inline constexpr int kMaxRobotSteps = 1000;
inline constexpr float kMaxRobotAmplitude = 180.0f;
// Bound of a stored joint angle, radians.
inline constexpr float kMaxJointAngle = 100.0f;

class robot : public robotBase {
public:
    // A robot of size b standing at the origin, walking along x.
    explicit robot(float b);

    bool WriteIma(imageWriter& out) const override;
    std::unique_ptr<shape> Copy() const override;
    int Kind() const override { return 7; }
    robot* AsRobot() override { return this; }
    std::vector<shape*> Links() const override;
    void UpdateLinks() override;
    // Marks the links for re-projection and brings their frames up to date.
    void SetReproject(bool on) override;
    // The links and the path's curve when it is shown.
    void Draw(renderContext& context) override;

    // The links, bodyFrame (renormalised after more than 10 updates), then the frame.
    void Transform(const frame& m) override;
    void Translate(const vector3& v) override;

    // n half strides, alternating sides 1, -1, 1, ...
    void Walk(int n);
    void HalfStep(int side);
    void MoveForward(float distance);
    // Takes the path (null drops it), from the start of its domain, parameters as distances.
    void SetPath(std::unique_ptr<pathObject> p);
    // Joints back to their initial angles; the robot back to its path's start, or to the
    // identity frame without a path.
    void ResetRobot();

    // The render-shape data, then the links' records and the path record.
    bool ImaBodyRestored(imageReader& in) override;
    // The six links' records and, when the raw image said so, the path record; false when one
    // is missing or of another kind.
    bool RestoreParts(imageReader& in);
    // Reads the 292-byte raw image over this robot.
    bool ReadRawImage(imageReader& in);

    std::unique_ptr<block> head, torso;
    std::unique_ptr<blockArm> arm1, arm2, leg1, leg2;
    frame bodyFrame;
    float armAmp = 30.0f;
    float legAmp = 30.0f;
    std::int32_t nSteps = 5;
    std::unique_ptr<pathObject> path;
    bool storedPath = false;  // set by ReadRawImage: a path record follows

protected:
    robot(const robot& source);
};

// Reads the rest of a robot record whose code byte has been read: null after "Error restoring
// robot!" (raw image), "Error restoring body in robot!" (the render-shape data) or "Error
// restoring parts of robot!" (a link or the path).
std::unique_ptr<shape> ReadRobotRecord(imageReader& in);

}  // namespace tarn
