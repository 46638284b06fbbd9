/*
 * Implements the two kinds of motion: one applies a fixed frame to its shape at each move, the
 * other owns a path and leaves the moving to it. Both share the counters active, maxDelay and
 * delay, which are listed and written ahead of the part that differs. GetPath lets callers reach
 * the path without knowing the motion's kind.
 */
#include "animation/motions.h"

#include <cstdint>
#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

void PrintCounters(const motion& m, const char* type, std::ostream& out) {
    out << "Shape motion type:  " << type << "\n";
    out << "  active  :  " << TrueText(m.active) << "\n";
    out << "  maxDelay:  " << m.maxDelay << "\n";
    out << "  delay   :  " << m.delay << "\n";
}

// Code byte, then 0 type tag (the code again), 4 active, 5 three zero bytes, 8 maxDelay,
// 12 delay.
void WriteCounters(const motion& m, kindCode code, imageWriter& out) {
    // The counters take 16 bytes after the code byte: 4 + 1 + 3 + 4 + 4. Sixteen floats bring a
    // frame motion to 80, and the path reference brings a path motion to 20.
    const auto c = static_cast<std::uint8_t>(code);
    out.U8(c);
    out.U32(c);
    out.Bool(m.active);
    out.Zeros(3);
    out.I32(m.maxDelay);
    out.I32(m.delay);
}

}  // namespace

// --- frameMotion ---

frameMotion::frameMotion(const frame& increment) : incFrame(increment) {
    active = true;
    maxDelay = kNewMotionMaxDelay;
    delay = 0;
}

std::unique_ptr<motion> frameMotion::Copy() const {
    auto copy = std::make_unique<frameMotion>(incFrame);
    // The constructor has set the counters of a new motion, so the source's are put back over
    // them.
    copy->active = active;
    copy->maxDelay = maxDelay;
    copy->delay = delay;
    return copy;
}

void frameMotion::PrintBody(std::ostream& out) const {
    PrintCounters(*this, "frame", out);
    out << "  incFrame:  \n";
    PrintFrame(incFrame, 6, out);
}

bool frameMotion::WriteIma(imageWriter& out) const {
    WriteCounters(*this, kindCode::frameMotion, out);
    if (out.Floats(16, incFrame.m)) return true;
    SetStatusMessage("Error saving frame motion!");
    return false;
}

void frameMotion::Move(shape& s) { s.TransformAffixed(incFrame); }

// --- pathMotion ---

pathMotion::pathMotion(std::unique_ptr<pathObject> p) : path(std::move(p)) {
    // The path must not be null: the methods below use it without a test.
    active = true;
    maxDelay = kNewMotionMaxDelay;
    delay = 0;
}

std::unique_ptr<motion> pathMotion::Copy() const {
    // The copied path keeps its present position and orientation, so the copy resumes from there
    // once started.
    auto copy = std::make_unique<pathMotion>(path->Copy());
    copy->active = false;
    copy->maxDelay = kCopiedPathMaxDelay;
    copy->delay = 0;
    return copy;
}

void pathMotion::PrintBody(std::ostream& out) const {
    PrintCounters(*this, "path", out);
    path->PrintBody(out);
}

bool pathMotion::WriteIma(imageWriter& out) const {
    WriteCounters(*this, kindCode::pathMotion, out);
    if (out.Link(true) && path->WriteIma(out)) return true;
    // When the path's record fails, its own status text is set first and this one follows.
    SetStatusMessage("Error saving path motion!");
    return false;
}

bool pathMotion::GetPathStart(point3& p) const {
    p = path->curPt;
    return true;
}

pathObject* GetPath(motion* m) {
    // The motion keeps ownership, so the pointer is good until the motion is replaced or
    // destroyed.
    pathMotion* pm = m != nullptr ? m->AsPathMotion() : nullptr;
    return pm != nullptr ? pm->path.get() : nullptr;
}

}  // namespace tarn
