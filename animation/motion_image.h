// World image records of motions and paths, nested in their shape's record.
//
// A shape record holds its motion's record right after its description when the raw image's
// motionP word is non-zero (shapes/shape_image.cpp). Writing is the motion's own WriteIma
// (motions.h); reading goes through the motion reader that the shapes call (ReadMotionRecord,
// shapes/motion.h), which InstallMotionRecords installs in a world: the session does it for
// its world before any image is read into it.
//
// Records (little-endian; the type tags and references are written as the code byte and 1, and
// ignored on reading):
//   frame motion  180, then 80 bytes: 0 type tag, 4 active, 5 reserved (3), 8 maxDelay,
//                 12 delay, 16 incFrame (16 floats)
//   path motion   181, then 20 bytes: 0 type tag, 4 active, 5 reserved (3), 8 maxDelay,
//                 12 delay, 16 path reference; then the path record
//   pwlPath       170, then 60 bytes: 0 type tag, 4 curT, 8 curPt, 20 curRm (9 floats, row by
//                 row), 56 curve reference; then the curve's shape record (code 62)
//   smoothPath    171, the same 60 bytes, then a parametric curve's shape record
#pragma once

#include <memory>

#include "animation/paths.h"
#include "shapes/motion.h"

namespace tarn {

class imageReader;
class world;

// The deepest nesting of motions a world image may hold: a shape's motion is level 1, a motion
// of that motion's path curve level 2, and so on. Each level is read, saved, copied, listed and
// destroyed by the level above it, so the nesting is bounded by the stack all of these need:
// under the address sanitizer reading takes about 3.5 KB a level and the others less, so 1000
// levels take under 4 MB of the 8 MB a program has. No world built by the commands comes
// near: a curve moving along one that moves along another, d deep, holds d copies of curves,
// and a world of such curves d deep holds d * d / 2, so 1000 levels are half a million curves
// and an image of 135 MB.
inline constexpr int kMaxNestedMotions = 1000;

// The most ticks a motion's maxDelay and delay hold in a world image: the slowest speed the
// "Speed" command sets (one move a second) and a copied path motion both skip 1000 ticks, and
// delay only counts down from a maxDelay. A record holding a negative count or a larger one is
// refused.
inline constexpr int kMaxStoredDelay = 1000;

// Installs ReadMotion as the motion reader of the images read into w.
void InstallMotionRecords(world& w);

// The rest of a motion record whose code byte has been read. Null after the status text:
// "Unknown motion code in Restore!", "Error restoring frame motion!", "Error restoring path
// motion!" (raw part: cut short, maxDelay or delay outside 0..kMaxStoredDelay, an increment
// frame that is not finite) or "Error restoring body of path motion!" (its path, or a motion
// nested deeper than kMaxNestedMotions).
std::unique_ptr<motion> ReadMotion(int code, imageReader& in);

// A path record, code byte first. Null after "Unknown motion code in Restore!", "Error
// restoring pwl path!" / "Error restoring smooth path!" (raw part, a value that is not a finite
// number, or a parameter outside its curve's domain) or "Error restoring body of pwl path!" /
// "Error restoring body of smooth path!" (the curve's record, or a curve of the wrong class).
std::unique_ptr<pathObject> ReadPathRecord(imageReader& in);

}  // namespace tarn
