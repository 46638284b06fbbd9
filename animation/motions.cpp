#include "animation/motions.h"

#include <cmath>
#include <cstdint>
#include <ostream>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/shape.h"
#include "shapes/shape_node.h"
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

// Beyond this a shape's origin is not taken by a move: the points of its body, in world
// coordinates, must stay finite floats.
constexpr float kMaxOrigin = 1e30f;

bool FrameInRange(const frame& f) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(f[i])) return false;
    return std::fabs(f[12]) <= kMaxOrigin && std::fabs(f[13]) <= kMaxOrigin &&
           std::fabs(f[14]) <= kMaxOrigin;
}

// Whether m, applied to every shape a move of s carries (its subtree, or the subtrees of its
// affix group), leaves each frame in range.
bool KeepsInRange(shape& s, const frame& m) {
    bool ok = true;
    const auto check = [&](shape& t) {
        frame moved;
        Compose(m, t.frameOf, moved);
        ok = ok && FrameInRange(moved);
    };
    if (s.afxdP == nullptr)
        s.ForEachInSubtree(check);
    else
        for (shape* member : s.afxdP->members) member->ForEachInSubtree(check);
    return ok;
}

// A move that would leave the range is not made: the motion stops, and says so.
void StopOutOfRange(motion& m) {
    m.active = false;
    SetStatusMessage(kMotionOutOfRange);
}

}  // namespace

bool PathInRange(const pathObject& p) {
    if (!std::isfinite(p.curT)) return false;
    for (float v : p.curRm.m)
        if (!std::isfinite(v)) return false;
    for (float v : {p.curPt.x, p.curPt.y, p.curPt.z})
        if (!std::isfinite(v) || std::fabs(v) > kMaxOrigin) return false;
    return true;
}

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

// The reader refuses an increment frame that is not finite: such a motion is not written.
bool frameMotion::WriteIma(imageWriter& out) const {
    bool finite = true;
    for (float v : incFrame.m) finite = finite && std::isfinite(v);
    if (!finite) out.Refuse();
    WriteCounters(*this, kindCode::frameMotion, out);
    if (out.Floats(16, incFrame.m)) return true;
    SetStatusMessage("Error saving frame motion!");
    return false;
}

void frameMotion::Move(shape& s) {
    if (!KeepsInRange(s, incFrame)) {
        StopOutOfRange(*this);
        return;
    }
    s.TransformAffixed(incFrame);
}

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

// The path's own place and turn count as the shape's: a step that would leave either out of
// range is not taken, and path and shape stay where they were.
void pathMotion::Move(shape& s) {
    const frame before = s.frameOf;
    const float t = path->curT;
    const point3 pt = path->curPt;
    const matrix3 rm = path->curRm;
    path->Advance(s);
    if (FrameInRange(s.frameOf) && PathInRange(*path)) return;
    path->curT = t;
    path->curPt = pt;
    path->curRm = rm;
    s.SetFrame(before);
    StopOutOfRange(*this);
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
