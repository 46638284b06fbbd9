// Lighting set-up, lights, textures and the RENDER commands and diagnostics.
#include "render/lighting.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "display/view_area.h"
#include "render/render_commands.h"
#include "render/textures.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/frm_obj.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

using lightingTest = glWorldTest;

// Checks the lighting, texture and render-command code by setting up a display or texture, calling
// one function, and reading the result back from OpenGL, the display or the scripted dialogue. The
// lightingTest cases run in the fixture's offscreen context. The other two tests make their own
// scriptedDialogue and need no context. Settings such as the texture directory and the
// OpenGL-usable flag outlive the call that makes them, so the tests put them back once they have
// changed them.
TEST_F(lightingTest, ApplyLightingSetsTheSwitchesOfTheDisplay) {
    display& d = OrthoView().Display();
    // Columns one to four go into the display, the rest are what OpenGL must then report. The
    // colour material field is inverted: 0 turns GL_COLOR_MATERIAL on. The last row shows that
    // lighting off also switches off colour material and light 0, though both were asked for,
    // while shading 2 still gives GL_SMOOTH.
    const struct {
        int lightingOn, colourMaterialOff, lightOn, shading;
        bool lighting, colourMaterial, light0;
        GLint shadeModel;
    } kCases[] = {
        {1, 0, 1, 2, true, true, true, GL_SMOOTH},
        {1, 1, 1, 1, true, false, true, GL_FLAT},
        {1, 0, 0, 0, true, true, false, GL_FLAT},
        {0, 0, 1, 2, false, false, false, GL_SMOOTH},
    };
    for (const auto& c : kCases) {
        d.lightingOn = static_cast<uint8_t>(c.lightingOn);
        d.colourMaterial = static_cast<uint8_t>(c.colourMaterialOff);
        d.lightOn = static_cast<uint8_t>(c.lightOn);
        d.shadingMode = c.shading;
        // Starts each case with colour material off, so a row expecting it on cannot pass on what
        // the row before left behind.
        glDisable(GL_COLOR_MATERIAL);
        ApplyLighting(d);
        GLint shadeModel = 0;
        glGetIntegerv(GL_SHADE_MODEL, &shadeModel);
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, c.lighting);
        EXPECT_EQ(glIsEnabled(GL_COLOR_MATERIAL) == GL_TRUE, c.colourMaterial);
        EXPECT_EQ(glIsEnabled(GL_LIGHT0) == GL_TRUE, c.light0);
        EXPECT_EQ(shadeModel, c.shadeModel);
    }
}

// Each kind loads its own parameters into light 0 (identity model-view: camera coordinates).
TEST_F(lightingTest, NewLightReplacesTheLightByAPrototypeClone) {
    display& d = OrthoView().Display();
    // A fourth coordinate of 1 is a position and 0 a direction; light 1's direction is (1, 4, 2)
    // scaled to unit length. A cutoff of 180 is OpenGL's value for no spot cone, so only light 2
    // is a spotlight.
    const struct {
        int index;
        float position[4];
        float cutoff;
    } kCases[] = {
        {0, {5, 10, 10, 1}, 180},
        {1, {0.218218f, 0.872872f, 0.436436f, 0}, 180},
        {2, {5, 10, 10, 1}, 10},
    };
    // glLight transforms a position by the model-view matrix current at the call, so under any
    // other matrix the values read back would not be those in the table.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (const auto& c : kCases) {
        ASSERT_TRUE(NewLight(d, c.index));
        EXPECT_EQ(LightIndex(d), c.index);
        // The display must hold its own object, or changing its light would change the prototype
        // that later lights are cloned from.
        EXPECT_NE(d.lightP.get(), PrototypeLight(c.index));
        d.lightP->Apply();
        float position[4], cutoff = 0;
        glGetLightfv(GL_LIGHT0, GL_POSITION, position);
        glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(position[i], c.position[i], 1e-5) << c.index;
        EXPECT_FLOAT_EQ(cutoff, c.cutoff);
    }
    // An index past the last kind is refused and leaves the light of the final loop round, 2, in
    // place.
    EXPECT_FALSE(NewLight(d, 3));
    EXPECT_EQ(LightIndex(d), 2);
}

// The byte count is given apart from the size, so a test can make a texture whose pixels do not
// match its width and height.
std::unique_ptr<texture> PlainTexture(int width, int height, std::size_t bytes) {
    auto t = std::make_unique<texture>();
    t->width = width, t->height = height;
    // The product is formed in 64 bits and wraps only when narrowed: width 1431655766 gives
    // 4294967298, which is stored as 2.
    t->byteSize = static_cast<std::int32_t>(std::int64_t{width} * height * 3);  // wraps, as forged
    t->pixels = std::make_shared<std::vector<std::uint8_t>>(bytes, 128);
    return t;
}

// One row is a 1-D texture, more rows 2-D; pixels that do not cover the rows are refused.
TEST_F(lightingTest, BindTextureChoosesOneOrTwoDimensions) {
    const struct {
        int width, height;
        std::size_t bytes;
        bool bound, tex1d, tex2d;
    } kCases[] = {
        {4, 1, 12, true, true, false},
        {3, 2, 24, true, false, true},    // rows of 12 bytes: 9 and 3 padding
        {3, 2, 18, false, false, false},  // unpadded rows do not cover the picture
        // A forged width whose row length wraps in 32 bits, and one beyond what the driver
        // takes although the pixels are there.
        {1431655766, 1, 12, false, false, false},
        {100000, 1, 300000, false, false, false},
    };
    contextTextures context;
    for (const auto& c : kCases) {
        std::unique_ptr<texture> t = PlainTexture(c.width, c.height, c.bytes);
        glEnable(GL_TEXTURE_1D);
        glEnable(GL_TEXTURE_2D);
        EXPECT_EQ(BindTexture(*t, context), c.bound) << c.width << "x" << c.height;
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_1D) == GL_TRUE, c.tex1d);
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, c.tex2d);
        EXPECT_EQ(t->glName != 0, c.bound);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// The GL names in use among the first n.
int LiveNames(GLuint n) {
    // Name 0 is never a texture, so the count starts at 1. glIsTexture also says no to names that
    // were generated but never bound.
    int live = 0;
    for (GLuint name = 1; name <= n; ++name) live += glIsTexture(name) == GL_TRUE;
    return live;
}

// Textures made, bound and destroyed over and over keep the count of GL names in use flat: each
// texture's name goes with it, deleted at the next bind in its own drawing context.
TEST_F(lightingTest, TextureNamesAreReleasedWhenTheirTexturesGo) {
    contextTextures contextA, contextB;
    const int before = LiveNames(2000);
    for (int i = 0; i < 1000; ++i) {
        std::unique_ptr<texture> t = PlainTexture(4, 1, 12);
        ASSERT_TRUE(BindTexture(*t, contextA));
    }
    EXPECT_LE(LiveNames(2000), before + 1);

    auto t = PlainTexture(4, 1, 12);
    ASSERT_TRUE(BindTexture(*t, contextA));
    const GLuint name = t->glName;
    std::unique_ptr<texture> copy = t->Copy();  // a copy starts without names
    ASSERT_TRUE(BindTexture(*copy, contextA));
    EXPECT_NE(copy->glName, name);
    copy.reset();
    t.reset();
    auto other = PlainTexture(4, 1, 12);
    ASSERT_TRUE(BindTexture(*other, contextB));  // another context: nothing deleted here
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
    ASSERT_TRUE(BindTexture(*other, contextA));
    EXPECT_EQ(glIsTexture(name), GL_FALSE);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(textureTest, BuiltinTexturesShareTheirPixelsAndMissingFilesAreReported) {
    scriptedDialogue dialogue;
    SetTextureDirectory(TARN_RES_DIR);
    builtinTextures table;
    std::unique_ptr<texture> first = BuiltinTexture(table, 1), second = BuiltinTexture(table, 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name, std::string(TARN_RES_DIR) + "sky.bmp");
    EXPECT_EQ(first->pixels, second->pixels);
    EXPECT_EQ(second->width, 128);
    texture restored;
    restored.name = first->name;
    EXPECT_TRUE(RestoreTexturePixels(table, restored));
    EXPECT_EQ(restored.pixels, first->pixels);

    SetTextureDirectory("no-such-dir/");
    EXPECT_EQ(BuiltinTexture(table, 0), nullptr);
    restored.name = "no-such-dir/x.bmp";
    EXPECT_FALSE(RestoreTexturePixels(table, restored));
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"File named no-such-dir/checker.bmp does not exist!",
                                        "Unable to create new texture instance!",
                                        "File named no-such-dir/x.bmp does not exist!"}));
    SetTextureDirectory("res/");
}

// The offscreen context has 8 bits of each (offscreen_context.h); a view whose context the host
// has not started has none to tell.
TEST_F(lightingTest, DiagnosticsReportBitPlanesAndStatus) {
    EXPECT_EQ(BitPlanesText(OrthoView().Display()),
              "The number of R,G,B,Alpha bit planes:  8,8,8,8");
    orthoDpy notStarted(side, side);
    EXPECT_EQ(BitPlanesText(notStarted), "OpenGL not initialized or active!");

    glGetError();
    StatusCommand();
    const std::string noError = reinterpret_cast<const char*>(gluErrorString(GL_NO_ERROR));
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{noError, "Double buffering, Num Aux buffers:  no, 0"}));
}

// Lights placed by a frame and carried through another, here the standard view's matrix: what
// OpenGL holds, read back, is the frame's origin and y axis in camera coordinates. The standard
// camera has its eye at (10, 10, 10) and the axes x = (-1, 1, 0) / sqrt 2, y = (-1, -1, 2) /
// sqrt 6, z = (1, 1, 1) / sqrt 3. The frame stands at (0, 10, 0) with its y axis pointing down
// the world z axis: from the eye that point lies at d = (-10, 0, -10), in camera coordinates at
// (x.d, y.d, z.d) = (10 / sqrt 2, -10 / sqrt 6, -20 / sqrt 3), and the direction (0, 0, -1)
// becomes (0, -2 / sqrt 6, -1 / sqrt 3).
TEST_F(lightingTest, LightsArePlacedByOneFrameAndCarriedThroughAnother) {
    frame placement;
    placement[0] = 1, placement[1] = 0, placement[2] = 0;   // x axis
    placement[4] = 0, placement[5] = 0, placement[6] = -1;  // y axis, down
    placement[8] = 0, placement[9] = 1, placement[10] = 0;  // z axis
    SetOrigin(placement, {0, 10, 0});
    const frame view = StandardCamera().view;
    const float kPosition[4] = {7.0710678f, -4.0824829f, -11.547005f, 1};
    const float kDirection[3] = {0, -0.8164966f, -0.5773503f};
    const auto expectNear = [](const float* got, const float* want, int n, const char* what) {
        for (int i = 0; i < n; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << what << " " << i;
    };
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (const int index : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "light " << index);
        std::unique_ptr<light> l = PrototypeLight(index)->Clone();
        l->PlaceLight(placement);
        l->TransformLight(view);
        l->Apply();
        float position[4] = {0, 0, 0, 0}, direction[3] = {0, 0, 0}, cutoff = 0;
        glGetLightfv(GL_LIGHT0, GL_POSITION, position);
        glGetLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, direction);
        glGetLightfv(GL_LIGHT0, GL_SPOT_CUTOFF, &cutoff);
        if (index == 1) {
            const float towards[4] = {kDirection[0], kDirection[1], kDirection[2], 0};
            expectNear(position, towards, 4, "direction as a position at infinity");
        } else {
            expectNear(position, kPosition, 4, "position");
        }
        if (index == 2) {
            expectNear(direction, kDirection, 3, "spot direction");
            EXPECT_EQ(cutoff, 10);
        } else {
            EXPECT_EQ(cutoff, 180);
        }
    }
}

// A point light placed at a world point lights the side of a ball at the origin that faces
// it. The views carry their view matrix in the projection, so the coordinates the lighting
// works in are the world's. Seen from the standard camera, (0, 10, 0) lies from the ball's
// centre along (0, 1, 0), that is (1 / sqrt 2, -1 / sqrt 6, 1 / sqrt 3) in camera axes: to the
// right, below and in front, so the ball is brighter to the lower right; a light at the eye
// lights the middle of the ball most.
TEST_F(lightingTest, APlacedPointLightLightsTheSideOfTheBallFacingIt) {
    camera cam = StandardCamera();
    cam.focal = 8;  // the ball's radius is about 15 pixels, its centre near (32, 32)
    tarnVuport& v = PerspView(cam);
    display& d = v.Display();
    d.shadingMode = 2;
    auto ball = std::make_unique<dsphere>(1.0f, 16);
    ball->SetHue(MakeColour(255, 255, 255));
    Add(std::move(ball), "ball");
    const auto lightAt = [&](const point3& p) {
        frame placement;
        SetOrigin(placement, p);
        auto l = PrototypeLight(0)->Clone();
        l->PlaceLight(placement);
        d.lightP = HoldLight(std::move(l));
        return Draw();
    };
    const auto brightness = [](const rgbImage& image, int x, int y) {
        const unsigned char* p = ImagePixel(image, x, y);
        return p[0] + p[1] + p[2];
    };
    const rgbImage side = lightAt({0, 10, 0});
    const int lowerRight = brightness(side, 40, 38), upperLeft = brightness(side, 24, 26);
    EXPECT_GT(lowerRight, upperLeft + 300);
    EXPECT_GT(lowerRight, brightness(side, 24, 38));
    EXPECT_GT(lowerRight, brightness(side, 40, 26));
    const rgbImage front = lightAt({10, 10, 10});
    EXPECT_GT(brightness(front, 32, 32), brightness(front, 40, 38));
    EXPECT_GT(brightness(front, 32, 32), brightness(front, 24, 26));
}

TEST(renderCommandTest, LightKindAndShadingAreAskedAgainAfterBadAnswers) {
    scriptedDialogue dialogue;
    viewArea area{MakeFrameShape};
    display& d = area.ActiveView().Display();
    d.lightP = DefaultLight();
    dialogue.Answer("5").Answer("2").Answer("x").Answer("smooth").Answer("S");
    NewLightCommand(area);
    EXPECT_EQ(LightIndex(d), 2);
    ShadingCommand(area);
    EXPECT_EQ(d.shadingMode, 2);
    ShadingCommand(area);  // already smooth: nothing changes
    EXPECT_EQ(d.shadingMode, 2);
    EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{"Invalid input! Reenter value.",
                                                             "Invalid input! Reenter value."}));
    EXPECT_EQ(dialogue.Defaults().front(), "0");
}

}  // namespace
}  // namespace tarn
