// Drawing with fixed-function OpenGL into an offscreen context and reading the pixels back.
#include "render/offscreen_context.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <string>

#include "render/png_image.h"

namespace tarn {
// Test names show the surface by name.
void PrintTo(offscreenContext::surfaceChoice choice, std::ostream* out) {
    *out << (choice == offscreenContext::kPbufferOnly       ? "pbuffer"
             : choice == offscreenContext::kFramebufferOnly ? "framebuffer"
                                                            : "any surface");
}

namespace {

// Creates offscreen contexts, draws simple shapes with known pixel coverage and checks the pixels
// read back. The parameterised tests run once on a pbuffer and once on a framebuffer object, each
// with a fresh context that SetUp has made current, given a pixel projection and cleared. The
// remaining tests cover how contexts live together: being current, destruction, re-creation and
// refused sizes. The last compares a lit sphere with a stored picture. OpenGL counts rows from the
// bottom while the images count from the top, so row is height - 1 - y.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Pixel units with the origin at the bottom left; z from -1 (near) to 1 (far) in depth order.
void LoadPixelOrtho(int width, int height) {
    // Near 1 and far -1 cancel glOrtho's usual sign change of z, so z = -0.5 gets depth 0.25 and z
    // = 0.5 depth 0.75 in the default depth range. The model-view matrix is left as the current
    // one.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, 1, -1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Depth is cleared to 1, the farthest value, so the first thing drawn at a pixel passes a GL_LESS
// test.
void ClearBlack() {
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// A pixel is filled when its centre lies inside, so with the pixel projection edges at 16 and 48
// fill columns 16 to 47, exactly 32 of them.
void DrawRect(float x0, float y0, float x1, float y1, float z, GLubyte r, GLubyte g, GLubyte b) {
    glColor3ub(r, g, b);
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, z);
    glVertex3f(x1, y0, z);
    glVertex3f(x1, y1, z);
    glVertex3f(x0, y1, z);
    glEnd();
}

std::string PixelText(const rgbImage& image, int x, int y) {
    const unsigned char* p = ImagePixel(image, x, y);
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
}

// Counts exact matches only, so a blended or slightly wrong colour lowers the count.
int CountPixels(const rgbImage& image, const char* rgb) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) count += PixelText(image, x, y) == rgb;
    return count;
}

// Each test gets its own context on the surface named by the parameter. A failed ASSERT in SetUp
// keeps the test body from running without a context.
class offscreenSurfaceTest : public testing::TestWithParam<offscreenContext::surfaceChoice> {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.Create(kWidth, kHeight, GetParam())) << gl_.Error();
        ASSERT_TRUE(gl_.IsCurrent());
        LoadPixelOrtho(kWidth, kHeight);
        ClearBlack();
    }
    offscreenContext gl_;
};

// The depths are lower limits, as a driver may give more bits than asked for.
TEST_P(offscreenSurfaceTest, BuffersHaveTheAskedDepths) {
    EXPECT_EQ(gl_.UsesFramebufferObject(), GetParam() == offscreenContext::kFramebufferOnly);
    EXPECT_GE(gl_.RedBits(), 8);
    EXPECT_GE(gl_.GreenBits(), 8);
    EXPECT_GE(gl_.BlueBits(), 8);
    EXPECT_GE(gl_.AlphaBits(), 8);
    EXPECT_GE(gl_.DepthBits(), 16);
    EXPECT_FALSE(gl_.Renderer().empty());
}

// A quad over the top half of GL's picture lands in the top rows of the image: the read-back is
// turned over so that row 0 is the top row.
TEST_P(offscreenSurfaceTest, RedQuadOnBlackInTheTopRows) {
    // The quad spans y 24 to 48 from the bottom, which is rows 0 to 23 of the image. It fills 32 *
    // 24 = 768 pixels, leaving 2304 of the 3072 black; the points tested lie just inside and
    // outside its edges.
    DrawRect(16, 24, 48, 48, 0, 255, 0, 0);
    glFinish();
    const rgbImage image = gl_.ReadPixels();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_EQ(PixelText(image, 16, 0), "255,0,0");
    EXPECT_EQ(PixelText(image, 47, 23), "255,0,0");
    EXPECT_EQ(PixelText(image, 15, 0), "0,0,0");
    EXPECT_EQ(PixelText(image, 48, 10), "0,0,0");
    EXPECT_EQ(PixelText(image, 32, 24), "0,0,0");
    EXPECT_EQ(CountPixels(image, "255,0,0"), 32 * 24);
    EXPECT_EQ(CountPixels(image, "0,0,0"), kWidth * kHeight - 32 * 24);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The nearer green quad covers the red one whichever is drawn first.
TEST_P(offscreenSurfaceTest, DepthTestKeepsTheNearerQuad) {
    for (bool greenFirst : {false, true}) {
        SCOPED_TRACE(greenFirst ? "green first" : "red first");
        // Clearing the depth buffer too is needed here, or depths from the first order would
        // decide the second.
        ClearBlack();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        if (greenFirst) DrawRect(8, 8, 40, 40, -0.5f, 0, 255, 0);
        DrawRect(0, 0, 32, 32, 0.5f, 255, 0, 0);
        if (!greenFirst) DrawRect(8, 8, 40, 40, -0.5f, 0, 255, 0);
        const rgbImage image = gl_.ReadPixels();
        // These points are given in OpenGL's upward y and turned into image rows with 47 - y.
        EXPECT_EQ(PixelText(image, 20, 47 - 20), "0,255,0");  // overlap
        EXPECT_EQ(PixelText(image, 2, 47 - 2), "255,0,0");    // red only
        EXPECT_EQ(PixelText(image, 38, 47 - 38), "0,255,0");  // green only
        // All 1024 green pixels must show in both orders, including those where red was drawn
        // later.
        EXPECT_EQ(CountPixels(image, "0,255,0"), 32 * 32);
    }
}

// Picking reads the back buffer before any swap: the pixel drawn last is there.
TEST_P(offscreenSurfaceTest, BackBufferReadsWhatWasJustDrawn) {
    // Blue 5/255 is stored as the whole number 5 in an 8-bit channel. The point sits on the centre
    // of pixel (10, 20), so exactly that pixel is set.
    glColor3f(0, 0, 5.0f / 255);
    glPointSize(1);
    glBegin(GL_POINTS);
    glVertex2f(10.5f, 20.5f);
    glEnd();
    glFlush();
    // A framebuffer object has no back buffer; its picture is in colour attachment 0, and naming
    // GL_BACK there would be an error.
    glReadBuffer(gl_.UsesFramebufferObject() ? GL_COLOR_ATTACHMENT0_EXT : GL_BACK);
    // Starting from 1 makes a read that writes nothing fail the checks below.
    GLfloat rgb[3] = {1, 1, 1};
    glReadPixels(10, 20, 1, 1, GL_RGB, GL_FLOAT, rgb);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FLOAT_EQ(rgb[0], 0);
    EXPECT_NEAR(rgb[2] * 255, 5, 1e-3);
}

TEST_P(offscreenSurfaceTest, ResizeKeepsTheContext) {
    // GL_FLAT is not the initial shade model, so a resize that made a new context would show up as
    // GL_SMOOTH.
    glShadeModel(GL_FLAT);
    ASSERT_TRUE(gl_.Resize(32, 16)) << gl_.Error();
    GLint shade = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_EQ(shade, GL_FLAT);
    // The old projection still spans 64 x 48, so it has to be loaded again for the new size.
    LoadPixelOrtho(32, 16);
    ClearBlack();
    DrawRect(0, 0, 32, 16, 0, 0, 0, 255);
    const rgbImage image = gl_.ReadPixels();
    ASSERT_EQ(image.width, 32);
    ASSERT_EQ(image.height, 16);
    EXPECT_EQ(CountPixels(image, "0,0,255"), 32 * 16);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, offscreenSurfaceTest,
                         testing::Values(offscreenContext::kPbufferOnly,
                                         offscreenContext::kFramebufferOnly),
                         [](const auto& info) {
                             // These names end the test names, where gtest accepts only letters,
                             // digits and underscores.
                             return info.param == offscreenContext::kPbufferOnly ? "Pbuffer"
                                                                                 : "Framebuffer";
                         });

// Two views each own a context; the display they share must outlive the first one destroyed.
TEST(offscreenContextTest, ContextSurvivesAnotherBeingDestroyed) {
    offscreenContext kept;
    ASSERT_TRUE(kept.Create(8, 8)) << kept.Error();
    {
        offscreenContext other;
        ASSERT_TRUE(other.Create(4, 4)) << other.Error();
        EXPECT_FALSE(kept.IsCurrent());
        // Creating the second context made it current. Switching back first means it is destroyed
        // while this one is in use, which is the case under test.
        ASSERT_TRUE(kept.MakeCurrent());
    }
    EXPECT_TRUE(kept.IsCurrent()) << "destroying another context released this one";
    ASSERT_TRUE(kept.MakeCurrent()) << kept.Error();
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(PixelText(kept.ReadPixels(), 7, 7), "255,255,0");
}

TEST(offscreenContextTest, RecreateAfterAllContextsAreGone) {
    // The second round starts after the first context has gone, so whatever was closed with it
    // must be opened again.
    for (int round = 0; round < 2; ++round) {
        offscreenContext gl;
        ASSERT_TRUE(gl.Create(4, 4)) << "round " << round << ": " << gl.Error();
    }
}

TEST(offscreenContextTest, RefusesBadSizesAndReadsNothingWhenNotCurrent) {
    offscreenContext gl;
    EXPECT_FALSE(gl.Create(0, 10));
    EXPECT_EQ(gl.Error(), "offscreen size 0x10 is outside 1..16384");
    EXPECT_FALSE(gl.IsCreated());
    EXPECT_FALSE(gl.MakeCurrent());
    ASSERT_TRUE(gl.Create(4, 4)) << gl.Error();
    // A refused resize leaves the context and its old size of 4 usable.
    EXPECT_FALSE(gl.Resize(-1, 4));
    EXPECT_EQ(gl.Error(), "offscreen size is outside 1..16384");
    EXPECT_EQ(gl.Width(), 4);
    // Release only stops the context being current. Reading then gives an empty image, and
    // MakeCurrent brings the same context back.
    gl.Release();
    EXPECT_FALSE(gl.IsCurrent());
    EXPECT_EQ(gl.ReadPixels().width, 0);
    ASSERT_TRUE(gl.MakeCurrent());
    EXPECT_EQ(gl.ReadPixels().width, 4);
}

// A smooth-shaded, lit GLU sphere under a perspective projection, against its golden picture.
void DrawLitSphere() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(40, double(kWidth) / kHeight, 1, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 4, 0, 0, 0, 0, 1, 0);
    const GLfloat position[] = {2, 3, 4, 0};
    const GLfloat white[] = {1, 1, 1, 1};
    const GLfloat ambient[] = {0.15f, 0.15f, 0.15f, 1};
    // The light is set after gluLookAt because its direction is transformed by the matrix current
    // at the call.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glShadeModel(GL_SMOOTH);
    // The tracked material is chosen before tracking is enabled, since enabling at once copies the
    // current colour into it. From then on glColor sets ambient and diffuse, while the specular
    // part stays white.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    glMaterialf(GL_FRONT, GL_SHININESS, 40);
    glColor3ub(40, 120, 220);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    // Seen from distance 4 with a 40 degree view, radius 1.2 draws a disc of about 21 pixels
    // radius, so the corners stay background.
    gluSphere(quadric, 1.2, 32, 24);
    gluDeleteQuadric(quadric);
    glFinish();
}

TEST(offscreenContextTest, LitSphereMatchesGolden) {
    offscreenContext gl;
    ASSERT_TRUE(gl.Create(kWidth, kHeight)) << gl.Error();
    DrawLitSphere();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const rgbImage image = gl.ReadPixels();
    // Centre on the sphere, lit; corner on the black background.
    EXPECT_GT(ImagePixel(image, 32, 24)[2], 100);
    EXPECT_EQ(PixelText(image, 0, 0), "0,0,0");
    // Up to 30 pixels may differ by more than 6 in a channel, which leaves room for small rounding
    // differences between renderers.
    const goldenCheck check = CheckGoldenImage(image, TARN_GOLDEN_DIR "offscreen_lit.png", 6, 30);
    if (!check.ok) WritePng(testing::TempDir() + "offscreen_lit_actual.png", image);
    EXPECT_TRUE(check.ok) << check.detail << "; picture drawn now: " << testing::TempDir()
                          << "offscreen_lit_actual.png";
}

}  // namespace
}  // namespace tarn
