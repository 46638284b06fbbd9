// A robot on real pixels: its links are drawn where the robot stands, carry its hue, and a pick
// on any link finds the robot.
#include <gtest/gtest.h>

#include "render/colour_pick.h"
#include "robots/robot.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

using robotDrawTest = glWorldTest;

// Whether anything is drawn within 4 pixels of (x, y): the view draws edges, not faces.
bool DrawnNear(const rgbImage& image, int x, int y) {
    for (int py = y - 4; py <= y + 4; ++py)
        for (int px = x - 4; px <= x + 4; ++px) {
            const unsigned char* p = ImagePixel(image, px, py);
            if (p[0] != 0 || p[1] != 0 || p[2] != 0) return true;
        }
    return false;
}

// The x-y view from above: world (x, y) is pixel (8 (x + 4), 8 (4 - y)). A robot of size 4 has
// its head over x 0..0.4, y -0.4..0.4 and its shoulders (the arms) out to y 0.6 and -1.0.
TEST_F(robotDrawTest, LinksAreDrawnAndPickedAsTheRobot) {
    display& d = OrthoView().Display();
    robot& r = Add(std::make_unique<robot>(4.0f), "walker");
    r.SetHue(MakeColour(255, 0, 0));
    for (shape* link : r.Links()) EXPECT_EQ(link->hue, MakeColour(255, 0, 0));
    EXPECT_EQ(PickShape(d, w, 33, 32), &r);  // the head, (0.2, 0)
    EXPECT_EQ(PickShape(d, w, 33, 39), &r);  // the right arm, (0.2, -0.8)
    EXPECT_EQ(PickShape(d, w, 56, 8), nullptr);
    const rgbImage before = Draw();
    EXPECT_TRUE(DrawnNear(before, 33, 32));
    EXPECT_FALSE(DrawnNear(before, 12, 52));
    // Moved to (-2.5, -2): found there and no longer at the old place.
    r.TranslateAffixed({-2.5f, -2, 0});
    EXPECT_EQ(PickShape(d, w, 13, 48), &r);
    EXPECT_EQ(PickShape(d, w, 33, 32), nullptr);
    const rgbImage after = Draw();
    EXPECT_TRUE(DrawnNear(after, 13, 48));
    EXPECT_FALSE(DrawnNear(after, 33, 32));
    r.SetVisible(false);
    EXPECT_EQ(PickShape(d, w, 13, 48), nullptr);
}

}  // namespace
}  // namespace tarn
