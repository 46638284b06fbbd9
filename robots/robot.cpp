#include "robots/robot.h"

#include <cmath>

#include "robots/walk_stepper.h"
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

// A joint angle of the walk in degrees, counted exactly: whole increments of 2 amp / n (the
// half stride's increment) and what the joint held beyond whole increments when the half step
// began. The float radians of a joint lose a little of its angle; an angle within 1e-3 degrees
// of whole increments is taken as exactly those, so that the comparisons with 0 and the
// amplitudes come out as they do in degrees, whatever n. Turning sets the joint's radians from
// the exact angle, so that no error builds up over a long walk.
class walkAngle {
public:
    walkAngle(blockArm& arm, int joint, float amp, int n)
        : arm_(arm), joint_(joint), amp_(amp), n_(n), step_(2.0 * amp / n) {
        const double degrees = double(arm.joint[joint].theta) / double(kRobotDegree);
        const double whole = std::round(degrees / step_);
        if (std::fabs(degrees - whole * step_) < 1e-3 && std::fabs(whole) < 1e9) {
            count_ = static_cast<long long>(whole);
        } else {
            rest_ = degrees;
        }
    }
    void Add(int increments) { count_ += increments; }
    // One increment of the joint by sign, the joint set to the exact angle.
    void Turn(int sign) {
        count_ += sign;
        arm_.SetJointAngle(joint_, count_ * step_ + rest_);
    }
    // The sign of the angle less m times the amplitude (m is -1, 0 or 1): in whole numbers
    // when the angle is whole increments, amp being n / 2 of them.
    int Compare(int m) const {
        if (rest_ == 0) return Sign(2 * count_ - static_cast<long long>(m) * n_);
        return Sign(count_ * step_ + rest_ - m * double(amp_));
    }

private:
    template <class T>
    static int Sign(T v) {
        return (v > 0) - (v < 0);
    }
    blockArm& arm_;
    int joint_;
    float amp_;
    int n_;
    double step_;
    long long count_ = 0;
    double rest_ = 0;
};

// The turn about the vertical whose x axis points along the horizontal part of direction:
// rows (c, -s, 0), (s, c, 0), (0, 0, 1). False (and the identity) when direction is vertical.
bool Heading(const vector3& direction, frame& turn) {
    turn = frame{};
    const double h = std::hypot(double(direction.x), double(direction.y));
    if (h < 1e-6) return false;
    const float c = static_cast<float>(direction.x / h), s = static_cast<float>(direction.y / h);
    const float rows[12] = {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0};
    FrameFromRows(rows, turn);
    return true;
}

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
    SetOrigin(bodyFrame, {0.05f * b, 0, 0.6f * b});
    UpdateLinks();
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
      path(source.path ? source.path->Copy() : nullptr) {
    UpdateLinks();
}

std::unique_ptr<shape> robot::Copy() const { return std::unique_ptr<shape>(new robot(*this)); }

std::vector<shape*> robot::Links() const {
    return {head.get(), torso.get(), arm1.get(), arm2.get(), leg1.get(), leg2.get()};
}

// A moved robot places its limbs at once, so that the world holds no out-of-date link to be
// brought up to date while it is drawn.
void robot::SetReproject(bool on) {
    robotBase::SetReproject(on);
    if (on) UpdateLinks();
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
    walkStepper walk(*this, n);
    while (!walk.Done()) walk.Step();
}

void robot::HalfStep(int side) {
    blockArm& S = side == 1 ? *leg2 : *leg1;
    blockArm& O = side == 1 ? *leg1 : *leg2;
    blockArm& A = side == 1 ? *arm1 : *arm2;
    blockArm& B = side == 1 ? *arm2 : *arm1;
    const int n = nSteps;
    // The walk's own counters: the swing hip's next angle, the knee and the elbow.
    walkAngle hip(S, 1, legAmp, n), knee(S, 2, legAmp, n), elbow(A, 2, armAmp, n);
    hip.Add(1);
    // The joints the increments turn, each set from its exact angle.
    walkAngle sHip(S, 1, legAmp, n), oHip(O, 1, legAmp, n);
    walkAngle sKnee(S, 2, legAmp, n), oKnee(O, 2, legAmp, n);
    walkAngle aShoulder(A, 1, armAmp, n), bShoulder(B, 1, armAmp, n);
    walkAngle aElbow(A, 2, armAmp, n), bElbow(B, 2, armAmp, n);
    const float stride = S.Reach() * legAmp / 45 / static_cast<float>(nSteps);
    auto swing = [&] {
        sHip.Turn(1);
        oHip.Turn(-1);
        aShoulder.Turn(1);
        bShoulder.Turn(-1);
    };
    auto increment = [&] {
        hip.Add(1);
        MoveForward(stride);
        RefreshViewsOf(*this);
    };
    while (hip.Compare(0) < 0) {
        swing();
        knee.Add(-1);
        if (knee.Compare(0) >= 0) {
            sKnee.Turn(-1);
            oKnee.Turn(-1);
        }
        elbow.Add(1);
        if (elbow.Compare(1) <= 0) {
            aElbow.Turn(1);
            bElbow.Turn(1);
        }
        increment();
    }
    while (hip.Compare(1) <= 0) {
        swing();
        knee.Add(1);
        if (knee.Compare(1) <= 0) {
            sKnee.Turn(1);
            oKnee.Turn(1);
        }
        elbow.Add(-1);
        if (elbow.Compare(-1) >= 0) {
            aElbow.Turn(-1);
            bElbow.Turn(-1);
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
    const float oldT = path->curT;
    const matrix3 oldRm = path->curRm;
    path->NextPosition(distance);
    // A path whose next position or orientation would leave the float range stays where it
    // was, and so does the robot: a world holding such a path could not be saved.
    bool inRange = std::isfinite(path->curT) && std::isfinite(path->curPt.x) &&
                   std::isfinite(path->curPt.y) && std::isfinite(path->curPt.z);
    for (float e : path->curRm.m) inRange = inRange && std::isfinite(e);
    if (!inRange) {
        path->curT = oldT;
        path->curPt = old;
        path->curRm = oldRm;
        return;
    }
    const vector3 v = Subtract(path->curPt, old);
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length < 1e-6f) return;
    // The robot stays upright on a climbing path: it turns to the heading of the step's
    // horizontal part (none for a step straight up or down) and is carried along the step.
    frame heading;
    if (Heading(v, heading)) {
        frame current = frameOf, turn;
        SetOrigin(current, {0, 0, 0});
        InvertRigid(current, current);
        Compose(heading, current, turn);
        const point3 o = Origin(frameOf);
        const point3 turned = ApplyToPoint(turn, o);
        SetOrigin(turn, {o.x - turned.x, o.y - turned.y, o.z - turned.z});
        TransformAffixed(turn);
    }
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
        path->GetDomain(lb, ub);
        path->SetT(lb);
        // Upright at the path's start, facing along its horizontal direction there.
        frame start;
        Heading({path->curRm[0], path->curRm[3], path->curRm[6]}, start);
        SetOrigin(start, path->curPt);
        Compose(start, inverse, m);
    } else {
        m = inverse;
    }
    TransformAffixed(m);
    if (InWorld()) {
        SetReproject(true);
        RefreshViewsOf(*this);
    }
}

}  // namespace tarn
