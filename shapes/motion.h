// The motion a shape may carry, as the shapes see it.
//
// Frame motions and path motions derive from `motion` in the animation layer; the shapes only
// copy, list, save, start and stop them, and read them back from world images through the
// motion reader that the animation layer installs. Until one is installed every motion record
// is refused with "Unknown motion code in Restore!", so a shape with a stored motion fails to
// restore instead of being misread.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "geometry/vector3.h"

namespace tarn {

class imageReader;
class imageWriter;
class shape;

class motion {
public:
    virtual ~motion() = default;

    // A new, independent motion (its own rules decide whether the copy starts active).
    virtual std::unique_ptr<motion> Copy() const = 0;
    // The motion's lines of a shape listing ("Shape motion type:  ..." and what follows).
    virtual void Print(std::ostream& out) const = 0;
    // The motion's own record: its code byte, its raw image and what it owns.
    virtual bool Save(imageWriter& out) const = 0;

    // One tick of the motion timer for the shape carrying the motion, which is visible and in
    // the world. Frame and path motions count down their delay and then move the shape.
    virtual void Tick(shape& s) { (void)s; }

    // --- path motions ---
    // The shape of the path the motion follows; null for motions without a path.
    virtual shape* GetPathShape() const { return nullptr; }
    // The first point of the path, in world coordinates; false for motions without a path.
    virtual bool GetPathStart(point3& p) const {
        (void)p;
        return false;
    }

    bool active = false;  // the motion advances on timer ticks
};

// Reads the rest of a motion record whose code byte has been read; null on failure (after its
// own message).
using motionReader = std::function<std::unique_ptr<motion>(int code, imageReader& in)>;
void SetMotionReader(motionReader reader);

// Reads a motion record (code byte first) through the installed reader.
std::unique_ptr<motion> ReadMotionRecord(imageReader& in);

}  // namespace tarn
