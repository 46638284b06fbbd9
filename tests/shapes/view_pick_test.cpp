// View fitting through the view box, bounds made from it, and vertex picking.
#include <gtest/gtest.h>

#include <memory>

#include "shapes/pick_record.h"
#include "shapes/shape_node.h"
#include "shapes/view_box.h"
#include "shapes/view_hooks.h"
#include "tests/shapes/test_shapes.h"

namespace tarn {
namespace {

using testing::fakeDisplay;
using testing::onePointShape;
using testing::testSurface;

void ExpectPointNear(const point3& p, const point3& q) {
    EXPECT_NEAR(p.x, q.x, 1e-5);
    EXPECT_NEAR(p.y, q.y, 1e-5);
    EXPECT_NEAR(p.z, q.z, 1e-5);
}

TEST(FitView, ShapeWithoutBodyLeavesTheCamera) {
    dummyShape s;
    camera cam;
    cam.view[12] = 4;
    cam.focal = 2.5f;
    viewBox box;
    EXPECT_FALSE(s.FitView(box, cam));
    EXPECT_EQ(cam.view[12], 4);
    EXPECT_EQ(cam.focal, 2.5f);
}

TEST(FitView, SinglePointEndsUpJustInFrontOfTheEye) {
    frame turned;
    FrameFromRpy(0.3f, -0.7f, 1.2f, 5, -1, 2, turned);
    const frame cameras[] = {kIdentityFrame, turned};
    for (const frame& view : cameras) {
        onePointShape s({1, 2, 3});
        s.Translate({0, 0, 1});  // the point is (1, 2, 4) in the world
        camera cam{view, 3.0f};
        viewBox box;
        ASSERT_TRUE(s.FitView(box, cam));
        EXPECT_EQ(cam.focal, 1.0f);
        // Same orientation, eye 0.45 behind the point along the viewing direction (-z).
        for (int i : {0, 1, 2, 4, 5, 6, 8, 9, 10}) EXPECT_NEAR(cam.view[i], view[i], 1e-5) << i;
        ExpectPointNear(ApplyToPoint(cam.view, {1, 2, 4}), {0, 0, -0.45f});
    }
}

// root holds a point at the origin, its child one at (2, 1, 3): the box spans both.
class twoPoints : public ::testing::Test {
protected:
    void SetUp() override {
        rootNode.shape = &root;
        childNode.shape = &child;
        rootNode.firstChild = &childNode;
        childNode.parent = &rootNode;
        root.nodeP = &rootNode;
        child.nodeP = &childNode;
    }
    onePointShape root{{0, 0, 0}}, child{{2, 1, 3}};
    shapeNode rootNode{"root"}, childNode{"child"};
};

TEST_F(twoPoints, TreeViewFitsTheLargestExtent) {
    camera cam;
    viewBox box;
    ASSERT_TRUE(root.FitTreeView(box, cam));
    // Extents 2, 1, 3 along -x, y, -z; the eye is (3 + 0.5) * 0.9 before the box centre.
    ExpectPointNear(ApplyToPoint(cam.view, {1, 0.5f, 1.5f}), {0, 0, -3.15f});
}

TEST_F(twoPoints, MakeBoundLaysABoxOnTheViewBoxAxes) {
    vector3 lengths;
    frame placement;
    viewHooks views;
    root.MakeBound(views);
    EXPECT_EQ(root.boundP, nullptr);  // no active camera

    views.SetActiveCamera([](camera& cam) {
        cam = camera{};
        return true;
    });
    root.MakeBound(views);
    EXPECT_EQ(root.boundP, nullptr);  // no maker installed yet

    views.SetBoundShapeMaker([&](const vector3& l, const frame& f) -> std::unique_ptr<shape> {
        lengths = l;
        placement = f;
        return std::make_unique<testSurface>();
    });
    root.MakeBound(views);

    ASSERT_NE(root.boundP, nullptr);
    ExpectPointNear(lengths, {2, 1, 3});
    // The box's far corner, along its own axes, is the origin point: it spans both points.
    ExpectPointNear(ApplyToPoint(placement, {0, 0, 0}), {2, 0, 3});
    ExpectPointNear(ApplyToPoint(placement, lengths), {0, 1, 0});
}

TEST(PickVertex, NearestAcceptedPointOnScreenWins) {
    pickRecord pick;
    pick.pixelX = 60;  // the fake display puts world (1, 1) at pixel (64, 432)
    pick.pixelY = 430;
    fakeDisplay d;  // 640 x 480
    testSurface s;
    s.Translate({1, 0, 0});
    const point3 local[] = {
        {4, 5, 0},                // pixel (320, 240)
        {0, 1, 0},                // world (1, 1, 0), pixel (64, 432)
        {-0.0625f, 1.0417f, -1},  // right under the cursor, but rejected by the display
    };
    s.PickVertex(d, pick, 3, local);
    EXPECT_EQ(pick.shapeP, &s);
    EXPECT_EQ(pick.kind, 4);
    EXPECT_EQ(pick.index, 1);
    ExpectPointNear(pick.worldPoint, {1, 1, 0});
    EXPECT_NEAR(pick.vertexDist2, 16 + 4, 1e-3);

    testSurface farther;
    const point3 far[] = {{9, 9, 0}};
    farther.PickVertex(d, pick, 1, far);
    EXPECT_EQ(pick.shapeP, &s);

    pick = pickRecord{};
    EXPECT_EQ(pick.shapeP, nullptr);
    EXPECT_EQ(pick.vertexDist2, 1000000.0f);
}

}  // namespace
}  // namespace tarn
