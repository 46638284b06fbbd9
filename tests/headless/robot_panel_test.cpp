// The ROBOTS panel driven as a user drives it: the texts without a robot, the speed bounds,
// the list of robots and a path given to the robot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "robots/robot.h"
#include "robots/robot_commands.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

TEST_F(headlessTest, RobotPanelCommands) {
    ASSERT_EQ(Run("press MAIN/Robots\n"
                  "press MAIN/Robots/Reset\n"
                  "expect-status Need to select a robot first!\n"
                  "press MAIN/Robots/Select\n"
                  "choose\n"
                  "expect-status No robot was selected!\n"
                  "press MAIN/Robots/Create\n"
                  "answer-empty\n"
                  "answer r2d\n"
                  "answer -1\n"
                  "answer 4\n"),
              0)
        << runner.Error();
    robot* r = SelectedRobot(host.Session()->Robots(), host.Area().world);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(host.Area().world.FindInWorld("r2d"), r);
    EXPECT_NEAR(Origin(r->head->frameOf).z, 3.2f, 1e-5f);  // 0.8 of the size
    // Speed: 33 - nSteps offered; out of 1..30 asked again; 30 gives 3 increments, 1 gives 32.
    ASSERT_EQ(Run("press MAIN/Robots/Speed\n"
                  "answer 31\n"
                  "answer 30\n"),
              0)
        << runner.Error();
    EXPECT_EQ(r->nSteps, 3);
    ASSERT_EQ(Run("press MAIN/Robots/Speed\n"
                  "answer 1\n"),
              0)
        << runner.Error();
    EXPECT_EQ(r->nSteps, 32);
    // A closed path picked in the x-y view: the robot stands at its first point.
    ASSERT_EQ(Run("press MAIN/Robots/Path\n"
                  "press MAIN/Robots/Path/Create\n"
                  "answer P\n"
                  "yes\n"
                  "click-world 2 1\n"
                  "click-world 5 1\n"
                  "click-world 5 4\n"
                  "key Insert\n"
                  "key Escape\n"
                  "press MAIN/Robots/Walk\n"
                  "answer 1\n"),
              0)
        << runner.Error();
    ASSERT_NE(r->path, nullptr);
    EXPECT_TRUE(r->path->IsClosed());
    // One half stride with 32 increments per half stride: the hip goes 60 / 32 degrees at a
    // time from 1.875 to 30, 16 increments of 2.08 * 30 / 45 / 32 along the first side.
    EXPECT_NEAR(Origin(r->frameOf).x, 2 + 16 * 2.08f * 30 / 45 / 32, 0.01f);
    EXPECT_NEAR(Origin(r->frameOf).y, 1, 0.05f);
    ASSERT_EQ(Run("press MAIN/Robots/H/Sh Path\n"), 0) << runner.Error();
    EXPECT_FALSE(r->path->Curve().visible);
}

// Undo takes the world back through its image: the robot before its walk, links and all.
TEST_F(headlessTest, RobotWalkIsUndone) {
    ASSERT_EQ(Run("press MAIN/Robots\n"
                  "press MAIN/Robots/Create\n"
                  "answer walker\n"
                  "answer 6\n"
                  "press MAIN/Robots/Walk\n"
                  "answer 2\n"),
              0)
        << runner.Error();
    shape* walked = host.Area().world.FindInWorld("walker");
    ASSERT_NE(walked, nullptr);
    EXPECT_NEAR(Origin(walked->frameOf).x, 2.496f, 1e-4f);  // 6 strides of 0.416
    ASSERT_EQ(Run("key Undo\n"), 0) << runner.Error();
    shape* back = host.Area().world.FindInWorld("walker");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->AsRobot(), nullptr);
    EXPECT_NEAR(Origin(back->frameOf).x, 0, 1e-6f);
    EXPECT_NEAR(Origin(back->AsRobot()->head->frameOf).x, 0, 1e-6f);
    EXPECT_EQ(back->AsRobot()->leg2->joint[1].theta, 0.0f);
    ASSERT_EQ(Run("key Redo\n"), 0) << runner.Error();
    shape* again = host.Area().world.FindInWorld("walker");
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(Origin(again->AsRobot()->head->frameOf).x, 2.496f, 1e-4f);
}

// The questions of Create, Walk and Speed repeat until they are answered validly: a cancel asks
// again, and so does a non-number where a whole number is wanted.
TEST_F(headlessTest, RobotQuestionsCannotBeCancelled) {
    std::ostringstream transcript;
    host.SetTranscript(&transcript);
    ASSERT_EQ(Run("press MAIN/Robots\n"
                  "press MAIN/Robots/Create\n"
                  "cancel\n"
                  "answer walker\n"
                  "cancel\n"
                  "answer-empty\n"
                  "answer 0\n"
                  "answer 1e38\n"
                  "answer 4\n"
                  "press MAIN/Robots/Speed\n"
                  "cancel\n"
                  "answer abc\n"
                  "answer 2.5\n"
                  "answer 31\n"
                  "answer 30\n"
                  "press MAIN/Robots/Walk\n"
                  "cancel\n"
                  "answer abc\n"
                  "answer-empty\n"
                  "answer 10001\n"
                  "answer 1\n"),
              0)
        << runner.Error();
    robot* r = SelectedRobot(host.Session()->Robots(), host.Area().world);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(host.Area().world.FindInWorld("walker"), r);
    EXPECT_NEAR(Origin(r->head->frameOf).z, 3.2f, 1e-5f) << "the size 4";
    EXPECT_NE(transcript.str().find("status: The robot's size must be at most 1000000!\n"),
              std::string::npos);
    EXPECT_EQ(r->nSteps, 3);
    // One half stride of speed 30: from hip 0, increments of 20 degrees to 20, then 40 > 30:
    // one stride of Reach(leg) 30 / 45 / 3, Reach = 0.84 + 0.84 + 0.4 = 2.08 for size 4.
    EXPECT_NEAR(Origin(r->frameOf).x, 2.08f * 30 / 45 / 3, 1e-4f);
}

// A robot walking a climbing B-spline read from a shape file stays upright and whole: its
// frame turns about the vertical only, and Reset stands it at the curve's start facing along
// the curve's horizontal direction there (+x).
TEST_F(headlessTest, RobotClimbingASplineStaysUpright) {
    namespace fs = std::filesystem;
    const fs::path dat =
        fs::temp_directory_path() / ("tarn_climb_" + std::to_string(::getpid()) + ".dat");
    std::ofstream(dat) << "BSPLINE\nclimb\n255 255 255\n*\n4 0\n"
                          "0 0 0\n4 0 2\n8 4 4\n8 8 8\n";
    const int status = Run("open " + dat.string() +
                           "\n"
                           "press MAIN/Robots\n"
                           "press MAIN/Robots/Create\n"
                           "answer walker\n"
                           "answer 2\n"
                           "press MAIN/Robots/Path\n"
                           "press MAIN/Robots/Path/Select\n"
                           "answer S\n"
                           "choose climb\n"
                           "press MAIN/Robots/Walk\n"
                           "answer 6\n");
    fs::remove(dat);
    ASSERT_EQ(status, 0) << runner.Error();
    robot* r = SelectedRobot(host.Session()->Robots(), host.Area().world);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->path, nullptr);
    const frame& f = r->frameOf;
    EXPECT_GT(Origin(f).z, 0.2f) << "it has climbed";
    const vector3 x = XAxis(f), y = YAxis(f), z = ZAxis(f);
    EXPECT_NEAR(Length(x), 1, 1e-5f);
    EXPECT_NEAR(Length(y), 1, 1e-5f);
    EXPECT_NEAR(z.x, 0, 1e-5f);
    EXPECT_NEAR(z.y, 0, 1e-5f);
    EXPECT_NEAR(z.z, 1, 1e-5f);
    EXPECT_NEAR(Dot(x, y), 0, 1e-5f);
    ASSERT_EQ(Run("press MAIN/Robots/Reset\n"), 0) << runner.Error();
    EXPECT_NEAR(Origin(r->frameOf).x, 0, 1e-4f);
    EXPECT_NEAR(Origin(r->frameOf).z, 0, 1e-4f);
    EXPECT_NEAR(XAxis(r->frameOf).x, 1, 1e-5f);
    EXPECT_NEAR(ZAxis(r->frameOf).z, 1, 1e-5f);
    EXPECT_NEAR(Origin(r->head->frameOf).z, 1.6f, 1e-4f) << "0.8 of the size, upright";
}

}  // namespace
}  // namespace tarn
