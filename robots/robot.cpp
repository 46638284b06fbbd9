/*
 * Builds a robot from two blocks and four limbs and makes it walk. Walk alternates HalfStep
 * between the sides; each increment of a half step turns the joints of all four limbs, moves the
 * whole robot through MoveForward and refreshes the views. The joint angles are the only memory of
 * the gait, so a half step picks up from wherever the last one left the legs. Without a path,
 * bodyFrame gives the direction; with one, the path's current point does.
 */
#include "robots/robot.h"

#include <cmath>

#include "shapes/curves/pcurve.h"
#include "shapes/view_hooks.h"

namespace tarn {

namespace {

constexpr float kNoAngles[4] = {0, 0, 0, 0};
// A limb hangs with its joint axes along y, and a positive angle swings it towards -x. The -90
// therefore points a leg's third block forward, along +x.
constexpr float kLegAngles[4] = {0, 0, 0, -90};

// A limb of a robot of size b hanging down from (0, y, z): x axis down, joints about x.
std::unique_ptr<blockArm> Limb(float b, float l3, const float angles[4], float y, float z) {
    auto limb = std::make_unique<blockArm>(0.1f * b, 0.3f * b, 0.08f * b, 0.3f * b, 0.1f * b,
                                           l3 * b, angles);
    const float rows[12] = {0, 0, 1, 0, 0, 1, 0, y, -1, 0, 0, z};
    frame f;
    FrameFromRows(rows, f);
    limb->SetFrame(f);
    // Link frames are derived from the limb's frame in UpdateLinks, so it has to follow SetFrame.
    limb->UpdateLinks();
    return limb;
}

template <class kind>
std::unique_ptr<kind> CopyOf(const kind& source) {
    // The cast relies on Copy returning the same type as its source; release hands the ownership
    // over to the new pointer.
    return std::unique_ptr<kind>(static_cast<kind*>(source.Copy().release()));
}

float Degrees(float radians) { return radians / kRobotDegree; }

}  // namespace

robot::robot(float b)
    : head(std::make_unique<block>(0.1f * b, 0.2f * b, 0.2f * b)),
      torso(std::make_unique<block>(0.1f * b, 0.3f * b, 0.4f * b)),
      arm1(Limb(b, 0.1f, kNoAngles, 0.15f * b, 0.8f * b)),
      arm2(Limb(b, 0.1f, kNoAngles, -0.25f * b, 0.8f * b)),
      leg1(Limb(b, 0.2f, kLegAngles, 0.05f * b, 0.5f * b)),
      leg2(Limb(b, 0.2f, kLegAngles, -0.15f * b, 0.5f * b)) {
    head->Translate({0, -0.1f * b, 0.8f * b});
    torso->Translate({0, -0.15f * b, 0.4f * b});
    // The x axis of bodyFrame is the walking direction when there is no path, so Transform and
    // Translate must carry it along with the links.
    SetOrigin(bodyFrame, {0.05f * b, 0, 0.6f * b});
}

robot::robot(const robot& source)
    : robotBase(source),
      head(CopyOf(*source.head)),
      torso(CopyOf(*source.torso)),
      arm1(CopyOf(*source.arm1)),
      arm2(CopyOf(*source.arm2)),
      leg1(CopyOf(*source.leg1)),
      leg2(CopyOf(*source.leg2)),
      bodyFrame(source.bodyFrame),
      armAmp(source.armAmp),
      legAmp(source.legAmp),
      nSteps(source.nSteps),
      path(source.path ? source.path->Copy() : nullptr) {}

std::unique_ptr<shape> robot::Copy() const { return std::unique_ptr<shape>(new robot(*this)); }

std::vector<shape*> robot::Links() const {
    return {head.get(), torso.get(), arm1.get(), arm2.get(), leg1.get(), leg2.get()};
}

void robot::UpdateLinks() {
    moved = false;
    // Head and torso have no joints and are moved directly by Transform and Translate, so just the
    // limbs need recomputing.
    for (blockArm* limb : {arm1.get(), arm2.get(), leg1.get(), leg2.get()}) limb->UpdateLinks();
}

void robot::Draw(renderContext& context) {
    robotBase::Draw(context);
    if (path && path->Curve().visible) path->Curve().Draw(context);
}

// --- placement ---

void robot::Transform(const frame& m) {
    for (shape* link : Links()) link->Transform(m);
    // Repeated float products let the axes drift from unit length and right angles, so they are
    // restored before the next product.
    if (renormalizeCount > 10) Renormalize(bodyFrame);
    Compose(m, bodyFrame, bodyFrame);
    shape::Transform(m);
}

void robot::Translate(const vector3& v) {
    for (shape* link : Links()) link->Translate(v);
    TranslateWorld(bodyFrame, v);
    shape::Translate(v);
}

// --- walking ---

void robot::Walk(int n) {
    // n = 3 gives sides 1, -1, 1; zero or a negative n does nothing. Each call begins with side 1.
    for (int i = 0; i < n; i += 2) {
        HalfStep(1);
        if (i + 1 < n) HalfStep(-1);
    }
}

void robot::HalfStep(int side) {
    // S swings from front to back while O swings the other way. A, the arm on the opposite side of
    // the body from S, swings with S, and B with O.
    blockArm& S = side == 1 ? *leg2 : *leg1;
    blockArm& O = side == 1 ? *leg1 : *leg2;
    blockArm& A = side == 1 ? *arm1 : *arm2;
    blockArm& B = side == 1 ? *arm2 : *arm1;
    // dLeg must be above 0: hip grows by it alone, and a loop once entered would not end
    // otherwise. legAmp = 30 and nSteps = 5 give 12 degrees.
    const float dLeg = 2 * legAmp / static_cast<float>(nSteps);
    const float dArm = 2 * armAmp / static_cast<float>(nSteps);
    // hip is the angle the coming increment will reach, so the loops test before turning. With
    // 12-degree increments and legAmp 30, a hip at 0 goes to 12 and 24 and stops, as 36 is too
    // far; the next half step takes the other leg from -24 to 24.
    float hip = Degrees(S.joint[1].theta) + dLeg;
    float knee = Degrees(S.joint[2].theta);
    float elbow = Degrees(A.joint[2].theta);
    // A leg with Reach 5.2, legAmp 30 and nSteps 5 moves the robot 5.2 * 30 / 45 / 5, about 0.69,
    // per increment.
    const float stride = S.Reach() * legAmp / 45 / static_cast<float>(nSteps);
    auto increment = [&] {
        hip += dLeg;
        MoveForward(stride);
        if (InWorld()) RefreshViews();
    };
    while (hip < 0) {
        S.SetJoint(1, dLeg);
        O.SetJoint(1, -dLeg);
        // Until the hip passes 0 the knees unbend, and after that they bend again. Both legs get
        // the same knee turn, and an increment that would leave 0 to legAmp is skipped.
        knee -= dLeg;
        if (knee >= 0) {
            S.SetJoint(2, -dLeg);
            O.SetJoint(2, -dLeg);
        }
        A.SetJoint(1, dArm);
        B.SetJoint(1, -dArm);
        elbow += dArm;
        if (elbow <= armAmp) {
            A.SetJoint(2, dArm);
            B.SetJoint(2, dArm);
        }
        increment();
    }
    while (hip <= legAmp) {
        S.SetJoint(1, dLeg);
        O.SetJoint(1, -dLeg);
        knee += dLeg;
        if (knee <= legAmp) {
            S.SetJoint(2, dLeg);
            O.SetJoint(2, dLeg);
        }
        A.SetJoint(1, dArm);
        B.SetJoint(1, -dArm);
        elbow -= dArm;
        if (elbow >= -armAmp) {
            A.SetJoint(2, -dArm);
            B.SetJoint(2, -dArm);
        }
        increment();
    }
}

void robot::MoveForward(float distance) {
    if (!path) {
        TranslateAffixed(Scale(distance, XAxis(bodyFrame)));
        return;
    }
    const point3 old = path->curPt;
    path->NextPosition(distance);
    const vector3 v = Subtract(path->curPt, old);
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Too short a step has no usable direction, and dividing by its length could divide by zero.
    if (length < 1e-6f) return;
    const float c = v.x / length, s = v.y / length;
    // The turn about the vertical through the origin that replaces the orientation by one
    // whose x axis points along the step.
    const float rows[12] = {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0};
    frame heading, current = frameOf, turn;
    FrameFromRows(rows, heading);
    SetOrigin(current, {0, 0, 0});
    InvertRigid(current, current);
    // Undoing the current orientation first makes the result independent of where the robot faced
    // before.
    Compose(heading, current, turn);
    const point3 o = Origin(frameOf);
    const point3 turned = ApplyToPoint(turn, o);
    // The shift keeps the robot's origin fixed during the turn: a quarter turn takes (2, 0, 0) to
    // (0, 2, 0), and adding (2, -2, 0) brings it back. The step v must come after, since this
    // shift is worked out for the old position.
    SetOrigin(turn, {o.x - turned.x, o.y - turned.y, o.z - turned.z});
    TransformAffixed(turn);
    TranslateAffixed(v);
}

void robot::SetPath(std::unique_ptr<pathObject> p) {
    path = std::move(p);
    if (!path) return;
    // Both settings serve to make equal distances passed to NextPosition give equal steps along
    // the curve.
    if (pwlCurve* curve = path->Curve().AsPwlCurve()) curve->arcLenParam = true;
    if (pcurve* curve = path->Curve().AsPcurve()) curve->spcng = kUnifrm;
    float lb = 0, ub = 0;
    path->GetDomain(lb, ub);
    path->SetT(lb);
}

void robot::ResetRobot() {
    for (blockArm* limb : {arm1.get(), arm2.get(), leg1.get(), leg2.get()}) limb->ResetJoints();
    frame inverse, m;
    InvertRigid(frameOf, inverse);
    if (path) {
        float lb = 0, ub = 0;
        // SetT comes before curRm and curPt are read, so that they describe the start of the path.
        path->GetDomain(lb, ub);
        path->SetT(lb);
        frame start;
        FrameFromMatrix3(path->curRm, path->curPt, start);
        // start * inverse * frameOf is start, so applying m puts the robot there from any pose;
        // without a path, inverse alone leads to the identity.
        Compose(start, inverse, m);
    } else {
        m = inverse;
    }
    TransformAffixed(m);
    if (InWorld()) {
        SetReproject(true);
        RefreshViews();
    }
}

}  // namespace tarn
