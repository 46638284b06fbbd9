// The shipped session of the example movers, run as `tarn --headless --script` runs it: its
// pictures show the boxes where one second of ticks takes them, and nothing moving once the
// timer has stopped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
    const auto half = ReadPng("movers_half.png");
    const auto later = ReadPng("movers_later.png");
    const auto stopped = ReadPng("movers_stopped.png");
    const auto still = ReadPng("movers_still.png");
    fs::current_path(home);
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << errors.str();
    ASSERT_TRUE(start && half && later && stopped && still);
    // The x-y view shows 32 pixels a unit with the world's origin at (320, 240). A motion skips
    // maxDelay ticks between two moves. The turning box (delay 5, maxDelay 5) moves on ticks 6,
    // 12, 18, ...: 83 degrees about z in 500 ticks, taking its corner from (7, -7) to
    // (7.80, 6.09); 166 in 1000 ticks, past the top of the view. The box on the path (delay
    // 10, maxDelay 10) moves on ticks 11, 22, ...: 45 steps of 4/128 in 500 ticks, to (0.94, 5)
    // on the square's top side, the box standing outside it up to y 6; 90 in 1000 ticks, to
    // (-5, -3.13) on its left side, the box out to x -6. A step is 10 pixels.
    struct spot {
        const char* what;
        int x, y;
        bool atStart, half, later;
    };
    const spot spots[] = {
        {"turning box at its start", 544, 464, true, false, false},
        {"path box at its start", 512, 384, true, false, false},
        {"turning box after half a second", 570, 45, false, true, false},
        // The path box's sides after 45 steps, and where one of them would be after 44 or 46.
        {"path box after half a second", 318, 64, false, true, false},
        {"path box after half a second", 350, 64, false, true, false},
        {"path box after 46 steps", 308, 64, false, false, false},
        {"path box after 44 steps", 360, 64, false, false, false},
        // Its sides after 90 steps, and where one would be after 89 or 91.
        {"path box after a second", 144, 340, false, false, true},
        {"path box after a second", 144, 372, false, false, true},
        {"path box after 89 steps", 144, 330, false, false, false},
        {"path box after 91 steps", 144, 382, false, false, false},
        {"the path's far corner", 160, 80, true, true, true},
    };
    for (const spot& s : spots) {
        EXPECT_EQ(LitNear(*start, s.x, s.y), s.atStart) << s.what << " (start)";
        EXPECT_EQ(LitNear(*half, s.x, s.y), s.half) << s.what << " (half a second)";
        EXPECT_EQ(LitNear(*later, s.x, s.y), s.later) << s.what << " (later)";
    }
    EXPECT_FALSE(LitNear(*stopped, 160, 80)) << "the path was hidden";
    EXPECT_TRUE(LitNear(*stopped, 144, 372)) << "the path box stays";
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

// The largest tick a script may ask for delivers exactly its count. Both movers, sped up to
// maxDelay 1, move on every other tick after their first delay: the turning box (delay 5) on
// ticks 6, 8, ..., 1000000, which is 499998 moves, the path box (delay 10) on ticks 11, 13, ...,
// 999999, which is 499995. A tick fewer loses a move of the first, a tick more adds one to the
// second.
TEST_F(headlessTest, TheLargestTickCountIsDeliveredExactly) {
    ASSERT_EQ(Run("press MAIN/Tests\n"
                  "press MAIN/Tests/FrMotion\n"
                  "press MAIN/Tests/PMotion\n"
                  "press MAIN/Animate\n"
                  "press MAIN/Animate/SelMoving\n"
                  "choose movFrBox\n"
                  "press MAIN/Animate/Speed\n"
                  "answer 1000\n"
                  "press MAIN/Animate/SelMoving\n"
                  "choose movPBox\n"
                  "press MAIN/Animate/Speed\n"
                  "answer 1000\n"
                  "tick 1000000\n"),
              0)
        << runner.Error();
    world& w = host.Area().world;
    shape* turning = w.FindInWorld("movFrBox");
    shape* riding = w.FindInWorld("movPBox");
    ASSERT_TRUE(turning && riding);
    EXPECT_EQ(turning->motionP->moves, 499998u);
    EXPECT_EQ(riding->motionP->moves, 499995u);
}

// A frame motion takes only finite numbers, and a motion that would carry its shape out of
// range stops instead, with its status text; the exported shape keeps finite coordinates.
TEST_F(headlessTest, AMotionNeverLeavesTheFiniteCoordinates) {
    namespace fs = std::filesystem;
    const fs::path obj = fs::temp_directory_path() /
                         ("tarn_out_of_range_" + std::to_string(::getpid()) + ".obj");
    ASSERT_EQ(Run("press MAIN/Create\n"
                  "press MAIN/Create/Block\n"
                  "answer 1 1 1\n"
                  "answer box\n"
                  "press MAIN\n"
                  "press MAIN/Animate\n"
                  "press MAIN/Animate/Sel Shape\n"
                  "choose box\n"
                  "press MAIN/Animate/Create\n"
                  "press MAIN/Animate/Create/Frame\n"
                  "answer 0 0 0 1e400 0 0\n"
                  "answer 0 0 0 2e29 0 0\n"
                  "press MAIN/Animate/Start All\n"
                  "tick 1000\n"
                  "expect-status Motion stopped: its next move would take the shape out of range!\n"
                  "export " + obj.string() + "\n"),
              0)
        << runner.Error();
    shape* box = host.Area().world.FindInWorld("box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->motionP->active);
    EXPECT_EQ(box->motionP->moves, 6u) << "five moves to 1e30, the sixth refused";
    EXPECT_FLOAT_EQ(Origin(box->frameOf).x, 1e30f);
    std::ifstream in(obj);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(obj);
    ASSERT_FALSE(text.str().empty());
    EXPECT_EQ(text.str().find("nan"), std::string::npos);
    EXPECT_EQ(text.str().find("inf"), std::string::npos);
}

}  // namespace
}  // namespace tarn
