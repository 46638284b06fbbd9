// Frame motions and path motions.
//
// A frame motion applies its increment frame to the shape on every move (TransformAffixed: the
// shape, its subtree and its affix group turn and drift together). A path motion moves the shape
// along its path, turning it with the path's tangent; only the shape itself moves.
//
// Motions made by the commands start active, skipping ten ticks between moves; a copy of a frame
// motion is the same motion, a copy of a path motion starts inactive with maxDelay 1000.
#pragma once

#include <iosfwd>
#include <memory>

#include "animation/paths.h"
#include "geometry/frame.h"
#include "shapes/motion.h"

namespace tarn {

inline constexpr int kNewMotionMaxDelay = 10;

// A move never makes a coordinate that is not finite: a move that would take a shape's frame
// beyond the float range (or its origin beyond 1e30) is not made, and the motion stops with
// this status text.
inline constexpr const char* kMotionOutOfRange =
    "Motion stopped: its next move would take the shape out of range!";
inline constexpr int kCopiedPathMaxDelay = 1000;

// Whether a path's parameter, point and orientation are finite, its point within the range a
// shape's origin may take: a path out of range is neither followed nor given to a shape.
bool PathInRange(const pathObject& p);

class frameMotion final : public motion {
public:
    // Active, maxDelay 10, delay 0.
    explicit frameMotion(const frame& increment);

    std::unique_ptr<motion> Copy() const override;
    frameMotion* AsFrameMotion() override { return this; }
    // "Shape motion type:  frame", the counters, "  incFrame:  " and the frame.
    void PrintBody(std::ostream& out) const override;
    // Code 180 and 80 bytes; "Error saving frame motion!" on failure.
    bool WriteIma(imageWriter& out) const override;

    frame incFrame;

protected:
    void Move(shape& s) override;
};

class pathMotion final : public motion {
public:
    // Takes the path; active, maxDelay 10, delay 0.
    explicit pathMotion(std::unique_ptr<pathObject> p);

    // The path copied with its curve; inactive, maxDelay 1000, delay 0.
    std::unique_ptr<motion> Copy() const override;
    pathMotion* AsPathMotion() override { return this; }
    // "Shape motion type:  path", the counters, then the path's listing.
    void PrintBody(std::ostream& out) const override;
    // Code 181, 20 bytes, then the path's record; "Error saving path motion!" on failure.
    bool WriteIma(imageWriter& out) const override;
    shape* GetPathShape() const override { return &path->Curve(); }
    // Where the path is: its first point for a new path.
    bool GetPathStart(point3& p) const override;

    std::unique_ptr<pathObject> path;

protected:
    void Move(shape& s) override;
};

// The path of a path motion; null for other motions and for none.
pathObject* GetPath(motion* m);

}  // namespace tarn
