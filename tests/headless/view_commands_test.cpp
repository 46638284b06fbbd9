// Commands of the views, of MOVE and of the robots' PATH panel driven by session lines, each
// checked on the world and the cameras against values worked out by hand.
#include <cmath>

#include "animation/paths.h"
#include "display/display_math.h"
#include "robots/robot.h"
#include "robots/robot_commands.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

// MOVE "YZ Tr": the cube follows the pointer in the user frame's y-z plane (x = 0). The
// standard camera (eye E = (10, 10, 10), axes x = (-1, 1, 0) / sqrt 2, y = (-1, -1, 2) / sqrt 6,
// z = (1, 1, 1) / sqrt 3, f = 1, window [-1, 1] x [-0.75, 0.75] on 640 x 480 pixels) sees the
// origin at (320, 240). Pixel (360, 200) is the window point (0.125, 0.125): the ray
// E + t (0.125 x + 0.125 y - z) = E + t (-0.716769, -0.539993, -0.475288) meets x = 0 at
// t = 13.9515, at (0, 2.4663, 3.3690).
TEST_F(headlessTest, YzTranslationFollowsThePointerInTheUserFramesYzPlane) {
    ASSERT_EQ(Run("press MAIN/Create\n"
                  "press MAIN/Create/Block\n"
                  "answer 1 1 1\n"
                  "answer cube\n"
                  "press MAIN/Create/MAIN\n"
                  "press MAIN/Move\n"
                  "press MAIN/Move/YZ Tr\n"
                  "choose cube\n"
                  "drag 320 240 360 200\n"),
              0)
        << runner.Error();
    shape* cube = host.Area().world.FindInWorld("cube");
    ASSERT_NE(cube, nullptr);
    const point3 o = Origin(cube->frameOf);
    EXPECT_NEAR(o.x, 0, 1e-4f);
    EXPECT_NEAR(o.y, 2.4663f, 2e-3f);
    EXPECT_NEAR(o.z, 3.3690f, 2e-3f);
}

// StdVw after the arrow keys have moved and turned the camera: the standard camera again, eye
// at (10, 10, 10) looking at the origin with focal length 1, and with two views shown it makes
// the perspective view active.
TEST_F(headlessTest, StandardViewRestoresTheStandardCamera) {
    ASSERT_EQ(Run("key Up\n"
                  "key PageUp\n"
                  "key Left\n"
                  "key End\n"),
              0)
        << runner.Error();
    display& d = host.Area().View(0).Display();
    point3 eye;
    ASSERT_TRUE(d.GetEyePoint(eye));
    ASSERT_GT(std::fabs(eye.x - 10) + std::fabs(eye.y - 10) + std::fabs(eye.z - 10), 0.5f)
        << "the keys moved the camera";
    ASSERT_EQ(Run("press V\n"
                  "answer 2\n"
                  "press N\n"),
              0)
        << runner.Error();
    ASSERT_EQ(host.Area().ActiveIndex(), 1);
    ASSERT_EQ(Run("press StdVw\n"), 0) << runner.Error();
    EXPECT_EQ(host.Area().ActiveIndex(), 0);
    ASSERT_TRUE(d.GetEyePoint(eye));
    EXPECT_NEAR(eye.x, 10, 1e-4f);
    EXPECT_NEAR(eye.y, 10, 1e-4f);
    EXPECT_NEAR(eye.z, 10, 1e-4f);
    vector3 towards;
    d.GetViewDirection(towards);
    const float k = -1 / std::sqrt(3.0f);
    EXPECT_NEAR(towards.x, k, 1e-5f);
    EXPECT_NEAR(towards.y, k, 1e-5f);
    EXPECT_NEAR(towards.z, k, 1e-5f);
    EXPECT_EQ(d.GetFocalLength(), 1.0f);
    float u = 0, v = 0;
    ASSERT_TRUE(d.WorldToVuport(0, 0, 0, u, v));
    EXPECT_NEAR(u, 0.5f, 1e-5f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

// ROBOTS PATH "Select": the robot walks on a copy of a piecewise-linear curve of the world,
// chosen from the list, and stands at its first point.
TEST_F(headlessTest, RobotPathSelectTakesACopyOfACurveOfTheWorld) {
    ASSERT_EQ(Run("press MAIN/Create\n"
                  "press MAIN/Create/Pwlcurve\n"
                  "press MAIN/Create/Pwlcurve/Create\n"
                  "no\n"
                  "click-world 1 1\n"
                  "click-world 4 1\n"
                  "click-world 4 3\n"
                  "key Insert\n"
                  "answer track\n"
                  "key Escape\n"
                  "key Escape\n"
                  "press MAIN/Robots\n"
                  "press MAIN/Robots/Path\n"
                  "expect-status Need to select a robot first!\n"
                  "press MAIN/Robots/Create\n"
                  "answer r1\n"
                  "answer 4\n"
                  "press MAIN/Robots/Path\n"
                  "press MAIN/Robots/Path/Select\n"
                  "answer P\n"
                  "choose track\n"),
              0)
        << runner.Error();
    world& w = host.Area().world;
    robot* r = SelectedRobot(host.Session()->Robots(), w);
    shape* track = w.FindInWorld("track");
    ASSERT_NE(r, nullptr);
    ASSERT_NE(track, nullptr);
    ASSERT_NE(r->path, nullptr);
    EXPECT_NE(&r->path->Curve(), track) << "the path is a copy";
    EXPECT_FALSE(r->path->IsClosed());
    int n = 0;
    const point3* points = nullptr;
    ASSERT_TRUE(r->path->Curve().GetPolyline(n, points));
    const point3 expected[] = {{1, 1, 0}, {4, 1, 0}, {4, 3, 0}};
    ASSERT_EQ(n, 3);
    for (int i = 0; i < 3; ++i) {
        const point3 p = ApplyToPoint(r->path->Curve().frameOf, points[i]);
        EXPECT_NEAR(p.x, expected[i].x, 0.05f) << i;
        EXPECT_NEAR(p.y, expected[i].y, 0.05f) << i;
    }
    EXPECT_NEAR(r->path->DomainLength(), 5, 1e-4f) << "its sides of lengths 3 and 2";
    EXPECT_NEAR(Origin(r->frameOf).x, 1, 0.05f);
    EXPECT_NEAR(Origin(r->frameOf).y, 1, 0.05f);
}

}  // namespace
}  // namespace tarn
