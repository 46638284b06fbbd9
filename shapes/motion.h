// The motion a shape may carry, as the shapes see it.
//
// Frame motions and path motions derive from `motion` in the animation layer; the shapes only
// copy, list, save, start, stop and tick them, and read them back from world images through the
// motion reader that the image reader lends (imageRecordReaders, shapes/image_io.h). Without
// one every motion record is refused with "Unknown motion code in Restore!", so a shape with a
// stored motion fails to restore instead of being misread.
//
// Pacing: a motion skips maxDelay ticks of the 1-millisecond motion timer between two moves,
// so it moves on one tick out of maxDelay + 1, and maxDelay = floor(1000 / s) gives about s
// moves per second. delay counts the ticks still to skip before the next move; after a move it
// restarts at maxDelay.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "geometry/vector3.h"

namespace tarn {

class imageReader;
class imageWriter;
class shape;
class frameMotion;
class pathMotion;

class motion {
public:
    virtual ~motion() = default;

    // A new, independent motion (its own rules decide whether the copy starts active).
    virtual std::unique_ptr<motion> Copy() const = 0;
    virtual frameMotion* AsFrameMotion() { return nullptr; }
    virtual pathMotion* AsPathMotion() { return nullptr; }
    // One tick of the motion timer for the shape carrying the motion, which is visible and in
    // the world: nothing while inactive; while delay is positive it counts down; otherwise the
    // delay restarts and the shape moves once (Move).
    virtual void Tick(shape& s);
    // The motion's lines of a shape listing ("Shape motion type:  ..." and what follows).
    virtual void PrintBody(std::ostream& out) const = 0;
    // The motion's own record: its code byte, its raw image and what it owns; reports its own
    // failure.
    virtual bool WriteIma(imageWriter& out) const = 0;

    // --- path motions ---
    // The shape of the path the motion follows; null for motions without a path.
    virtual shape* GetPathShape() const { return nullptr; }
    // The first point of the path, in world coordinates; false for motions without a path.
    virtual bool GetPathStart(point3& p) const {
        (void)p;
        return false;
    }

    bool active = false;        // the motion advances on timer ticks
    std::int32_t maxDelay = 1;  // ticks skipped between two moves (below 1: none)
    std::int32_t delay = 0;     // ticks still to skip before the next move
    std::uint64_t moves = 0;    // moves made since the motion was made (not stored)

protected:
    // One move of the shape.
    virtual void Move(shape& s) = 0;
};

// Reads a motion record (code byte first) through the motion reader of in's record readers.
std::unique_ptr<motion> ReadMotionRecord(imageReader& in);

}  // namespace tarn
