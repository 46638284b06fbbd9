// Camera commands of a view: zoom, spin, pointing, pan and the camera keys.
#include <gtest/gtest.h>

#include <cmath>

#include "display/display_math.h"
#include "display/ortho_dpy.h"
#include "display/persp_dpy.h"
#include "display/vuport.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// The tests drive one view through its camera commands and check the camera record, the display's
// answers and the number of redraws. The fixture pairs view 0 with a perspective display or view 1
// with an orthographic one, each with its matching camera, and its draw hook only counts. Commands
// go through the view or straight to its display; the pose is then read back by inverting
// view.cam, which maps world to camera. The hook captures the fixture's address, so a fixture must
// stay where it was built.
struct viewFixture {
    explicit viewFixture(bool perspective)
        : view(perspective ? 0 : 1,
               perspective ? std::unique_ptr<display>(std::make_unique<perspDpy>())
                           : std::make_unique<orthoDpy>(),
               perspective ? StandardCamera() : OrthographicCamera()) {
        view.draw = [this](tarnVuport&) { ++redraws; };
    }
    frame CameraToWorld() const {
        frame g;
        InvertRigid(view.cam.view, g);
        return g;
    }
    tarnVuport view;
    int redraws = 0;
};

// The tolerance applies to each component on its own, not to the distance between the two vectors.
void ExpectNear(const vector3& a, const vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST(ZoomView, OrthographicZoomNarrowsAboutTheCentreAndZeroStepsDoNothing) {
    viewFixture f(false);
    auto& d = static_cast<orthoDpy&>(f.view.Display());
    // The display keeps the x range and derives the height from its 0.75 aspect, so y runs over 3
    // +- 7.5 here rather than from -2 to 8.
    d.SetWindow(0, -2, 20, 8);  // centre (10, 3)
    f.view.ZoomView(0);
    EXPECT_EQ(f.redraws, 0);
    EXPECT_FALSE(d.Zoom(0));
    EXPECT_FLOAT_EQ(d.xmin, 0);

    // One step takes 5 % off the width: 20 becomes 19, half a unit from each side.
    f.view.ZoomView(1);
    EXPECT_EQ(f.redraws, 1);
    EXPECT_FLOAT_EQ(d.xmin, 0.5f);
    EXPECT_FLOAT_EQ(d.xmax, 19.5f);
    EXPECT_FLOAT_EQ(0.5f * (d.ymin + d.ymax), 3);
    EXPECT_FLOAT_EQ(d.ymax - d.ymin, 19 * 0.75f);
    EXPECT_FLOAT_EQ(d.WclipTr[0], 1 / 19.0f);

    f.view.ZoomView(-2);  // widens by 10 %
    EXPECT_NEAR(d.xmax - d.xmin, 19 * 1.1f, 1e-5);
    EXPECT_FALSE(d.Zoom(20));  // the window would vanish: refused, unchanged
    EXPECT_NEAR(d.xmax - d.xmin, 19 * 1.1f, 1e-5);
}

TEST(ZoomView, PerspectiveFocalLengthStepsAndClamps) {
    viewFixture f(true);
    f.view.ZoomView(5);
    EXPECT_NEAR(f.view.cam.focal, 1.4f, 1e-6);
    EXPECT_NEAR(f.view.Display().GetFocalLength(), 1.4f, 1e-6);
    // Extreme steps stop at the limits 0.1 and 1000. A clamped zoom still redraws, which gives
    // three redraws for the three calls.
    f.view.ZoomView(-1000);
    EXPECT_FLOAT_EQ(f.view.cam.focal, 0.1f);
    f.view.ZoomView(1000000);
    EXPECT_FLOAT_EQ(f.view.cam.focal, 1000);
    EXPECT_EQ(f.redraws, 3);
}

TEST(SpinView, OrbitKeepsTheRadiusAndTheCentre) {
    viewFixture f(true);
    f.view.SpinView(3, -2);
    EXPECT_EQ(f.redraws, 1);
    const frame g = f.CameraToWorld();
    const point3 eye = Origin(g);
    // The standard eye is at (10, 10, 10), so its distance from the origin is sqrt(300) and an
    // orbit must not change it.
    EXPECT_NEAR(Length(eye), std::sqrt(300.0f), 1e-3);
    EXPECT_NEAR(f.view.Display().GetViewDistance(), std::sqrt(300.0f), 1e-3);
    vector3 toCentre;
    Normalize(Negate(eye), toCentre);
    vector3 dir;
    f.view.Display().GetViewDirection(dir);
    ExpectNear(dir, toCentre, 1e-5f, "still looks at the origin");
    EXPECT_NEAR(Dot(XAxis(g), YAxis(g)), 0, 1e-5);
    EXPECT_NEAR(Dot(XAxis(g), ZAxis(g)), 0, 1e-5);
    // A horizontal spin turns about the camera's own y axis: y is unchanged.
    viewFixture h(true);
    const vector3 y0 = YAxis(h.CameraToWorld());
    h.view.SpinView(4, 0);
    ExpectNear(YAxis(h.CameraToWorld()), y0, 1e-5f, "y axis");
}

TEST(SpinView, OrthographicSpinPans) {
    viewFixture f(false);
    auto& d = static_cast<orthoDpy&>(f.view.Display());
    f.view.SpinView(2, 0);
    // Two steps shift the window by 0.1, so one step is 1/400 of its width of 20.
    EXPECT_FLOAT_EQ(d.xmin, -9.9f);
    EXPECT_EQ(f.redraws, 1);
}

TEST(Pointing, CentreKeepsTheDirectionAndOffCentreFollowsTheRay) {
    viewFixture f(true);
    vector3 before, after;
    f.view.Display().GetViewDirection(before);
    f.view.Display().Pointing(320, 240);
    f.view.Display().GetViewDirection(after);
    ExpectNear(after, before, 1e-5f, "centre");

    // The ray is in camera axes and the eye comes from the current pose, so both must be taken
    // before Pointing turns the camera.
    vector3 ray;
    f.view.Display().ViewPlaneRay(100, 50, ray);
    const vector3 worldRay = ApplyToVector(f.CameraToWorld(), ray);
    const point3 eye = Origin(f.CameraToWorld());
    f.view.Display().Pointing(100, 50);
    f.view.Display().GetViewDirection(after);
    ExpectNear(after, worldRay, 1e-5f, "clicked ray");
    ExpectNear(Origin(f.CameraToWorld()), eye, 1e-4f, "eye kept");
    EXPECT_FLOAT_EQ(f.view.cam.focal, 1);
    EXPECT_NEAR(XAxis(f.CameraToWorld()).z, 0, 1e-6);  // up from world z: x stays horizontal
    // Both Pointing calls were made on the display, yet the view's record changed and its hook
    // ran: the display hands the move to the view that owns it.
    EXPECT_EQ(f.redraws, 2);
}

TEST(Pointing, StraightDownUsesTheWorldYRule) {
    viewFixture f(true);
    frame turned;  // above the origin looking down, turned a quarter about z
    FrameFromAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, 10}, turned);
    f.view.SetViewCameraFrame(turned);
    // With the view along world z, z cannot serve as the up direction, so world y does. The
    // quarter turn is undone: the camera's x axis goes from (0, 1, 0) back to (1, 0, 0).
    f.view.Display().Pointing(320, 240);
    const frame g = f.CameraToWorld();
    ExpectNear(XAxis(g), {1, 0, 0}, 1e-6f, "x");
    ExpectNear(YAxis(g), {0, 1, 0}, 1e-6f, "y");
    ExpectNear(ZAxis(g), {0, 0, 1}, 1e-6f, "z");
}

// The camera looks along its own -z, so the view turns the opposite way to its z axis: a positive
// zAlongX is a turn towards the old -x, and a positive zAlongY a tilt downwards.
struct perspKeyCase {
    cameraKey key;
    vector3 eyeShift;        // in the old camera axes
    float zAlongX, zAlongY;  // new camera z on the old x and y axes
};

TEST(CameraKeys, PerspectiveKeysMoveOrTurnTheCamera) {
    // The turning keys rotate by 0.1 radian, so the new unit z axis has a component of sin(0.1),
    // about 0.0998, along one old axis.
    const float s = std::sin(0.1f);
    const perspKeyCase cases[] = {
        {cameraKey::kUp, {0, 0, -1}, 0, 0},       {cameraKey::kDown, {0, 0, 1}, 0, 0},
        {cameraKey::kRight, {0.1f, 0, 0}, 0, 0},  {cameraKey::kLeft, {-0.1f, 0, 0}, 0, 0},
        {cameraKey::kPageUp, {0, 0, 0}, 0, s},    {cameraKey::kHome, {0, 0, 0}, 0, -s},
        {cameraKey::kPageDown, {0, 0, 0}, -s, 0}, {cameraKey::kEnd, {0, 0, 0}, s, 0},
    };
    for (const perspKeyCase& c : cases) {
        SCOPED_TRACE(int(c.key));
        viewFixture f(true);
        const frame g0 = f.CameraToWorld();
        f.view.CameraKey(c.key);
        const frame g1 = f.CameraToWorld();
        // Applying the inverse of the old pose expresses the new eye in the old camera axes, where
        // the old eye is the origin.
        const vector3 shift = InverseApplyToPoint(g0, Origin(g1));
        ExpectNear(shift, c.eyeShift, 1e-4f, "eye");
        EXPECT_NEAR(Dot(ZAxis(g1), XAxis(g0)), c.zAlongX, 1e-5);
        EXPECT_NEAR(Dot(ZAxis(g1), YAxis(g0)), c.zAlongY, 1e-5);
        EXPECT_EQ(f.redraws, 1);
        vector3 dir;
        f.view.Display().GetViewDirection(dir);
        ExpectNear(dir, Negate(ZAxis(g1)), 1e-5f, "display follows the record");
    }
}

// An arrow key shifts the window by 1/400 of its size: 20 / 400 = 0.05 across and 15 / 400 =
// 0.0375 up. The turning keys must not even redraw.
TEST(CameraKeys, OrthographicKeysPanOrDoNothing) {
    const struct {
        cameraKey key;
        float dx, dy;
        int redraws;
    } cases[] = {
        {cameraKey::kUp, 0, 0.0375f, 1},  {cameraKey::kDown, 0, -0.0375f, 1},
        {cameraKey::kRight, 0.05f, 0, 1}, {cameraKey::kLeft, -0.05f, 0, 1},
        {cameraKey::kPageUp, 0, 0, 0},    {cameraKey::kHome, 0, 0, 0},
        {cameraKey::kPageDown, 0, 0, 0},  {cameraKey::kEnd, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        viewFixture f(false);
        auto& d = static_cast<orthoDpy&>(f.view.Display());
        f.view.CameraKey(c.key);
        EXPECT_NEAR(0.5f * (d.xmin + d.xmax), c.dx, 1e-6);
        EXPECT_NEAR(0.5f * (d.ymin + d.ymax), c.dy, 1e-6);
        EXPECT_NEAR(d.xmax - d.xmin, 20, 1e-5);
        EXPECT_EQ(f.redraws, c.redraws);
    }
}

TEST(Pan, PerspectivePanMovesTheEyeAlongTheCameraAxes) {
    viewFixture f(true);
    const frame g0 = f.CameraToWorld();
    // One pan step is 0.1 units along a camera axis, so (2, -3) gives (0.2, -0.3) with no movement
    // in depth.
    f.view.Display().Pan(2, -3);
    const vector3 shift = InverseApplyToPoint(g0, Origin(f.CameraToWorld()));
    ExpectNear(shift, {0.2f, -0.3f, 0}, 1e-4f, "eye");
}

// No view owns this display, so the spin has to change the display's own camera.
TEST(Display, CameraMovesOfALoneDisplayApplyToItself) {
    perspDpy d;
    d.SetCamera(StandardCamera());
    d.SpinCamera(5, 0);
    point3 eye;
    d.GetEyePoint(eye);
    EXPECT_NEAR(Length(eye), std::sqrt(300.0f), 1e-3);
    // The radius check would also pass if nothing moved. The eye starts with x equal to y, so a
    // gap between them proves that it turned.
    EXPECT_GT(std::fabs(eye.x - eye.y), 1);
}

}  // namespace
}  // namespace tarn
