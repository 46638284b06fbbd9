// Parametric surfaces drawn into real pixels through the grid body: flat faces cover the
// surface's outline, the wireframe draws only grid lines, smooth shading under the light is
// brighter where the normals face it, and colour picking finds the surface.
#include <cstdlib>

#include "render/colour_pick.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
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

// A bicubic Bezier patch over [-2, 2]^2 with a raised middle and a dipped corner.
std::unique_ptr<shape> BezierHill() {
    const float z[4][4] = {{0, 0.3f, 0.3f, -1},
                           {0.3f, 2.5f, 2.5f, 0.3f},
                           {0.3f, 2.5f, 2.5f, 0.3f},
                           {0, 0.3f, 0.3f, 0}};
    std::vector<point3> net;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) net.push_back({-2 + 4 * c / 3.0f, -2 + 4 * r / 3.0f, z[r][c]});
    return BezierPatchesP(1, 1, std::move(net), 12, 12);
}

// A rational quadratic by cubic surface: half a tube bent upwards along its length, its
// normals outwards.
std::unique_ptr<shape> RationalTube() {
    rbsurfFlags f;
    f.polynomial = 0;
    std::vector<point3> p;
    std::vector<float> w;
    const float ring[5][2] = {{-1.5f, 0}, {-1.5f, 1.5f}, {0, 1.5f}, {1.5f, 1.5f}, {1.5f, 0}};
    const float rw[5] = {1, 0.707107f, 1, 0.707107f, 1};
    for (int j = 0; j < 4; ++j) {
        const float y = -2 + 4 * j / 3.0f, lift = j == 1 || j == 2 ? 0.8f : 0;
        for (int i = 0; i < 5; ++i) {
            p.push_back({ring[i][0], y, ring[i][1] + lift});
            w.push_back(rw[i]);
        }
    }
    auto s = RbsurfP(f, 4, 3, 2, 3, {0, 0, 0, 0.5f, 0.5f, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, w, p);
    if (s) s->SetRes2d(16, 10);
    return s;
}

struct goldenCase {
    const char* name;
    std::unique_ptr<shape> (*make)();
    int shading;
};

const goldenCase kGolden[] = {
    {"pmsurf_smooth", BezierHill, 2},
    {"pmsurf_wireframe", BezierHill, 0},
    {"rbsurf_smooth", RationalTube, 2},
    {"rbsurf_wireframe", RationalTube, 0},
};

// Each kind seen from the standard eye, smooth-shaded under the light and as its grid lines.
TEST_F(surfaceDrawTest, EachKindMatchesItsGoldenPictures) {
    side = 128;
    ASSERT_TRUE(gl.Resize(side, side));
    for (const goldenCase& c : kGolden) {
        SCOPED_TRACE(c.name);
        w.ClearWorld();
        tarnVuport& v = PerspView(LookAtCamera({2.2f, -3.0f, 3.0f}, {2.2f, -3.0f, 3.0f}));
        v.Display().shadingMode = c.shading;
        std::unique_ptr<shape> s = c.make();
        ASSERT_NE(s, nullptr);
        s->SetHue(MakeColour(120, 200, 255));
        Add(std::move(s), "surface");
        const rgbImage image = Draw();
        if (const char* dir = std::getenv("TARN_PICTURE_OUT"))
            WritePng(std::string(dir) + "/" + c.name + ".png", image);
        const goldenCheck check =
            CheckGoldenImage(image, std::string(TARN_GOLDEN_DIR) + c.name + ".png", 8, 40);
        EXPECT_TRUE(check.ok) << check.detail;
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

}  // namespace
}  // namespace tarn
