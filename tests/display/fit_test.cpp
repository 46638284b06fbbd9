// Fitting a view's camera to shapes, and the hooks that let the shapes reach the views.
#include <gtest/gtest.h>

#include "display/display_math.h"
#include "display/view_area.h"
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
    void AddToViewBox() override { AddPointsToViewBox(1, &point_, frameOf); }

private:
    point3 point_;
};

struct fitFixture {
    fitFixture() {
        area.SetDrawHook([this](tarnVuport&) { ++redraws; });
    }
    viewArea area;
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
    ASSERT_TRUE(ActiveCamera(active));
    EXPECT_EQ(active.view[14], OrthographicCamera().view[14]);
    RefreshViews();
    EXPECT_EQ(f.redraws, 1);
    DisconnectShapesFromViews();
    EXPECT_FALSE(ActiveCamera(active));
}

}  // namespace
}  // namespace tarn
