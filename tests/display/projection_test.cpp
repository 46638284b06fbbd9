// Projections and mappings of both displays, and the standard cameras.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "display/display_math.h"
#include "display/ortho_dpy.h"
#include "display/persp_dpy.h"
#include "recorders.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// The tests check how both displays map world points to clip space, to the unit view square and to
// pixels, and back from pixels to the window. Tables of hand-worked points cover the perspective
// and orthographic mappings, and other tests cover the standard cameras, window shape and the
// projection sent to GL. The last tests put a scripted dialogue in place before an operation that
// cannot be done and compare the messages it collects, so each case must report exactly once.
struct perspCase {
    const char* name;
    float focal;
    point3 p;
    bool mapped;
    float u, v;
};

// With the camera at the origin, u = 0.5 + 0.5 f x / -z, and v is the same with y divided by the
// 0.75 aspect. For (0.5, 0.375, -1) at f = 1 both give 0.75; at f = 2, x = 0.5 reaches the right
// edge, u = 1. The near plane lies 0.1 in front of the eye.
TEST(PerspDpy, MapsKnownPointsAndRejectsThoseNotBeyondTheNearPlane) {
    const perspCase cases[] = {
        {"centre of view", 1, {0, 0, -1}, true, 0.5f, 0.5f},
        {"window corner region", 1, {0.5f, 0.375f, -1}, true, 0.75f, 0.75f},
        {"right edge at f = 2", 2, {0.5f, 0, -1}, true, 1.0f, 0.5f},
        {"just beyond the near plane", 1, {0.1f, 0, -0.11f}, true, 0.5f + 0.5f / 1.1f, 0.5f},
        {"behind the eye", 1, {0, 0, 0.5f}, false, 0, 0},
        {"nearer than the near plane", 1, {0, 0, -0.05f}, false, 0, 0},
    };
    for (const perspCase& c : cases) {
        SCOPED_TRACE(c.name);
        perspDpy d(640, 480);
        camera cam;
        cam.focal = c.focal;
        d.SetCamera(cam);
        // The start value lies outside the view square, so a mapping that reports success without
        // writing u and v fails the test.
        float u = -7, v = -7;
        EXPECT_EQ(d.WorldToVuport(c.p.x, c.p.y, c.p.z, u, v), c.mapped);
        clipPoint clip;
        d.WorldToClip(c.p.x, c.p.y, c.p.z, clip);
        if (c.mapped) {
            EXPECT_NEAR(u, c.u, 1e-5);
            EXPECT_NEAR(v, c.v, 1e-5);
        } else {
            EXPECT_FALSE(d.InsideVuport(clip));
            // A rejected point must set the pixel to (0, 0) and not leave the caller's old values,
            // here -1.
            int pixel[2] = {-1, -1};
            EXPECT_FALSE(d.WorldToScreen(c.p.x, c.p.y, c.p.z, pixel));
            EXPECT_EQ(pixel[0], 0);
            EXPECT_EQ(pixel[1], 0);
        }
    }
}

TEST(PerspDpy, DepthRunsFromNearToFarAndPixelsGrowDownwards) {
    perspDpy d(640, 480);
    d.SetCamera(camera{});
    vector3 uvz;
    // Depth is 0 at the near plane, 0.1 away, and 1 at the far plane, 1000 away. The point sits
    // slightly beyond the near plane because nearer ones are rejected.
    ASSERT_TRUE(d.WorldToVuport(0, 0, -0.1001f, uvz));
    EXPECT_NEAR(uvz.z, 0, 1e-3);
    ASSERT_TRUE(d.WorldToVuport(0, 0, -1000, uvz));
    EXPECT_NEAR(uvz.z, 1, 1e-4);
    clipPoint beyond;
    d.WorldToClip(0, 0, -1001, beyond);
    EXPECT_FALSE(d.InsideVuport(beyond));

    int pixel[2];
    // This point has u = v = 0.75. Pixel rows count from the top, so y is 480 x (1 - 0.75) = 120
    // while x is 640 x 0.75 = 480.
    ASSERT_TRUE(d.WorldToScreen(0.5f, 0.375f, -1, pixel));
    EXPECT_EQ(pixel[0], 480);
    EXPECT_EQ(pixel[1], 120);
    float wx, wy;
    d.ScreenToWindow(480, 120, wx, wy);
    EXPECT_NEAR(wx, 0.5f, 1e-6);
    EXPECT_NEAR(wy, 0.375f, 1e-6);
}

TEST(PerspDpy, StandardCameraLooksAtTheOriginFromTenTenTen) {
    perspDpy d(640, 480);
    d.SetCamera(StandardCamera());
    point3 eye;
    ASSERT_TRUE(d.GetEyePoint(eye));
    EXPECT_NEAR(eye.x, 10, 1e-4);
    EXPECT_NEAR(eye.y, 10, 1e-4);
    EXPECT_NEAR(eye.z, 10, 1e-4);
    EXPECT_NEAR(d.GetViewDistance(), std::sqrt(300.0f), 1e-3);
    vector3 dir;
    d.GetViewDirection(dir);
    const float k = -1 / std::sqrt(3.0f);
    EXPECT_NEAR(dir.x, k, 1e-5);
    EXPECT_NEAR(dir.y, k, 1e-5);
    EXPECT_NEAR(dir.z, k, 1e-5);
    float u, v;
    ASSERT_TRUE(d.WorldToVuport(0, 0, 0, u, v));
    EXPECT_NEAR(u, 0.5f, 1e-5);
    EXPECT_NEAR(v, 0.5f, 1e-5);
    // Upright: world +z appears above the origin, and the camera x axis is horizontal.
    ASSERT_TRUE(d.WorldToVuport(0, 0, 1, u, v));
    EXPECT_NEAR(u, 0.5f, 1e-5);
    EXPECT_GT(v, 0.5f);
    frame g;
    InvertRigid(StandardCamera().view, g);
    // The z component of the camera's x axis is compared exactly: it must be zero, not merely
    // small, for the horizon to be level.
    EXPECT_EQ(g[2], 0.0f);
    EXPECT_EQ(StandardCamera().focal, 1.0f);
}

TEST(OrthoDpy, OrthographicCameraKeepsWorldXAndY) {
    const camera& cam = OrthographicCamera();
    const vector3 x = ApplyToVector(cam.view, kXAxis), y = ApplyToVector(cam.view, kYAxis);
    EXPECT_NEAR(x.x, 1, 1e-6);
    EXPECT_NEAR(y.y, 1, 1e-6);
    frame g;
    InvertRigid(cam.view, g);
    // The eye is a million units up. Floats of that size are 0.0625 apart, hence the wide
    // tolerance.
    EXPECT_NEAR(g[14], 1000000, 1);
    orthoDpy d(640, 480);
    d.SetCamera(cam);
    vector3 dir;
    d.GetViewDirection(dir);
    EXPECT_NEAR(dir.z, -1, 1e-6);
}

// The x range rules: the height is always the width times the aspect, laid about the old y centre.
// By default that is 20 x 0.75 = 15, and 640 / 20 = 480 / 15 = 32 pixels a unit on both axes.
TEST(OrthoDpy, WindowFollowsTheAspectAboutItsYCentre) {
    orthoDpy d(640, 480);
    float x0, y0, x1, y1;
    d.GetWindow(x0, y0, x1, y1);
    EXPECT_FLOAT_EQ(x0, -10);
    EXPECT_FLOAT_EQ(x1, 10);
    EXPECT_FLOAT_EQ(y0, -7.5f);
    EXPECT_FLOAT_EQ(y1, 7.5f);
    EXPECT_FLOAT_EQ(d.sx, 32);
    EXPECT_FLOAT_EQ(d.sy, 32);

    // The width is 10, so the height becomes 7.5 and y runs over 3 +- 3.75.
    d.SetWindow(-4, 2, 6, 4);  // x range kept, y centred on 3
    d.GetWindow(x0, y0, x1, y1);
    EXPECT_FLOAT_EQ(y0, -0.75f);
    EXPECT_FLOAT_EQ(y1, 6.75f);

    // The aspect is now 600 / 300 = 2, so the height is 20 and y runs over 3 +- 10.
    d.SetViewport(0, 300, 600);  // a tall view: same x range and centre, taller window
    d.GetWindow(x0, y0, x1, y1);
    EXPECT_FLOAT_EQ(x0, -4);
    EXPECT_FLOAT_EQ(x1, 6);
    EXPECT_FLOAT_EQ(y0, -7);
    EXPECT_FLOAT_EQ(y1, 13);
    EXPECT_EQ(d.fullPane, 0);
    EXPECT_FLOAT_EQ(d.aspect, 2);
}

TEST(OrthoDpy, ScreenMappingsMatchTheWindow) {
    orthoDpy d(640, 480);
    struct {
        point3 p;
        bool inside;
        int px, py;
    } const cases[] = {
        {{0, 0, 5}, true, 320, 240},
        {{10, 7.5f, 0}, true, 640, 0},
        {{-10, -7.5f, 0}, true, 0, 480},
        {{11, 0, 0}, false, 672, 240},
        {{1e12f, 0, 0}, false, 0, 0},
        // Half a pixel right of and below the origin, 239.5 rows above the bottom: rows are
        // floored before they are counted down from the top, as WindowToScreen counts them.
        {{1 / 64.0f, -1 / 64.0f, 0}, true, 320, 241},
    };
    for (const auto& c : cases) {
        int pixel[2];
        EXPECT_EQ(d.WorldToScreen(c.p.x, c.p.y, c.p.z, pixel), c.inside) << c.p.x;
        EXPECT_EQ(pixel[0], c.px) << c.p.x;
        EXPECT_EQ(pixel[1], c.py) << c.p.x;
        if (!c.inside) continue;
        int wx = -1, wy = -1;
        d.WindowToScreen(c.p.x, c.p.y, wx, wy);
        EXPECT_EQ(wx, c.px) << c.p.x;
        EXPECT_EQ(wy, c.py) << c.p.x;
    }
    float wx, wy;
    d.ScreenToWindow(480, 120, wx, wy);
    EXPECT_FLOAT_EQ(wx, 5);
    EXPECT_FLOAT_EQ(wy, 3.75f);
    vector3 uvz;
    EXPECT_TRUE(d.WorldToVuport(5, 3.75f, 2, uvz));
    EXPECT_FLOAT_EQ(uvz.x, 0.75f);
    EXPECT_FLOAT_EQ(uvz.y, 0.75f);
    EXPECT_FLOAT_EQ(uvz.z, -2);
    clipPoint viaMatrix = Transform4(d.WclipTr, 5, 3.75f, 2);
    EXPECT_FLOAT_EQ(viaMatrix.x, 0.75f);
    EXPECT_FLOAT_EQ(viaMatrix.y, 0.75f);
}

TEST(Displays, SetGLProjectionLoadsTheSameVolumeAsWclipTr) {
    test::recordingProjection gl;
    perspDpy p(640, 480);
    camera cam;
    cam.focal = 2;
    p.SetCamera(cam);
    p.SetGLProjection(gl);
    orthoDpy o(640, 480);
    o.SetGLProjection(gl);
    ASSERT_EQ(gl.calls.size(), 7u);
    // The viewport is the view's own pixels; both volumes are raised by one of its 480 rows
    // (0.075 / 480 on the near plane at f = 2, 15 / 480 world units in the x-y window).
    const std::vector<double> viewport = {0, 0, 640, 480};
    EXPECT_EQ(gl.calls[0].op, 'V');
    EXPECT_EQ(gl.calls[0].args, viewport);
    EXPECT_EQ(gl.calls[1].op, 'I');
    EXPECT_EQ(gl.calls[2].op, 'F');
    const double frustum[] = {-0.05, 0.05, -0.0375 + 0.00015625, 0.0375 + 0.00015625, 0.1, 1000};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(gl.calls[2].args[i], frustum[i], 1e-8) << i;
    EXPECT_EQ(gl.calls[3].op, 'M');
    EXPECT_EQ(gl.calls[4].args, viewport);
    EXPECT_EQ(gl.calls[6].op, 'O');
    const double ortho[] = {-10, 10, -7.5 + 0.03125, 7.5 + 0.03125, -100, 100};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(gl.calls[6].args[i], ortho[i], 1e-6) << i;
}

TEST(OrthoDpy, OperationsWithoutTheStandardProjectionReport) {
    struct {
        const char* text;
        std::function<void(orthoDpy&)> run;
    } const cases[] = {
        {"stdproj false in orthoDpy::InsideVuport!",
         [](orthoDpy& d) {
             EXPECT_FALSE(d.InsideVuport({0.5f, 0.5f, 0, 1}));
         }},
        {"stdproj false in orthoDpy::ClipToVuport!",
         [](orthoDpy& d) {
             float u, v;
             EXPECT_FALSE(d.ClipToVuport({0.5f, 0.5f, 0, 1}, u, v));
         }},
        {"stdProj false in orthoDpy::ClipToScreen!",
         [](orthoDpy& d) {
             float x, y;
             EXPECT_FALSE(d.ClipToScreen({0.5f, 0.5f, 0, 1}, x, y));
         }},
        {"stdproj false in orthoDpy::ClipToScreenNC!",
         [](orthoDpy& d) {
             float x, y;
             d.ClipToScreenNC({0.5f, 0.5f, 0, 1}, x, y);
         }},
        {"stdproj false in orthoDpy::ScreenToWindow!",
         [](orthoDpy& d) {
             float x, y;
             d.ScreenToWindow(1, 1, x, y);
         }},
        {"stdproj false in orthoDpy::ViewPlaneRay!",
         [](orthoDpy& d) {
             vector3 r;
             d.ViewPlaneRay(1, 1, r);
         }},
        {"Unhandled case in orthoDpy::UpdateWclipTr!", [](orthoDpy& d) { d.SetViewport(1, 9, 9); }},
    };
    for (const auto& c : cases) {
        scriptedDialogue dialogue;
        orthoDpy d(640, 480);
        // A new display starts with the standard projection on, so one toggle turns it off. It
        // must come after construction and before the operation under test.
        d.ToggleStdProj();
        c.run(d);
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{c.text});
    }
}

TEST(Displays, UnimplementedOperationsAnswerWithTheirText) {
    struct {
        const char* text;
        std::function<void(display&)> run;
        bool perspective;
    } const cases[] = {
        {"SpinShape not yet implemented!", [](display& d) { d.SpinShape(1, 0); }, true},
        {"SpinShape not yet implemented in orthographic mode!",
         [](display& d) { d.SpinShape(1, 0); }, false},
        {"SpinCamera not yet implemented in orthographic mode!",
         [](display& d) { d.SpinCamera(1, 0); }, false},
        {"Pointing not implemented in orthographic mode!", [](display& d) { d.Pointing(1, 1); },
         false},
        {"DrawGrid not yet implemented!", [](display& d) { d.DrawGrid(0); }, false},
    };
    for (const auto& c : cases) {
        scriptedDialogue dialogue;
        perspDpy p;
        orthoDpy o;
        // The cast gives both branches the common type display&; without it the conditional would
        // have two unrelated operand types.
        c.run(c.perspective ? static_cast<display&>(p) : o);
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{c.text});
    }
}

TEST(PerspDpy, DegenerateHomogeneousPointsReport) {
    scriptedDialogue dialogue;
    perspDpy d;
    float x, y;
    // With w = 0 there is nothing to divide by, so x and y come back undivided, as 3 and 4, along
    // with one message.
    d.ClipToScreenNC({3, 4, 0, 0}, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"w = 0 in ClipToScreenNC!"});
}

}  // namespace
}  // namespace tarn
