// Fitting a view's camera to shapes, and the hooks that let the shapes reach the views.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "display/display_math.h"
#include "display/view_area.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/dummy_shape.h"
#include "shapes/view_box.h"
#include "shapes/view_hooks.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// A shape whose body is one point, in its own coordinates.
class onePoint final : public dummyShape {
public:
    explicit onePoint(point3 p) : point_(p) {}
    bool HasBody() const override { return true; }
    void AddToViewBox(viewBox& box) override { AddPointsToViewBox(box, 1, &point_, frameOf); }

private:
    point3 point_;
};

// A shape whose body is a set of points, in its own coordinates.
class pointSet final : public dummyShape {
public:
    explicit pointSet(std::vector<point3> points) : points_(std::move(points)) {}
    bool HasBody() const override { return true; }
    void AddToViewBox(viewBox& box) override {
        AddPointsToViewBox(box, static_cast<int>(points_.size()), points_.data(), frameOf);
    }

private:
    std::vector<point3> points_;
};

// The corners of the rectangle cx +- hx, cy +- hy in the plane z = 0.
pointSet Rectangle(float cx, float cy, float hx, float hy) {
    return pointSet({{cx - hx, cy - hy, 0},
                     {cx + hx, cy - hy, 0},
                     {cx - hx, cy + hy, 0},
                     {cx + hx, cy + hy, 0}});
}

struct fitFixture {
    fitFixture() {
        area.SetDrawHook([this](tarnVuport&) { ++redraws; });
    }
    viewArea area{MakeFrameShape};
    int redraws = 0;
};

TEST(FitCameraToShape, OnePointPutsTheEyeJustInFrontOfIt) {
    fitFixture f;
    tarnVuport& view = f.area.View(0);
    view.cam.focal = 3;
    onePoint p({1, 2, 3});
    ASSERT_TRUE(view.FitCameraToShape(p));
    EXPECT_EQ(f.redraws, 1);
    EXPECT_FLOAT_EQ(view.cam.focal, 1);
    frame before, after;
    InvertRigid(StandardCamera().view, before);
    InvertRigid(view.cam.view, after);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(after[i], before[i], 1e-5) << i;  // orientation
    const point3 eye = Origin(after);
    const point3 expected = Add({1, 2, 3}, Scale(0.45f, ZAxis(before)));
    EXPECT_NEAR(eye.x, expected.x, 1e-4);
    EXPECT_NEAR(eye.y, expected.y, 1e-4);
    EXPECT_NEAR(eye.z, expected.z, 1e-4);
    EXPECT_FLOAT_EQ(view.Display().GetFocalLength(), 1);
}

// The x-y view (alone, 640 x 480: aspect 0.75) keeps its camera and sets its window to the
// box with 5 % to spare on each side. A wide box gives the x range: 20 x 10 about (3, 1) needs
// 20 wide, and 10 / 0.75 = 13.3 for its height, so the window is 22 wide, [-8, 14], and
// 22 x 0.75 = 16.5 high about y = 1. A tall box gives it through its height: 4 x 10 needs
// 13.3, so the window is 14.67 wide about x = 3 and 11 high, [-4.5, 6.5].
TEST(FitCameraToShape, XYViewWindowShowsTheWholeBox) {
    struct windowCase {
        const char* name;
        float hx, hy;
        float xmin, xmax, ymin, ymax;
    };
    const windowCase cases[] = {
        {"wide", 10, 5, -8, 14, -7.25f, 9.25f},
        {"tall", 2, 5, 3 - 22.0f / 3, 3 + 22.0f / 3, -4.5f, 6.5f},
    };
    for (const windowCase& c : cases) {
        SCOPED_TRACE(c.name);
        fitFixture f;
        f.area.ActivateView(1);
        tarnVuport& view = f.area.View(1);
        const camera before = view.cam;
        pointSet box = Rectangle(3, 1, c.hx, c.hy);
        ASSERT_TRUE(view.FitCameraToShape(box));
        float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        view.Display().GetWindow(xmin, ymin, xmax, ymax);
        EXPECT_NEAR(xmin, c.xmin, 1e-4);
        EXPECT_NEAR(xmax, c.xmax, 1e-4);
        EXPECT_NEAR(ymin, c.ymin, 1e-4);
        EXPECT_NEAR(ymax, c.ymax, 1e-4);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(view.cam.view[i], before.view[i]) << i;
    }
}

// In the wide perspective view of two (640 x 240: aspect 0.375) a tall box is seen whole. The
// camera looks along -y from +y; the box is 2 wide (x) and 10 high (z), flat in y. The usual
// distance, 0.9 x (10 + 0.5) = 9.45, would cut its top and bottom off: it needs
// 5 / 0.375 = 13.33. A small box (1 x 1) keeps the usual 0.9 x 1.5 = 1.35, more than the
// 0.5 / 0.375 = 1.33 it needs.
TEST(FitCameraToShape, PerspectiveFitShowsTheWholeBoxAtTheViewsAspect) {
    struct distanceCase {
        const char* name;
        float hx, hz;
        float eyeY;
    };
    const distanceCase cases[] = {{"tall", 1, 5, 40.0f / 3}, {"small", 0.5f, 0.5f, 1.35f}};
    for (const distanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        fitFixture f;
        f.area.SetNumberOfViews(2);
        tarnVuport& view = f.area.View(0);
        ASSERT_FLOAT_EQ(view.Display().aspect, 0.375f);
        view.SetViewCamera(LookAtCamera({0, 50, 0}, {0, 1, 0}));
        pointSet box({{-c.hx, 0, -c.hz}, {c.hx, 0, -c.hz}, {-c.hx, 0, c.hz}, {c.hx, 0, c.hz}});
        ASSERT_TRUE(view.FitCameraToShape(box));
        point3 eye;
        ASSERT_TRUE(view.Display().GetEyePoint(eye));
        EXPECT_NEAR(eye.x, 0, 1e-4);
        EXPECT_NEAR(eye.y, c.eyeY, 1e-4);
        EXPECT_NEAR(eye.z, 0, 1e-4);
        for (float x : {-c.hx, c.hx})
            for (float z : {-c.hz, c.hz}) {
                float u = 0, v = 0;
                ASSERT_TRUE(view.Display().WorldToVuport(x, 0, z, u, v));
                EXPECT_GE(u, -1e-5f);
                EXPECT_LE(u, 1 + 1e-5f);
                EXPECT_GE(v, -1e-5f);
                EXPECT_LE(v, 1 + 1e-5f);
            }
    }
}

TEST(FitCameraToShape, NothingToFitLeavesTheCamera) {
    fitFixture f;
    tarnVuport& view = f.area.View(0);
    dummyShape empty;
    EXPECT_FALSE(view.FitCameraToShape(empty));
    EXPECT_EQ(f.redraws, 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(view.cam.view[i], StandardCamera().view[i]);

    scriptedDialogue dialogue;
    view.ViewPickedObject(nullptr);
    EXPECT_EQ(dialogue.LastStatus(), "No object was selected");
    EXPECT_EQ(f.redraws, 0);
}

TEST(ConnectShapesToViews, ShapesSeeTheActiveCameraAndRefreshTheViews) {
    fitFixture f;
    ConnectShapesToViews(f.area);
    f.area.ActivateNextView();
    camera active;
    viewHooks& views = f.area.world.Views();
    ASSERT_TRUE(views.ActiveCamera(active));
    EXPECT_EQ(active.view[14], OrthographicCamera().view[14]);
    views.Refresh();
    EXPECT_EQ(f.redraws, 1);
    DisconnectShapesFromViews(f.area);
    EXPECT_FALSE(views.ActiveCamera(active));
}

}  // namespace
}  // namespace tarn
