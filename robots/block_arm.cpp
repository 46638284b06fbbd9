#include <cmath>

#include "robots/robot_base.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

frame LinkOffset(float t) {
    const float h = t / 2;
    const float rows[12] = {1, 0, 0, h, 0, 0, 1, h, 0, -1, 0, h};
    frame f;
    FrameFromRows(rows, f);
    return f;
}

blockArm::blockArm(float t1, float l1, float t2, float l2, float t3, float l3,
                   const float angles[4])
    : link1(std::make_unique<block>(l1, t1, t1)),
      link2(std::make_unique<block>(l2, t2, t2)),
      link3(std::make_unique<block>(l3, t3, t3)) {
    for (int i = 0; i < 4; ++i) {
        initAngle[i] = angles[i] * kRobotDegree;
        joint[i].theta = initAngle[i];
        joint[i].changed = true;
    }
    joint[0].L = 0;
    // Joint axes sit half a thickness in from the ends of a block, so L is the distance between
    // axes: l1 = 3, t1 = 1 and t2 = 0.8 give 3 - 0.5 - 0.4 = 2.1.
    joint[1].L = l1 - t1 / 2 - t2 / 2;
    joint[2].L = l2 - t2 / 2 - t3 / 2;
    joint[3].L = l3 - t3;
    off1 = LinkOffset(t1);
    InvertRigid(off1, invOff1);
    InvertRigid(LinkOffset(t2), invOff2);
    InvertRigid(LinkOffset(t3), invOff3);
    UpdateLinks();
}

blockArm::blockArm(const blockArm& source)
    : robotBase(source),
      off1(source.off1),
      invOff1(source.invOff1),
      invOff2(source.invOff2),
      invOff3(source.invOff3),
      base(source.base),
      after1(source.after1),
      after2(source.after2),
      after3(source.after3) {
    link1.reset(static_cast<block*>(source.link1->Copy().release()));
    link2.reset(static_cast<block*>(source.link2->Copy().release()));
    link3.reset(static_cast<block*>(source.link3->Copy().release()));
    for (int i = 0; i < 4; ++i) {
        initAngle[i] = source.initAngle[i];
        joint[i] = source.joint[i];
    }
    UpdateLinks();
}

std::unique_ptr<shape> blockArm::Copy() const {
    return std::unique_ptr<shape>(new blockArm(*this));
}

std::vector<shape*> blockArm::Links() const { return {link1.get(), link2.get(), link3.get()}; }

// A moved arm recomputes its whole chain at once: every cached product hangs off its frame,
// and the links must stand where the arm puts them before the world is saved or drawn, so
// that drawing never changes the world.
void blockArm::SetReproject(bool on) {
    if (on) joint[0].changed = true;
    robotBase::SetReproject(on);
    if (on) UpdateLinks();
}

bool blockArm::SetJoint(int i, float degrees) {
    if (i < 0 || i > 3) {
        Message("Invalid access of joint angle");
        return false;
    }
    joint[i].theta += degrees * kRobotDegree;
    joint[i].changed = true;
    if (i <= 1) link1->SetReproject(true);
    if (i <= 2) link2->SetReproject(true);
    link3->SetReproject(true);
    UpdateLinks();
    return true;
}

bool blockArm::SetJointAngle(int i, double degrees) {
    if (i < 0 || i > 3) {
        Message("Invalid access of joint angle");
        return false;
    }
    joint[i].theta = static_cast<float>(degrees * kRobotDegree);
    joint[i].changed = true;
    if (i <= 1) link1->SetReproject(true);
    if (i <= 2) link2->SetReproject(true);
    link3->SetReproject(true);
    UpdateLinks();
    return true;
}

// i must be 1 to 3, since joint[i - 1] supplies the shift.
frame blockArm::JointFrame(int i) const {
    const float c = std::cos(joint[i].theta), s = std::sin(joint[i].theta);
    const float rows[12] = {c, -s, 0, joint[i - 1].L, s, c, 0, 0, 0, 0, 1, 0};
    frame f;
    FrameFromRows(rows, f);
    return f;
}

void blockArm::UpdateLinks() {
    if (moved) {
        joint[0].changed = true;
        moved = false;
    }
    frame f;
    if (joint[0].changed) {
        Compose(frameOf, off1, base);
        joint[0].changed = false;
        // Each stage marks the next one, so a change of joint 2 redoes after2 and after3 but keeps
        // base and after1.
        joint[1].changed = true;
    }
    if (joint[1].changed) {
        Compose(base, JointFrame(1), after1);
        // invOff1 cancels the offset held in base: at angle 0, with joint[0].L = 0, link 1 lands
        // on frameOf itself.
        Compose(after1, invOff1, f);
        link1->SetFrame(f);
        joint[1].changed = false;
        joint[2].changed = true;
    }
    if (joint[2].changed) {
        Compose(after1, JointFrame(2), after2);
        Compose(after2, invOff2, f);
        link2->SetFrame(f);
        joint[2].changed = false;
        joint[3].changed = true;
    }
    if (joint[3].changed) {
        Compose(after2, JointFrame(3), after3);
        Compose(after3, invOff3, f);
        link3->SetFrame(f);
        joint[3].changed = false;
    }
}

void blockArm::ResetJoints() {
    for (int i = 0; i < 4; ++i) {
        joint[i].theta = initAngle[i];
        joint[i].changed = true;
    }
    UpdateLinks();
}

}  // namespace tarn
