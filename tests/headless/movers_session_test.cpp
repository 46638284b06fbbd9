// The shipped session of the example movers, run as `tarn --headless --script` runs it: its
// pictures show the boxes where one second of ticks takes them, and nothing moving once the
// timer has stopped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "animation/motions.h"
#include "render/png_image.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

// Whether a pixel within 2 of (x, y) is not the black background.
bool LitNear(const rgbImage& image, int x, int y) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            const unsigned char* p = ImagePixel(image, px, py);
            if (p[0] + p[1] + p[2] > 0) return true;
        }
    return false;
}

TEST(HeadlessSessionTest, ShippedMoversSessionShowsTheBoxesMoving) {
    UseOneRasteriserThread();
    namespace fs = std::filesystem;
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("tarn_movers_session_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    std::ostringstream errors;
    const int status = RunHeadlessSession(TARN_SOURCE_DIR "sessions/example_movers.tarn", errors);
    const auto start = ReadPng("movers_start.png");
    const auto later = ReadPng("movers_later.png");
    const auto stopped = ReadPng("movers_stopped.png");
    const auto still = ReadPng("movers_still.png");
    fs::current_path(home);
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << errors.str();
    ASSERT_TRUE(start && later && stopped && still);
    // The x-y view shows 32 pixels a unit with the world's origin at (320, 240). One second is
    // 1000 ticks: the turning box (first move on tick 6, then every fifth) has turned 199
    // degrees about z, taking its corner from (7, -7) to (-8.86, 4.41); the box on the path
    // (first move on tick 11, then every tenth) has made 99 steps of 4/128 and stands at
    // (-4.06, -5) on the square's last side.
    struct spot {
        const char* what;
        int x, y;
        bool atStart, later;
    };
    const spot spots[] = {
        {"turning box at its start", 544, 464, true, false},
        {"path box at its start", 512, 384, true, false},
        {"turning box after a second", 36, 99, false, true},
        {"path box after a second", 190, 415, false, true},
        {"the path's far corner", 160, 80, true, true},
    };
    for (const spot& s : spots) {
        EXPECT_EQ(LitNear(*start, s.x, s.y), s.atStart) << s.what << " (start)";
        EXPECT_EQ(LitNear(*later, s.x, s.y), s.later) << s.what << " (later)";
    }
    EXPECT_FALSE(LitNear(*stopped, 160, 80)) << "the path was hidden";
    EXPECT_TRUE(LitNear(*stopped, 190, 415)) << "the path box stays";
    EXPECT_EQ(stopped->pixels, still->pixels) << "nothing moves once the timer has stopped";
}

// PATH "Create": a closed piecewise-linear path and an open smooth one picked in the x-y view.
TEST_F(headlessTest, PathsEnteredWithTheMouse) {
    ASSERT_EQ(Run("press N\n"
                  "press MAIN/Tests/FrMotion\n"
                  "press MAIN/Animate\n"
                  "press MAIN/Animate/Create\n"
                  "expect-status Need to select a shape first!\n"
                  "press MAIN/Animate/Sel Shape\n"
                  "choose movFrBox\n"
                  "press MAIN/Animate/Create\n"
                  "press MAIN/Animate/Create/Path\n"
                  "press MAIN/Animate/Create/Path/Create\n"
                  "yes\n"
                  "answer P\n"
                  "yes\n"
                  "click-world 1 1\n"
                  "click-world 4 1\n"
                  "click-world 4 3\n"
                  "key Insert\n"),
              0)
        << runner.Error();
    shape* box = host.Area().world.FindInWorld("movFrBox");
    ASSERT_NE(box, nullptr);
    pathMotion* ride = box->motionP ? box->motionP->AsPathMotion() : nullptr;
    ASSERT_NE(ride, nullptr);
    EXPECT_TRUE(ride->path->IsClosed());
    EXPECT_NEAR(ride->path->DomainLength(), 3, 1e-6f) << "three sides, the first point repeated";
    EXPECT_NEAR(Origin(box->frameOf).x, 1, 0.05f);
    EXPECT_NEAR(Origin(box->frameOf).y, 1, 0.05f);

    ASSERT_EQ(Run("press MAIN/Animate/Create/Path/Create\n"
                  "yes\n"
                  "answer S\n"
                  "click-world 0 0\n"
                  "click-world 1 2\n"
                  "click-world 3 2\n"
                  "key Insert\n"
                  "expect-status A spline must have at least 4 points!\n"
                  "press MAIN/Animate/Create/Path/Create\n"
                  "yes\n"
                  "answer S\n"
                  "click-world 0 0\n"
                  "click-world 1 2\n"
                  "click-world 3 2\n"
                  "click-world 4 0\n"
                  "key Insert\n"),
              0)
        << runner.Error();
    ride = box->motionP->AsPathMotion();
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(ride->path->Curve().Kind(), 3);
    EXPECT_FALSE(ride->path->IsClosed());
    EXPECT_NEAR(Origin(box->frameOf).x, 0, 0.05f) << "a clamped spline starts on its first point";
}

}  // namespace
}  // namespace tarn
