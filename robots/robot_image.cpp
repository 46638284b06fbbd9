// World image records of block arms (code 150) and robots (code 151).
//
//   blockArm  812 raw bytes: 0 render shape, 188 three link references, 200 moved, 201
//             reserved (3), 204 initAngle[4], 220 off1, 284 invOff1, 348 invOff2, 412 invOff3,
//             476 joint[4] (20 bytes each: L, 0, 0, theta, changed, reserved (3)), 556 base,
//             620 after1, 684 after2, 748 after3; then the render-shape data and the three
//             links' block records
//   robot     292 raw bytes: 0 render shape, 188 six link references, 212 bodyFrame, 276
//             armAmp, 280 legAmp, 284 nSteps, 288 path reference; then the render-shape data,
//             the records of head, torso, arm1, arm2, leg1, leg2 and, when the reference is
//             non-zero, the path record
//
// Frames are 64 bytes here, with no word after them. The links are read as whole shape records
// of the kind their place needs; a record of another kind fails the robot. Values that would
// keep a robot from ever finishing a step (step counts, amplitudes, joint angles out of bounds)
// fail it too.
#include <cmath>
#include <string>

#include "animation/motion_image.h"
#include "robots/robot.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/record_kinds.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

constexpr float kNoAngles[4] = {0, 0, 0, 0};

bool WriteFrame(imageWriter& out, const frame& f) { return out.Floats(16, f.m); }
bool ReadFrame(imageReader& in, frame& f) { return in.Floats(16, f.m); }

bool AngleInBounds(float a) { return std::isfinite(a) && std::fabs(a) <= kMaxJointAngle; }

// A frame with a value that is not a finite number would spread it to every link it places.
bool FrameFinite(const frame& f) {
    for (float v : f.m)
        if (!std::isfinite(v)) return false;
    return true;
}

// Reads a whole record that must be of the given class.
template <class kind>
std::unique_ptr<kind> ReadPart(imageReader& in) {
    std::unique_ptr<shape> s = ReadCodedShapeRecord(in);
    auto* typed = dynamic_cast<kind*>(s.get());
    if (typed == nullptr) return nullptr;
    s.release();
    return std::unique_ptr<kind>(typed);
}

// Restores a block arm's or a robot's record whose code byte has been read: the raw image
// ("Error restoring " + kind + "!"), the render-shape data ("Error restoring body in " + kind +
// "!"), then the parts, whose failure is told by partsFailed alone.
template <class kind>
std::unique_ptr<shape> RestoreComposite(std::unique_ptr<kind> fresh, imageReader& in,
                                        const std::string& kindName, const char* partsFailed) {
    if (!fresh->ReadRawImage(in)) {
        Message("Error restoring " + kindName + "!");
        return nullptr;
    }
    if (!fresh->renderShape::ImaBodyRestored(in)) {
        Message("Error restoring body in " + kindName + "!");
        return nullptr;
    }
    if (!fresh->RestoreParts(in)) {
        Message(partsFailed);
        return nullptr;
    }
    return fresh;
}

}  // namespace

// --- block arms ---

// What the reader refuses is not written: angles out of bounds, lengths and frames that are
// not finite.
bool blockArm::WriteIma(imageWriter& out) const {
    bool readable = true;
    for (int i = 0; i < 4; ++i)
        readable = readable && AngleInBounds(initAngle[i]) && AngleInBounds(joint[i].theta) &&
                   std::isfinite(joint[i].L);
    for (const frame* f : {&off1, &invOff1, &invOff2, &invOff3, &base, &after1, &after2, &after3})
        readable = readable && FrameFinite(*f);
    if (!readable) out.Refuse();
    const auto code = static_cast<std::uint8_t>(kindCode::blockArm);
    out.U8(code);
    WriteRenderShapeImage(out, code);
    for (int i = 0; i < 3; ++i) out.Link(true);
    out.Bool(moved);
    out.Zeros(3);
    out.Floats(4, initAngle);
    for (const frame* f : {&off1, &invOff1, &invOff2, &invOff3}) WriteFrame(out, *f);
    for (const armJoint& j : joint) {
        out.F32(j.L);
        out.F32(0);
        out.F32(0);
        out.F32(j.theta);
        out.Bool(j.changed);
        out.Zeros(3);
    }
    for (const frame* f : {&base, &after1, &after2, &after3}) WriteFrame(out, *f);
    if (!out.Ok() || !Save(out) || !link1->WriteIma(out) || !link2->WriteIma(out) ||
        !link3->WriteIma(out)) {
        Message("Error saving blockArm!");
        return false;
    }
    return true;
}

bool blockArm::ReadRawImage(imageReader& in) {
    bool links = false, storedMoved = false;
    if (!ReadRenderShapeImage(in)) return false;
    for (int i = 0; i < 3; ++i) in.Link(links);
    in.Bool(storedMoved);
    in.Skip(3);
    float angles[4] = {0, 0, 0, 0};
    in.Floats(4, angles);
    frame offsets[4];
    for (frame& f : offsets) ReadFrame(in, f);
    armJoint joints[4];
    for (armJoint& j : joints) {
        float unused = 0;
        in.F32(j.L);
        in.F32(unused);
        in.F32(unused);
        in.F32(j.theta);
        in.Bool(j.changed);
        in.Skip(3);
    }
    frame chain[4];
    for (frame& f : chain) ReadFrame(in, f);
    if (!in.Ok()) return false;
    for (int i = 0; i < 4; ++i)
        if (!AngleInBounds(angles[i]) || !AngleInBounds(joints[i].theta) ||
            !std::isfinite(joints[i].L) || !FrameFinite(offsets[i]) || !FrameFinite(chain[i]))
            return false;
    moved = storedMoved;
    for (int i = 0; i < 4; ++i) {
        initAngle[i] = angles[i];
        joint[i] = joints[i];
    }
    off1 = offsets[0];
    invOff1 = offsets[1];
    invOff2 = offsets[2];
    invOff3 = offsets[3];
    base = chain[0];
    after1 = chain[1];
    after2 = chain[2];
    after3 = chain[3];
    return true;
}

bool blockArm::ImaBodyRestored(imageReader& in) {
    return renderShape::ImaBodyRestored(in) && RestoreParts(in);
}

bool blockArm::RestoreParts(imageReader& in) {
    std::unique_ptr<block> l1 = ReadPart<block>(in);
    std::unique_ptr<block> l2 = l1 ? ReadPart<block>(in) : nullptr;
    std::unique_ptr<block> l3 = l2 ? ReadPart<block>(in) : nullptr;
    if (!l3) return false;
    link1 = std::move(l1);
    link2 = std::move(l2);
    link3 = std::move(l3);
    // An arm stored as moved places its links now, not when it is first drawn.
    UpdateLinks();
    return true;
}

std::unique_ptr<shape> ReadBlockArmRecord(imageReader& in) {
    auto arm = std::make_unique<blockArm>(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, kNoAngles);
    return RestoreComposite(std::move(arm), in, "blockArm", "Error restoring links in blockArm!");
}

// --- robots ---

// What the reader refuses is not written: amplitudes and step counts out of bounds, a body
// frame that is not finite.
bool robot::WriteIma(imageWriter& out) const {
    const auto amplitudeOk = [](float a) { return a > 0 && a <= kMaxRobotAmplitude; };
    if (!amplitudeOk(armAmp) || !amplitudeOk(legAmp) || nSteps < 1 || nSteps > kMaxRobotSteps ||
        !FrameFinite(bodyFrame))
        out.Refuse();
    const auto code = static_cast<std::uint8_t>(kindCode::robot);
    out.U8(code);
    WriteRenderShapeImage(out, code);
    for (int i = 0; i < 6; ++i) out.Link(true);
    WriteFrame(out, bodyFrame);
    out.F32(armAmp);
    out.F32(legAmp);
    out.I32(nSteps);
    out.Link(path != nullptr);
    bool ok = out.Ok() && Save(out);
    for (shape* link : Links()) ok = ok && link->WriteIma(out);
    if (ok && path) ok = path->WriteIma(out);
    if (!ok) {
        Message("Error saving robot!");
        return false;
    }
    return true;
}

bool robot::ReadRawImage(imageReader& in) {
    bool links = false, pathFollows = false;
    frame body;
    float arms = 0, legs = 0;
    std::int32_t steps = 0;
    if (!ReadRenderShapeImage(in)) return false;
    for (int i = 0; i < 6; ++i) in.Link(links);
    ReadFrame(in, body);
    in.F32(arms);
    in.F32(legs);
    in.I32(steps);
    in.Link(pathFollows);
    if (!in.Ok()) return false;
    const auto amplitudeOk = [](float a) { return a > 0 && a <= kMaxRobotAmplitude; };
    if (!amplitudeOk(arms) || !amplitudeOk(legs) || steps < 1 || steps > kMaxRobotSteps ||
        !FrameFinite(body))
        return false;
    bodyFrame = body;
    armAmp = arms;
    legAmp = legs;
    nSteps = steps;
    storedPath = pathFollows;
    return true;
}

bool robot::ImaBodyRestored(imageReader& in) {
    return renderShape::ImaBodyRestored(in) && RestoreParts(in);
}

bool robot::RestoreParts(imageReader& in) {
    auto h = ReadPart<block>(in);
    auto t = h ? ReadPart<block>(in) : nullptr;
    auto a1 = t ? ReadPart<blockArm>(in) : nullptr;
    auto a2 = a1 ? ReadPart<blockArm>(in) : nullptr;
    auto l1 = a2 ? ReadPart<blockArm>(in) : nullptr;
    auto l2 = l1 ? ReadPart<blockArm>(in) : nullptr;
    std::unique_ptr<pathObject> p;
    if (l2 && storedPath) p = ReadPathRecord(in);
    if (!l2 || (storedPath && !p)) return false;
    head = std::move(h);
    torso = std::move(t);
    arm1 = std::move(a1);
    arm2 = std::move(a2);
    leg1 = std::move(l1);
    leg2 = std::move(l2);
    path = std::move(p);
    UpdateLinks();
    return true;
}

std::unique_ptr<shape> ReadRobotRecord(imageReader& in) {
    return RestoreComposite(std::make_unique<robot>(1.0f), in, "robot",
                            "Error restoring parts of robot!");
}

}  // namespace tarn
