// Picking by colour: each visible shape drawn in the colour of its number, the pixel read back.
#include "render/colour_pick.h"
#include "render/gl_render_context.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/poly_curve.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

std::unique_ptr<block> BlockAt(float x, float y, bool visible) {
    auto b = std::make_unique<block>(2, 2, 2);
    frame f;
    SetOrigin(f, {x, y, 0});
    b->SetFrame(f);
    b->SetVisible(visible);
    return b;
}

using pickTest = glWorldTest;

// Hidden shapes are not numbered: the shapes after them are still found, and a pixel where
// only a hidden shape lies picks nothing.
TEST_F(pickTest, PicksTheRightShapeOfSeveralAlsoAfterHiddenOnes) {
    display& d = OrthoView().Display();
    Add(BlockAt(-3.5f, -1, false), "hiddenUnderA");
    shape& a = Add(BlockAt(-3.5f, -1, true), "a");
    Add(BlockAt(-1, -1, false), "hiddenAlone");
    shape& b = Add(BlockAt(1.5f, -1, true), "b");
    shape& line =
        Add(std::make_unique<polyCurve>(std::vector<point3>{{-3, 3, 0}, {3, 3, 0}}), "line");
    // World (x, y) is pixel (8 (x + 4), 8 (4 - y)).
    const struct {
        int px, py;
        shape* any;
        shape* surface;
    } kCases[] = {
        {12, 32, &a, &a},        {32, 32, nullptr, nullptr}, {52, 32, &b, &b},
        {32, 8, &line, nullptr}, {2, 60, nullptr, nullptr},  {-1, 70, nullptr, nullptr},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(PickShape(d, w, c.px, c.py), c.any) << c.px << "," << c.py;
        EXPECT_EQ(PickSurface(d, w, c.px, c.py), c.surface) << c.px << "," << c.py;
    }
}

// With fewer colour bits the numbers still come back whole, up to 2^(r+g+b) - 1.
TEST(pickColourTest, NumbersSurviveTheFrameBufferDepths) {
    for (const int bits : {8, 5}) {
        const frameBufferDepths depth = DepthsOf(bits, bits == 8 ? 8 : 6, bits, 0);
        const int largest = (1 << (depth.redBits + depth.greenBits + depth.blueBits)) - 1;
        for (const int k : {1, 2, 255, 256, 4097, largest}) {
            float rgb[3];
            PickColour(k, rgb, depth);
            EXPECT_EQ(PickNumber(rgb, depth), k) << "bits " << bits;
        }
    }
}

}  // namespace
}  // namespace tarn
