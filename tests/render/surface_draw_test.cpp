// Parametric surfaces drawn into real pixels through the grid body: flat faces cover the
// surface's outline, the wireframe draws only grid lines, smooth shading under the light is
// brighter where the normals face it, and colour picking finds the surface.
#include "render/colour_pick.h"
#include "tests/render/gl_fixture.h"
#include "tests/surfaces/test_surfaces.h"

namespace tarn {
namespace {

constexpr colour kOrange = MakeColour(255, 128, 0);

// The square [-2, 2] x [-2, 2] of the paraboloid, seen from above in the x-y view: pixels
// 16 to 48 both ways.
std::unique_ptr<test::mapSurface> Bowl() {
    auto s = std::make_unique<test::mapSurface>(test::Paraboloid(), -2.0f, 2.0f, -2.0f, 2.0f, 8, 8);
    s->SetHue(kOrange);
    return s;
}

using surfaceDrawTest = glWorldTest;

TEST_F(surfaceDrawTest, FlatFacesCoverTheOutlineAndWireframeOnlyTheGridLines) {
    tarnVuport& v = OrthoView();
    v.Display().lightingOn = 0;
    v.Display().shadingMode = 1;
    test::mapSurface& s = Add(Bowl(), "bowl");
    rgbImage image = Draw();
    EXPECT_EQ(Rgb(image, 32, 32), "255,128,0");
    EXPECT_EQ(Rgb(image, 18, 46), "255,128,0");
    EXPECT_EQ(Rgb(image, 12, 32), "0,0,0");
    EXPECT_EQ(CountColour(image, "255,128,0"), 32 * 32);
    EXPECT_EQ(PickShape(v.Display(), w, 30, 30), &s);
    EXPECT_EQ(PickSurface(v.Display(), w, 60, 30), nullptr);

    v.Display().shadingMode = 0;
    image = Draw();
    // Grid lines every 4 pixels; the middle of a cell stays black.
    EXPECT_EQ(Rgb(image, 34, 34), "0,0,0");
    const int lit = CountColour(image, "255,128,0");
    EXPECT_GT(lit, 9 * 28);
    EXPECT_LT(lit, 2 * 9 * 34);
}

TEST_F(surfaceDrawTest, SmoothShadingFollowsTheVertexNormals) {
    tarnVuport& v = OrthoView();
    v.Display().shadingMode = 2;
    Add(Bowl(), "bowl");
    const rgbImage image = Draw();
    // The light sits above the view: the flat bottom of the bowl, facing it, is brighter than
    // its steep rim.
    const unsigned char* centre = ImagePixel(image, 32, 32);
    const unsigned char* rim = ImagePixel(image, 17, 32);
    EXPECT_GT(centre[0], rim[0]);
    EXPECT_GT(centre[0], 0);
    EXPECT_EQ(Rgb(image, 2, 2), "0,0,0");
}

}  // namespace
}  // namespace tarn
