// The example movers driven by scripts: paths entered with the mouse, the largest tick count
// and motions that would leave the float range.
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
    const fs::path obj =
        fs::temp_directory_path() / ("tarn_out_of_range_" + std::to_string(::getpid()) + ".obj");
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
                  "export " +
                  obj.string() + "\n"),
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
