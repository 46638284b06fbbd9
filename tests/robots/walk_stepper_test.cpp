// A walk as steps: the stepper takes the half strides Walk takes, a runner gets the walk when
// one is installed, and the window's driver runs it in slices and stops it between two half
// strides.
#include "robots/walk_stepper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "robots/robot.h"
#include "robots/robot_commands.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "tests/shell/interaction_fixture.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// The robot's place and its joints after the walk so far.
std::vector<float> Pose(const robot& r) {
    std::vector<float> pose(r.frameOf.m, r.frameOf.m + 16);
    for (const blockArm* limb : {r.arm1.get(), r.arm2.get(), r.leg1.get(), r.leg2.get()})
        for (const armJoint& j : limb->joint) pose.push_back(j.theta);
    return pose;
}

// A robot of size 4 that has walked n half strides at once.
std::vector<float> WalkedPose(int n) {
    robot r(4);
    r.Walk(n);
    return Pose(r);
}

TEST(WalkStepper, TakesTheHalfStridesOfWalkOneByOne) {
    for (int n : {0, 1, 2, 5}) {
        SCOPED_TRACE(n);
        robot r(4);
        walkStepper walk(r, n);
        for (int k = 0; k < n; ++k) {
            EXPECT_FALSE(walk.Done());
            walk.Step();
            EXPECT_EQ(walk.Taken(), k + 1);
            EXPECT_EQ(Pose(r), WalkedPose(k + 1));
        }
        EXPECT_TRUE(walk.Done());
        walk.Step();  // nothing more
        EXPECT_EQ(Pose(r), WalkedPose(n));
    }
}

// A robot standing beyond 1e30 (only a forged image puts it there) takes no half stride: the
// next could carry it out of the float range. Just inside, it walks.
TEST(WalkStepper, ARobotOutOfRangeTakesNoHalfStride) {
    scriptedDialogue dialogue;
    robot far(4), near(4);
    far.TranslateAffixed({2e30f, 0, 0});
    near.TranslateAffixed({9e29f, 0, 0});
    const std::vector<float> before = Pose(far);
    walkStepper walk(far, 3);
    walk.Step();
    EXPECT_TRUE(walk.Done());
    EXPECT_EQ(Pose(far), before);
    EXPECT_EQ(dialogue.Statuses(),
              std::vector<std::string>{"Walk stopped: the robot is out of range!"});
    const std::vector<float> nearBefore = Pose(near);
    near.Walk(1);
    EXPECT_NE(Pose(near), nearBefore);
}

TEST(WalkStepper, AGivenRunnerGetsTheWalkElseItRunsAtOnce) {
    robot r(4);
    RunWalk(nullptr, std::make_unique<walkStepper>(r, 3));
    EXPECT_EQ(Pose(r), WalkedPose(3));

    std::unique_ptr<walkStepper> handed;
    const walkRunner runner = [&](std::unique_ptr<walkStepper> walk) { handed = std::move(walk); };
    robot waiting(4);
    RunWalk(runner, std::make_unique<walkStepper>(waiting, 3));
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->Taken(), 0);
    EXPECT_EQ(Pose(waiting), WalkedPose(0)) << "the runner decides when it walks";
}

// The driver runs half strides while the host lets it, and Escape's Stop ends the walk between
// two of them, where it stands.
TEST(WalkDriver, RunsInSlicesAndStopsBetweenHalfStrides) {
    scriptedDialogue dialogue;
    walkDriver driver;
    robot r(4);
    EXPECT_FALSE(driver.Stop()) << "no walk to stop";
    driver.Start(std::make_unique<walkStepper>(r, 1000));
    EXPECT_TRUE(driver.Running());
    int slice = 0;
    EXPECT_TRUE(driver.Run([&] { return ++slice < 2; }));
    EXPECT_EQ(Pose(r), WalkedPose(2));
    slice = 0;
    EXPECT_TRUE(driver.Run([&] { return ++slice < 3; }));
    EXPECT_EQ(Pose(r), WalkedPose(5));
    EXPECT_TRUE(driver.Stop());
    EXPECT_EQ(dialogue.LastStatus(), "Walk stopped!");
    EXPECT_FALSE(driver.Running());
    EXPECT_FALSE(driver.Run([] { return true; }));
    EXPECT_EQ(Pose(r), WalkedPose(5)) << "nothing more after the stop";

    // A walk that is let run to its end ends by itself.
    robot short_(4);
    driver.Start(std::make_unique<walkStepper>(short_, 3));
    EXPECT_FALSE(driver.Run([] { return true; }));
    EXPECT_FALSE(driver.Running());
    EXPECT_EQ(Pose(short_), WalkedPose(3));
}

// A turn of the event loop nested in a half stride (a message waiting for its OK) takes no half
// stride of its own, and Escape there stops the walk once the half stride is over.
TEST(WalkDriver, NestedTurnsDoNotStepAndAStopWaitsForTheHalfStride) {
    scriptedDialogue dialogue;
    walkDriver driver;
    robot r(4);
    driver.Start(std::make_unique<walkStepper>(r, 1000));
    bool nestedRan = true, stopTaken = false;
    EXPECT_FALSE(driver.Run([&] {
        nestedRan = driver.Run([] { return true; });  // still running, but no step taken
        EXPECT_EQ(Pose(r), WalkedPose(1));
        stopTaken = driver.Stop();
        EXPECT_TRUE(driver.Running()) << "the stop waits for the half stride to end";
        return true;
    }));
    EXPECT_TRUE(nestedRan);
    EXPECT_TRUE(stopTaken);
    EXPECT_FALSE(driver.Running());
    EXPECT_EQ(Pose(r), WalkedPose(1));
    EXPECT_EQ(dialogue.LastStatus(), "Walk stopped!");
}

// "Walk" takes from 0 to kMaxWalkSteps half strides and says so to a number beyond them.
// A world with the ROBOTS panel's state, its mouse modes on views that show nothing.
struct robotsBench {
    scriptedDialogue dialogue;
    world w;
    fakeViews views;
    interaction modes{views};
    robotState robots{modes};
};

TEST(WalkStepper, WalkTakesABoundedNumberOfSteps) {
    robotsBench b;
    auto& [dialogue, w, views, modes, robots] = b;
    dialogue.Answer("walker").Answer("4");
    CreateRobot(robots, w);
    robot* r = SelectedRobot(robots, w);
    ASSERT_NE(r, nullptr);
    dialogue.Answer("10001").Answer("-1").Answer("3");
    WalkRobot(robots, w);
    const std::string refused = "The number of steps must be from 0 to 10000!";
    EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{refused, refused}));
    EXPECT_EQ(dialogue.Defaults().back(), "-1") << "the refused answer offered again";
    EXPECT_EQ(Pose(*r), WalkedPose(3));
}

// Nobody sees the views between the half strides of a walk run at once: a robot in the world
// that walks draws them once, at the end, not at each of its increments.
TEST(WalkStepper, AWalkRunAtOnceRedrawsTheViewsOnce) {
    robotsBench b;
    auto& [dialogue, w, views, modes, robots] = b;
    dialogue.Answer("walker").Answer("4");
    CreateRobot(robots, w);
    int refreshes = 0;
    w.Views().SetRefresh([&] { ++refreshes; });
    dialogue.Answer("5");
    WalkRobot(robots, w);
    w.Views().SetRefresh(nullptr);
    EXPECT_EQ(refreshes, 1);
    ASSERT_NE(SelectedRobot(robots, w), nullptr);
    EXPECT_EQ(Pose(*SelectedRobot(robots, w)), WalkedPose(5));
}

}  // namespace
}  // namespace tarn
