// Block arms and walking robots: link frames from joint angles, the robot's build, its limbs
// and place after walking straight, and a walk around a closed path.
#include "robots/robot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

#include "animation/paths.h"
#include "shapes/curves/rbspline.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr float kTol = 1e-4f;
constexpr double kDeg = 0.017453;

void ExpectNear(const vector3& got, const vector3& want, float tol = kTol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

vector3 Along(double c, const vector3& a, double s, const vector3& b) {
    return {float(c * a.x + s * b.x), float(c * a.y + s * b.y), float(c * a.z + s * b.z)};
}

// The arm lies in the plane of its base frame's x and y axes (the arm frame's x and -z): link
// k's axis is at the summed angle phi_k in that plane, starts at joint k and every link's y axis
// is the joint axis. The centre line of link k, at half its length, lies (l_k / 2 - t_k / 2)
// along the axis from the joint, the joints L apart.
struct armCase {
    float angles[4];
    float placement[12];  // rows of the arm's frame
};

TEST(BlockArm, LinkFramesFollowTheJointAngles) {
    const float t[3] = {0.5f, 0.4f, 0.3f}, l[3] = {3, 2, 1};
    const armCase cases[] = {
        {{0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
        {{0, 90, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}},
        {{15, 30, -45, 60}, {1, 0, 0, 2, 0, 1, 0, -1, 0, 0, 1, 0.5f}},
        {{0, -20, 110, -90}, {0, 0, 1, 0, 0, 1, 0, 0.9f, -1, 0, 0, 3}},  // hanging down
    };
    for (const armCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.angles[1] << " " << c.angles[2] << " " << c.angles[3]);
        blockArm arm(t[0], l[0], t[1], l[1], t[2], l[2], c.angles);
        frame place;
        FrameFromRows(c.placement, place);
        arm.SetFrame(place);
        arm.UpdateLinks();
        const vector3 ax = XAxis(place), ay = YAxis(place), az = ZAxis(place);
        const vector3 bx = ax, by = Negate(az), joint = ay;
        // Joint 1 at the arm frame's (h1, h1, h1).
        const float h1 = t[0] / 2;
        point3 at = ApplyToPoint(place, {h1, h1, h1});
        const double L[3] = {l[0] - t[0] / 2 - t[1] / 2, l[1] - t[1] / 2 - t[2] / 2, 0};
        double phi = 0;
        const block* links[3] = {arm.link1.get(), arm.link2.get(), arm.link3.get()};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k + 1);
            phi += c.angles[k + 1] * kDeg;
            const vector3 axis = Along(std::cos(phi), bx, std::sin(phi), by);
            ExpectNear(XAxis(links[k]->frameOf), axis);
            ExpectNear(YAxis(links[k]->frameOf), joint);
            ExpectNear(ZAxis(links[k]->frameOf), Cross(axis, joint));
            const float h = t[k] / 2;
            ExpectNear(ApplyToPoint(links[k]->frameOf, {l[k] / 2, h, h}),
                       Add(at, Scale(l[k] / 2 - h, axis)));
            at = Add(at, Scale(float(L[k]), axis));
        }
    }
}

TEST(BlockArm, AJointMovesOnlyTheLinksAfterIt) {
    const float angles[4] = {0, 10, 20, 30};
    blockArm arm(0.5f, 3, 0.4f, 2, 0.3f, 1, angles);
    const frame before1 = arm.link1->frameOf, before2 = arm.link2->frameOf;
    const frame before3 = arm.link3->frameOf;
    auto same = [](const frame& a, const frame& b) {
        for (int i = 0; i < 16; ++i)
            if (std::fabs(a[i] - b[i]) > 1e-6f) return false;
        return true;
    };
    ASSERT_TRUE(arm.SetJoint(3, 25));
    arm.UpdateLinks();
    EXPECT_TRUE(same(arm.link1->frameOf, before1));
    EXPECT_TRUE(same(arm.link2->frameOf, before2));
    EXPECT_FALSE(same(arm.link3->frameOf, before3));
    ASSERT_TRUE(arm.SetJoint(1, -25));
    arm.UpdateLinks();
    EXPECT_FALSE(same(arm.link1->frameOf, before1));
    EXPECT_FALSE(same(arm.link2->frameOf, before2));
    // Reach: L0 + L1 + L2 + L3 = 0 + 2.55 + 1.65 + 0.7.
    EXPECT_NEAR(arm.Reach(), 4.9f, 1e-5f);
}

TEST(BlockArm, ABadJointIndexIsRefusedWithAnAlert) {
    scriptedDialogue dialogue;
    const float angles[4] = {0, 0, 0, 0};
    blockArm arm(0.5f, 3, 0.4f, 2, 0.3f, 1, angles);
    for (int bad : {4, -1}) EXPECT_FALSE(arm.SetJoint(bad, 10));
    EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{"Invalid access of joint angle",
                                                             "Invalid access of joint angle"}));
    for (const armJoint& j : arm.joint) EXPECT_EQ(j.theta, 0.0f);
}

TEST(BlockArm, MovingTheArmCarriesEveryLink) {
    const float angles[4] = {0, 30, -60, 45};
    blockArm arm(0.5f, 3, 0.4f, 2, 0.3f, 1, angles);
    const point3 tip = ApplyToPoint(arm.link3->frameOf, {1, 0, 0});
    frame turn;
    FrameFromRpy(0.3f, -0.2f, 1.1f, 4, 5, -6, turn);
    arm.Transform(turn);
    arm.Translate({1, 2, 3});
    arm.UpdateLinks();
    ExpectNear(ApplyToPoint(arm.link3->frameOf, {1, 0, 0}),
               Add(ApplyToPoint(turn, tip), {1, 2, 3}));
}

TEST(Robot, ANewRobotStandsOnItsFeet) {
    robot r(6);
    // Head block from height 4.8 to 6.0.
    EXPECT_NEAR(Origin(r.head->frameOf).z, 4.8f, kTol);
    EXPECT_NEAR(r.head->c, 1.2f, kTol);
    for (blockArm* leg : {r.leg1.get(), r.leg2.get()}) {
        // Hips at height 3: the thigh's top face is there.
        EXPECT_NEAR(Origin(leg->frameOf).z, 3.0f, kTol);
        EXPECT_NEAR(ApplyToPoint(leg->link1->frameOf, {0, 0, 0}).z, 3.0f, kTol);
        // Hanging down, the joints (every link's y axis) about the robot's y axis, so that the
        // legs swing along the walking direction x; the foot, turned -90 degrees at the last
        // joint, points forward.
        ExpectNear(XAxis(leg->link1->frameOf), {0, 0, -1});
        ExpectNear(YAxis(leg->link1->frameOf), {0, 1, 0});
        ExpectNear(XAxis(leg->link3->frameOf), {1, 0, 0});
    }
    for (blockArm* arm : {r.arm1.get(), r.arm2.get()})
        ExpectNear(XAxis(arm->link3->frameOf), {0, 0, -1});
    EXPECT_EQ(r.nSteps, 5);
    std::ostringstream listing;
    r.Print(listing);
    EXPECT_EQ(listing.str(), "");
}

// Joint angles in degrees of arm1, arm2, leg1, leg2 (hip or shoulder, then knee or elbow) after
// walking n half strides from the start, worked by hand: 12-degree increments, two in the first
// half stride and four in each further one, each 3.12 * 30 / 45 / 5 = 0.416 forward.
struct walkCase {
    int halfStrides;
    float arm1[2], arm2[2], leg1[2], leg2[2];
    float forward;
};

TEST(Robot, WalkingSwingsTheLimbsAndMovesForward) {
    const walkCase cases[] = {
        {1, {24, -24}, {-24, -24}, {-24, 24}, {24, 24}, 0.832f},
        {2, {-24, -24}, {24, -24}, {24, 24}, {-24, 24}, 2.496f},
    };
    for (const walkCase& c : cases) {
        SCOPED_TRACE(c.halfStrides);
        robot r(6);
        r.Walk(c.halfStrides);
        const struct {
            blockArm* limb;
            const float* want;
        } limbs[] = {{r.arm1.get(), c.arm1},
                     {r.arm2.get(), c.arm2},
                     {r.leg1.get(), c.leg1},
                     {r.leg2.get(), c.leg2}};
        for (const auto& l : limbs) {
            EXPECT_NEAR(l.limb->joint[1].theta / kDeg, l.want[0], 1e-3);
            EXPECT_NEAR(l.limb->joint[2].theta / kDeg, l.want[1], 1e-3);
        }
        ExpectNear(Origin(r.frameOf), {c.forward, 0, 0}, 1e-4f);
        ExpectNear(Origin(r.bodyFrame), {0.3f + c.forward, 0, 3.6f}, 1e-4f);
        ExpectNear(Origin(r.head->frameOf), {c.forward, -0.6f, 4.8f}, 1e-4f);
    }
}

// The walk's rule worked in whole numbers: every angle in units of 1/n degree, so that an
// increment of 2 amp / n degrees is 60 units and the amplitudes 30 n. Joints are numbered hip 0
// and knee 1 of leg1 and leg2, shoulder 0 and elbow 1 of arm1 and arm2.
struct walkReference {
    int leg[2][2] = {{0, 0}, {0, 0}};  // leg1, leg2
    int arm[2][2] = {{0, 0}, {0, 0}};  // arm1, arm2
    int increments = 0;

    void HalfStep(int n, int side) {
        const int s = side == 1 ? 1 : 0, o = 1 - s;  // the swing leg: leg2 for side 1
        const int a = side == 1 ? 0 : 1, b = 1 - a;  // arm1 swings forward with leg2
        const int d = 60, amp = 30 * n;
        int hip = leg[s][0] + d, knee = leg[s][1], elbow = arm[a][1];
        for (int phase = 0; phase < 2; ++phase) {
            const int dir = phase == 0 ? -1 : 1;  // knees bend back, then forward
            while (phase == 0 ? hip < 0 : hip <= amp) {
                leg[s][0] += d;
                leg[o][0] -= d;
                knee += dir * d;
                if (phase == 0 ? knee >= 0 : knee <= amp) {
                    leg[s][1] += dir * d;
                    leg[o][1] += dir * d;
                }
                arm[a][0] += d;
                arm[b][0] -= d;
                elbow -= dir * d;
                if (phase == 0 ? elbow <= amp : elbow >= -amp) {
                    arm[a][1] -= dir * d;
                    arm[b][1] -= dir * d;
                }
                hip += d;
                ++increments;
            }
        }
    }
};

// Every speed walks by the rule: after each of five half strides the hips, knees, shoulders and
// elbows stand at whole multiples of the increment and the robot has moved one stride per
// increment. The legs of a robot of size 4 reach 0.84 + 0.84 + 0.4 = 2.08.
TEST(Robot, EveryNumberOfStepsWalksByTheRule) {
    for (int n = 1; n <= 32; ++n) {
        SCOPED_TRACE(::testing::Message() << "nSteps " << n);
        robot r(4);
        r.nSteps = n;
        walkReference ref;
        const double stride = 2.08 * 30 / 45 / n;
        for (int halfStride = 0; halfStride < 5; ++halfStride) {
            SCOPED_TRACE(halfStride);
            const int side = halfStride % 2 == 0 ? 1 : -1;
            r.HalfStep(side);
            ref.HalfStep(n, side);
            const blockArm* legs[2] = {r.leg1.get(), r.leg2.get()};
            const blockArm* arms[2] = {r.arm1.get(), r.arm2.get()};
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < 2; ++j) {
                    EXPECT_NEAR(legs[k]->joint[j + 1].theta / kDeg, ref.leg[k][j] / double(n), 1e-4)
                        << "leg" << k + 1 << " joint " << j + 1;
                    EXPECT_NEAR(arms[k]->joint[j + 1].theta / kDeg, ref.arm[k][j] / double(n), 1e-4)
                        << "arm" << k + 1 << " joint " << j + 1;
                }
            EXPECT_NEAR(Origin(r.frameOf).x, ref.increments * stride, 1e-4);
        }
    }
}

// Worked by hand, with 4 increments of 15 degrees a half stride: the first swings leg2's hip
// to 15 and 30 (two increments), the second, from leg1's hip at -30, makes one increment to
// -15 and three to 0, 15 and 30. Six strides of 3.12 * 30 / 45 / 4 = 0.52 for a robot of size
// 6, whose legs reach 3.12.
TEST(Robot, EvenStepCountsReachTheAmplitudes) {
    robot r(6);
    r.nSteps = 4;
    r.Walk(2);
    EXPECT_NEAR(r.leg1->joint[1].theta / kDeg, 30, 1e-4);
    EXPECT_NEAR(r.leg2->joint[1].theta / kDeg, -30, 1e-4);
    EXPECT_NEAR(Origin(r.frameOf).x, 3.12, 1e-4);
}

// On a climbing path the robot stays upright and unsquashed: its frame is a rotation about the
// vertical, heading along the step's horizontal part, and Reset puts it back at the path's start
// facing along the path's horizontal direction there.
TEST(Robot, ClimbingPathsKeepTheRobotUpright) {
    const std::vector<point3> climb = {{0, 0, 0}, {4, 0, 2}, {4, 4, 4}, {0, 6, 7}};
    const struct {
        const char* what;
        std::function<std::unique_ptr<pathObject>()> make;
        vector3 startHeading;
    } cases[] = {
        {"piecewise linear",
         [&] { return std::make_unique<pwlPath>(std::make_unique<pwlCurve>(climb)); },
         {1, 0, 0}},
        {"B-spline",
         [&] { return std::make_unique<smoothPath>(ClampedBsplineP(climb, kRbsplineRes)); },
         {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        robot r(4);
        r.SetPath(c.make());
        r.ResetRobot();
        for (int walks = 0; walks < 3; ++walks) {
            r.Walk(2);
            const frame& f = r.frameOf;
            ExpectNear(ZAxis(f), {0, 0, 1}, 1e-5f);
            EXPECT_NEAR(Length(XAxis(f)), 1, 1e-5f);
            EXPECT_NEAR(Length(YAxis(f)), 1, 1e-5f);
            EXPECT_NEAR(XAxis(f).z, 0, 1e-5f);
            EXPECT_NEAR(Dot(XAxis(f), YAxis(f)), 0, 1e-5f);
            EXPECT_GT(Origin(f).z, 0.1f * (walks + 1)) << "it climbs";
            ExpectNear(XAxis(r.bodyFrame), XAxis(f), 1e-4f);
        }
        r.ResetRobot();
        ExpectNear(Origin(r.frameOf), {0, 0, 0}, 1e-4f);
        ExpectNear(XAxis(r.frameOf), c.startHeading, 1e-5f);
        ExpectNear(YAxis(r.frameOf), Cross({0, 0, 1}, c.startHeading), 1e-5f);
        ExpectNear(ZAxis(r.frameOf), {0, 0, 1}, 1e-5f);
        ExpectNear(Origin(r.head->frameOf), {0, -0.4f, 3.2f}, 1e-4f);
    }
}

TEST(Robot, ResetBringsItBackToTheStart) {
    robot r(6);
    r.Walk(3);
    r.ResetRobot();
    ExpectNear(Origin(r.frameOf), {0, 0, 0});
    ExpectNear(Origin(r.head->frameOf), {0, -0.6f, 4.8f});
    for (blockArm* limb : {r.arm1.get(), r.arm2.get(), r.leg1.get(), r.leg2.get()})
        for (int i = 0; i < 4; ++i) EXPECT_EQ(limb->joint[i].theta, limb->initAngle[i]);
}

// A square of side 3.12: its perimeter is 30 strides of 0.416, so that 8 half strides
// (2 + 7 * 4 increments) go once around.
TEST(Robot, WalkingAClosedPathComesBackToTheStart) {
    robot r(6);
    const float s = 3.12f;
    r.SetPath(std::make_unique<pwlPath>(std::make_unique<pwlCurve>(std::vector<point3>{
        {1, 1, 0}, {1 + s, 1, 0}, {1 + s, 1 + s, 0}, {1, 1 + s, 0}, {1, 1, 0}})));
    r.ResetRobot();
    ExpectNear(Origin(r.frameOf), {1, 1, 0});
    const point3 headStart = Origin(r.head->frameOf);
    r.Walk(2);  // 6 strides: along the first side
    ExpectNear(Origin(r.frameOf), {1 + 2.496f, 1, 0}, 1e-3f);
    ExpectNear(XAxis(r.frameOf), {1, 0, 0}, 1e-3f);
    r.Walk(2);  // 14 strides: 2.704 up the second side, facing +y
    ExpectNear(Origin(r.frameOf), {1 + s, 1 + 5.824f - s, 0}, 1e-3f);
    ExpectNear(XAxis(r.frameOf), {0, 1, 0}, 1e-3f);
    ExpectNear(XAxis(r.bodyFrame), {0, 1, 0}, 1e-3f);
    r.Walk(4);  // the remaining 16 strides
    // Back at the start, still facing down the last side (-y): the head, 0.6 to the robot's
    // right, is at +x of the origin.
    ExpectNear(Origin(r.frameOf), {1, 1, 0}, 2e-3f);
    ExpectNear(XAxis(r.frameOf), {0, -1, 0}, 1e-3f);
    ExpectNear(ZAxis(r.frameOf), {0, 0, 1}, 1e-3f);
    ExpectNear(Origin(r.head->frameOf), {headStart.x - 0.6f, headStart.y + 0.6f, 4.8f}, 2e-3f);
}

TEST(Robot, AnOpenPathEndsTheWalk) {
    robot r(6);
    r.SetPath(std::make_unique<pwlPath>(
        std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {0, 1, 0}})));
    r.ResetRobot();
    r.Walk(4);
    ExpectNear(Origin(r.frameOf), {0, 1, 0}, 1e-3f);
    ExpectNear(XAxis(r.frameOf), {0, 1, 0}, 1e-3f);
}

TEST(Robot, CopiesAreDeep) {
    robot r(6);
    r.SetPath(std::make_unique<pwlPath>(
        std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {5, 0, 0}})));
    std::unique_ptr<shape> copy = r.Copy();
    robot* c = copy->AsRobot();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->leg1->link1.get(), r.leg1->link1.get());
    ASSERT_NE(c->path, nullptr);
    EXPECT_NE(c->path.get(), r.path.get());
    c->Walk(1);
    ExpectNear(Origin(r.frameOf), {0, 0, 0});
    EXPECT_EQ(r.leg2->joint[1].theta, 0.0f);
}

}  // namespace
}  // namespace tarn
