// Drawing the world into real pixels: blocks, hidden shapes, curves under lighting, a textured
// five-corner face, and the golden picture of a lit, smooth-shaded, textured block.
#include <GL/gl.h>

#include <cstdlib>

#include "render/gdi_helpers.h"
#include "render/gl_overlay.h"
#include "render/gl_render_context.h"
#include "render/textures.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/gen_dsurf.h"
#include "shapes/discrete/poly_curve.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

constexpr colour kRed = MakeColour(255, 0, 0);
constexpr colour kGreen = MakeColour(0, 255, 0);

std::unique_ptr<block> BlockAt(float x, float y, float side, colour hue) {
    auto b = std::make_unique<block>(side, side, side);
    frame f;
    SetOrigin(f, {x, y, 0});
    b->SetFrame(f);
    b->SetHue(hue);
    return b;
}

// Constant shading without lighting: faces in their hue exactly.
void Unlit(tarnVuport& v) {
    v.Display().lightingOn = 0;
    v.Display().shadingMode = 1;
}

using drawTest = glWorldTest;

TEST_F(drawTest, RedBlockOnBlackIsRedWhereItShouldBe) {
    Unlit(OrthoView());
    Add(BlockAt(-1, -1, 2, kRed), "box");  // pixels 24 to 40 in x and y
    const rgbImage image = Draw();
    EXPECT_EQ(Rgb(image, 32, 32), "255,0,0");
    EXPECT_EQ(Rgb(image, 25, 25), "255,0,0");
    EXPECT_EQ(Rgb(image, 39, 39), "255,0,0");
    EXPECT_EQ(Rgb(image, 20, 32), "0,0,0");
    EXPECT_EQ(Rgb(image, 44, 32), "0,0,0");
    EXPECT_EQ(CountColour(image, "255,0,0"), 16 * 16);
}

TEST_F(drawTest, WireframeDrawsTheEdgesOnly) {
    Unlit(OrthoView());
    view->Display().shadingMode = 0;
    Add(BlockAt(-1, -1, 2, kRed), "box");
    const rgbImage image = Draw();
    EXPECT_EQ(Rgb(image, 32, 32), "0,0,0");
    EXPECT_GT(CountColour(image, "255,0,0"), 4 * 14);
}

TEST_F(drawTest, HiddenShapeIsNotDrawn) {
    Unlit(OrthoView());
    Add(BlockAt(-3, -1, 2, kGreen), "hidden").SetVisible(false);
    Add(BlockAt(1, -1, 2, kRed), "shown");
    const rgbImage image = Draw();
    EXPECT_EQ(CountColour(image, "0,255,0"), 0);
    EXPECT_EQ(Rgb(image, 48, 32), "255,0,0");
}

// A curve without the shown-when-lit flag goes when lighting is on; the coordinate axes have
// the flag and stay. Lighting off brings the curve back.
TEST_F(drawTest, LightingHidesCurvesWithoutTheirFlagButKeepsTheAxes) {
    tarnVuport& v = PerspView(LookAtCamera({0, 0, 12}, {0, 0, 1}));
    auto curve = std::make_unique<polyCurve>(std::vector<point3>{{-2, -3, 0}, {3, -3, 0}});
    curve->SetHue(kGreen);
    Add(std::move(curve), "line");
    v.Display().lightingOn = 1;
    const rgbImage lit = Draw();
    EXPECT_EQ(CountColour(lit, "0,255,0"), 0);
    EXPECT_GT(CountColour(lit, "255,255,255"), 10);  // the white axes

    v.Display().lightingOn = 0;
    const rgbImage unlit = Draw();
    EXPECT_GT(CountColour(unlit, "0,255,0"), 10);
    EXPECT_GT(CountColour(unlit, "255,255,255"), 10);
}

// A 2 x 2 texture: red, green (bottom row), blue, yellow (top row).
std::unique_ptr<texture> FourTexels() {
    auto t = std::make_unique<texture>();
    t->name = "four";
    t->width = t->height = 2;
    t->byteSize = 12;
    t->pixels = std::make_shared<std::vector<std::uint8_t>>(
        std::vector<std::uint8_t>{255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 0, 0, 0});
    t->envMode = GL_MODULATE;
    return t;
}

// One face of five corners c0 ... c4: the square c0 c1 c2 c3 and the wedge c0 c3 c4 left of it.
std::unique_ptr<genDsurf> Pentagon() {
    auto body = std::make_unique<dsfBody>();
    body->points = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}, {-3, 0, 0}};
    body->normals = {{0, 0, 1}};
    for (int i = 0; i < 5; ++i) body->vertices.push_back({i, 0, 0, 0});
    body->findices = {0};
    body->vindices = {0, 1, 2, 3, 4};
    body->facets = {{0, 4, 0, false, false}};
    return std::make_unique<genDsurf>(std::move(body), nullptr);
}

// The quad (c0, c1, c2, c3) carries the whole texture square; the triangle (c0, c3, c4) gets
// (0,0), (1,0), (1,1): red at its bottom, green at its top, yellow at its tip.
TEST_F(drawTest, TexturedFaceOfFiveCornersIsAQuadAndATriangle) {
    Unlit(OrthoView());
    genDsurf& face = Add(Pentagon(), "pentagon");
    face.SetTexture(FourTexels());
    const rgbImage image = Draw();
    const struct {
        float x, y;
        const char* rgb;
    } kSamples[] = {
        {-1, -1, "255,0,0"},      {1, -1, "0,255,0"},      {1, 1, "255,255,0"},
        {-1, 1, "0,0,255"},       {-2.6f, 0, "255,255,0"}, {-2.2f, -1.2f, "255,0,0"},
        {-2.2f, 1.2f, "0,255,0"},
    };
    for (const auto& s : kSamples) {
        const int px = static_cast<int>(8 * (s.x + 4)), py = static_cast<int>(8 * (4 - s.y));
        EXPECT_EQ(Rgb(image, px, py), s.rgb) << "at " << s.x << "," << s.y;
    }
}

// The overlay pass draws in pixels from the top left, clipped to the view: a cross in the
// corner keeps the parts inside, text is drawn with the built-in font.
TEST_F(drawTest, OverlayDrawsClippedCrossesAndText) {
    tarnVuport& v = OrthoView();
    Draw();
    glOverlayDevice overlay;
    overlay.Begin(kSide, kSide);
    DrawCross(overlay, v.Display(), 0, 0);
    DrawText(overlay, 20, 20, "T!", 1);
    overlay.End();
    const rgbImage image = gl.ReadPixels();
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(Rgb(image, i, 0), "255,255,255") << i;
        EXPECT_EQ(Rgb(image, 0, i), "255,255,255") << i;
    }
    EXPECT_EQ(Rgb(image, 1, 1), "0,0,0");
    // Two strokes of three pixels (the end pixel is left out, as on a window) sharing the
    // corner; "T": a bar of five pixels and six more of its stem.
    EXPECT_EQ(CountColour(image, "255,255,255"), 5 + 5 + 6);
    EXPECT_EQ(Rgb(image, 22, 26), "255,255,255");
}

// The block's faces sent from arrays in one draw give the very pixels of the quads sent one
// vertex at a time, lit and unlit, flat and smooth, in perspective.
TEST_F(drawTest, BlockFacesFromArraysMatchTheQuadsSentVertexByVertex) {
    struct vertexByVertex final : glRenderContext {
        using glRenderContext::glRenderContext;
        void FacedQuads(const point3* pts, const int (*quads)[4], int count,
                        const vector3* faceNormals) override {
            renderContext::FacedQuads(pts, quads, count, faceNormals);
        }
    };
    tarnVuport& v = PerspView(LookAtCamera({3.0f, 2.2f, 2.0f}, {3.0f, 2.2f, 2.0f}));
    block& b = Add(BlockAt(-1, -1, 2, MakeColour(255, 200, 120)), "box");
    b.SetFrame([] {
        frame f;
        SetOrigin(f, {-1, -1, -1});
        return f;
    }());
    for (const int lighting : {0, 1}) {
        for (const int shading : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "lighting " << lighting << " shading " << shading);
            v.Display().lightingOn = lighting;
            v.Display().shadingMode = shading;
            const auto drawn = [&](glRenderContext&& context) {
                BeginScenePass(v.Display(), v.depthBuffer != 0);
                b.Draw(context);
                return gl.ReadPixels();
            };
            const rgbImage fromArrays = drawn(glRenderContext(v.Display()));
            const rgbImage byVertex = drawn(vertexByVertex(v.Display()));
            EXPECT_GT(side * side - CountColour(fromArrays, "0,0,0"), 300);
            EXPECT_EQ(fromArrays.pixels, byVertex.pixels);
        }
    }
}

// The client arrays stay on between the draws of a pass, the normal array only while draws
// bring normals, and both are off once the pass's context ends.
TEST_F(drawTest, ClientArraysFollowTheDrawsAndEndWithThePass) {
    tarnVuport& v = OrthoView();
    const point3 square[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    const vector3 up[1] = {{0, 0, 1}};
    const int quad[1][4] = {{0, 1, 2, 3}};
    BeginScenePass(v.Display(), v.depthBuffer != 0);
    {
        glRenderContext context(v.Display());
        context.FacedQuads(square, quad, 1, up);
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_TRUE(glIsEnabled(GL_NORMAL_ARRAY));
        context.DrawArrays(primitive::kLineLoop, square, 0, 4);
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
        context.FacedQuads(square, quad, 1, up);
    }
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A lit, smooth-shaded block with the checker texture, seen from the standard eye.
TEST_F(drawTest, LitTexturedBlockMatchesItsGoldenPicture) {
    SetTextureDirectory(TARN_RES_DIR);
    side = 256;
    ASSERT_TRUE(gl.Resize(side, side));
    tarnVuport& v = PerspView(LookAtCamera({3.0f, 2.2f, 2.0f}, {3.0f, 2.2f, 2.0f}));
    v.Display().shadingMode = 2;
    block& b = Add(BlockAt(-1, -1, 2, MakeColour(255, 200, 120)), "box");
    b.SetFrame([] {
        frame f;
        SetOrigin(f, {-1, -1, -1});
        return f;
    }());
    builtinTextures textures;
    b.SetTexture(BuiltinTexture(textures, 0));
    ASSERT_TRUE(b.HasTexture());
    const rgbImage image = Draw();
    if (const char* out = std::getenv("TARN_PICTURE_OUT")) WritePng(out, image);
    const goldenCheck check =
        CheckGoldenImage(image, std::string(TARN_GOLDEN_DIR) + "lit_textured_block.png", 8, 40);
    EXPECT_TRUE(check.ok) << check.detail;
    SetTextureDirectory("res/");
}

}  // namespace
}  // namespace tarn
