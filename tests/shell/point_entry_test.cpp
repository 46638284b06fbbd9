// Picking one point, a sequence of points, and the drags.
#include "shell/point_entry.h"

#include <gtest/gtest.h>

#include "display/persp_dpy.h"
#include "shapes/dummy_shape.h"
#include "shapes/pick_record.h"
#include "shell/drag.h"
#include "tests/shell/interaction_fixture.h"

namespace tarn {
namespace {

class PointEntryTest : public InteractionTest {
protected:
    void Finish() { in_.RightDown(0, 0, 0, true); }
    void Cancel() { in_.RightDown(0, 0, 0, false); }
    pickRecord pick;
};

TEST_F(PointEntryTest, PickPointStoresThePixelAndItsViewPlanePoint) {
    int calls = 0;
    PickPoint(in_, pick, -1, [&] { ++calls; });
    EXPECT_EQ(pointer_.log, (texts{"centre 0", "capture 0"}));
    dummyShape stale;
    pick.shapeP = &stale;  // the pick resets the record
    Click(352, 208);
    ASSERT_EQ(calls, 1);
    int x = 0, y = 0;
    EXPECT_TRUE(PickedPixel(pick, x, y));
    EXPECT_EQ(Pixel(x, y), "352,208");
    EXPECT_FLOAT_EQ(pick.planeX, 1.0f);
    EXPECT_FLOAT_EQ(pick.planeY, 1.0f);
    EXPECT_FLOAT_EQ(pick.planeZ, 0.0f);
    EXPECT_EQ(pick.shapeP, nullptr);
    EXPECT_FALSE(in_.InMode(0));
    EXPECT_EQ(pointer_.log.back(), "release");
}

// One perspective view of 640 x 480 pixels (aspect 0.75) with focal length 2.
class perspectiveViews final : public interactionViews {
public:
    perspectiveViews() { dpy.focal = 2; }
    int ActiveIndex() const override { return 0; }
    bool ActivateClickedView(int) override { return false; }
    display& ViewDisplay(int) override { return dpy; }
    void RedrawView(int) override {}
    perspDpy dpy{640, 480};
};

// In the perspective view a picked point is the view-plane point (wx, wy, -f) in camera
// coordinates: pixel (480, 120) has wx = 2 * 480 / 640 - 1 = 0.5 and
// wy = 0.75 - 2 * 0.75 * 120 / 480 = 0.375; pixel (0, 480) is the window's corner (-1, -0.75).
TEST(PerspectivePointEntryTest, PickedPointsLieOnTheViewPlane) {
    scriptedDialogue dialogue;
    perspectiveViews views;
    recordingPointer pointer;
    fakeList list;
    fakeInput input;
    interaction in(views, &pointer, &list, &input);
    pickRecord pick;
    auto click = [&in](int x, int y) {
        in.LeftDown(0, x, y);
        in.LeftUp(0, x, y);
    };

    PickPoint(in, pick, -1, [] {});
    click(480, 120);
    EXPECT_FLOAT_EQ(pick.planeX, 0.5f);
    EXPECT_FLOAT_EQ(pick.planeY, 0.375f);
    EXPECT_FLOAT_EQ(pick.planeZ, -2.0f);

    PickPoints(in, 2, false, -1, [] {});
    click(480, 120);
    click(0, 480);
    int count = 0;
    const std::vector<point3>& p = PickedPoints(in, count);
    ASSERT_EQ(count, 2);
    EXPECT_FLOAT_EQ(p[0].x, 0.5f);
    EXPECT_FLOAT_EQ(p[0].y, 0.375f);
    EXPECT_FLOAT_EQ(p[0].z, -2.0f);
    EXPECT_FLOAT_EQ(p[1].x, -1.0f);
    EXPECT_FLOAT_EQ(p[1].y, -0.75f);
    EXPECT_FLOAT_EQ(p[1].z, -2.0f);
}

TEST_F(PointEntryTest, PickPointCancelled) {
    int calls = 0;
    PickPoint(in_, pick, -1, [&] { ++calls; });
    in_.Key(0, kKeyEscape);
    EXPECT_EQ(calls, 1);
    int x = 0, y = 0;
    EXPECT_FALSE(PickedPixel(pick, x, y));
    EXPECT_FALSE(in_.InMode(0));
    EXPECT_EQ(pointer_.log.back(), "release");
}

// Three clicks of a closed sequence give four points, the last equal to the first; each click
// leaves a cross.
TEST_F(PointEntryTest, ClosedSequenceRepeatsTheFirstPoint) {
    int calls = 0, second = 0;
    PickPoints(
        in_, 0, true, -1, [&] { ++calls; },
        [&] {
            EXPECT_EQ(calls, 1);
            ++second;
        });
    in_.Move(0, 1, 1);
    Click(352, 208);
    Click(384, 240);
    Click(320, 272);
    EXPECT_EQ(calls, 0);
    Finish();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(second, 1);
    int count = 0;
    const std::vector<point3>& p = PickedPoints(in_, count);
    ASSERT_EQ(count, 4);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[0].x, 1.0f);
    EXPECT_FLOAT_EQ(p[1].x, 2.0f);
    EXPECT_FLOAT_EQ(p[2].y, -1.0f);
    EXPECT_EQ(p[3].x, p[0].x);
    EXPECT_EQ(p[3].y, p[0].y);
    EXPECT_TRUE(in_.Entry().finished);
    EXPECT_FALSE(PointsCancelled(in_));
    EXPECT_EQ(dialogue_.Statuses().front(), "Use mouse to pick points (1st will become last)");
    EXPECT_EQ(pointer_.Count("line 352,205 352,211"), 1);  // the first cross's vertical stroke
    EXPECT_EQ(pointer_.Count("line 349,208 355,208"), 1);
    EXPECT_FALSE(in_.InMode(0));
}

TEST_F(PointEntryTest, CancelWithoutPointsEndsAtOnce) {
    int calls = 0;
    PickPoints(in_, 0, false, -1, [&] { ++calls; });
    Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(PointsCancelled(in_));
    EXPECT_TRUE(dialogue_.Questions().empty());
    EXPECT_FALSE(in_.InMode(0));
}

// With points the cancel asks first; NO goes on picking with the pointer back in the view.
TEST_F(PointEntryTest, CancelWithPointsAsks) {
    int calls = 0;
    PickPoints(in_, 0, false, -1, [&] { ++calls; });
    Click(352, 208);
    dialogue_.No().Yes();
    pointer_.log.clear();
    Cancel();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(in_.InMode(0));
    EXPECT_EQ(pointer_.log, (texts{"release", "centre 0", "capture 0"}));
    EXPECT_EQ(dialogue_.Beeps(), 1);
    Click(384, 208);
    Cancel();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialogue_.Questions(),
              (texts{"Sure you want to abort? ", "Sure you want to abort? "}));
    int count = -1;
    EXPECT_TRUE(PickedPoints(in_, count).empty());
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(PointsCancelled(in_));
    EXPECT_FALSE(in_.InMode(0));
}

TEST_F(PointEntryTest, TheLastAllowedPointFinishes) {
    struct row {
        int max, clicks;
        bool close;
        int expected;
    };
    for (row r : {row{0, 1999, false, 1999}, row{37, 37, true, 38}}) {
        SCOPED_TRACE(r.max);
        int calls = 0;
        PickPoints(in_, r.max, r.close, -1, [&] { ++calls; });
        for (int i = 0; i < r.clicks - 1; ++i) Click(320 + i % 100, 240);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(in_.InMode(0));
        Click(330, 250);
        EXPECT_EQ(calls, 1);
        int count = 0;
        EXPECT_EQ(PickedPoints(in_, count).size(), static_cast<size_t>(r.expected));
        EXPECT_EQ(count, r.expected);
        EXPECT_FALSE(in_.Entry().finished);
        EXPECT_FALSE(in_.InMode(0));
    }
}

TEST_F(PointEntryTest, PolylineFormMakesTheCurveUnlessCancelled) {
    std::vector<point3> made;
    in_.SetPolylineMaker([&](const std::vector<point3>& p) {
        made = p;
        return std::make_unique<dummyShape>();
    });
    std::unique_ptr<shape> got;
    int calls = 0;
    PickPolyline(in_, 0, false, -1, [&](std::unique_ptr<shape> c) { got = std::move(c), ++calls; });
    Click(352, 208);
    Click(384, 208);
    Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(got, nullptr);
    EXPECT_EQ(made.size(), 2u);

    PickPolyline(in_, 0, false, -1, [&](std::unique_ptr<shape> c) { got = std::move(c), ++calls; });
    Cancel();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(views_.redraws, (std::vector<int>{0}));
    in_.SetPolylineMaker(nullptr);
}

// --- drags ---

struct planeCase {
    const char* name;
    // The origin, the ends of the two axes and then the mouse pixel. The drag solves p = o + s *
    // (pa - o) + t * (pb - o); in the skewed row 2 * (4, 2) + 1 * (-1, 3) = (7, 7).
    int o[2], pa[2], pb[2];
    int p[2];
    float s, t;
    // The lines run from o + s * (pa - o) and from o + t * (pb - o) to the mouse pixel. Fractions
    // are floored: in the last row (2, -0.5) becomes 2,-1 and (0, 1.5) becomes 0,1.
    texts guides;  // the guide lines drawn after the move
};

// clang-format off
const planeCase kPlanes[] = {
    {"screen axes", {100, 100}, {110, 100}, {100, 90}, {130, 80}, 3, 2,
     {"line 130,100 130,80", "line 100,80 130,80"}},
    {"skewed", {0, 0}, {4, 2}, {-1, 3}, {7, 7}, 2, 1,
     {"line 8,4 7,7", "line -1,3 7,7"}},
    {"guide ends floored", {0, 0}, {4, -1}, {0, 4}, {2, 1}, 0.5f, 0.375f,
     {"line 2,-1 2,1", "line 0,1 2,1"}},
};
// clang-format on

TEST_F(PointEntryTest, DragInPlaneSolvesAndDrawsTheGuideLines) {
    for (const planeCase& c : kPlanes) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetPlane(in_, false, c.o[0], c.o[1], c.pa[0], c.pa[1], c.pb[0], c.pb[1]));
        int ended = 0;
        DragInPlane(in_, [&] { ++ended; });
        EXPECT_EQ(pointer_.log[pointer_.log.size() - 2], "pointer 0 " + Pixel(c.o[0], c.o[1]));
        EXPECT_EQ(pointer_.log.back(), "capture 0");
        pointer_.log.clear();
        in_.Move(0, c.p[0], c.p[1]);
        EXPECT_FLOAT_EQ(in_.Drag().s, c.s);
        EXPECT_FLOAT_EQ(in_.Drag().t, c.t);
        ASSERT_EQ(pointer_.log.size(), 4u);  // the old guides erased, the new ones drawn
        EXPECT_EQ(texts(pointer_.log.begin() + 2, pointer_.log.end()), c.guides);
        in_.LeftDown(0, c.p[0], c.p[1]);
        in_.LeftUp(0, c.p[0], c.p[1]);
        EXPECT_EQ(ended, 1);
        bool cancelled = true;
        int x = 0, y = 0;
        DragResult(in_, cancelled, x, y);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(Pixel(x, y), Pixel(c.p[0], c.p[1]));
        EXPECT_EQ(pointer_.Count("unconfine"), 1);
        EXPECT_EQ(pointer_.Count("xor off"), 1);
        EXPECT_FALSE(in_.InMode(0));
        pointer_.log.clear();
    }
}

TEST_F(PointEntryTest, SetPlaneRefusesParallelAxes) {
    ASSERT_TRUE(SetPlane(in_, false, 0, 0, 10, 0, 0, 10));
    EXPECT_FALSE(SetPlane(in_, true, 5, 5, 15, 10, 25, 15));
    EXPECT_EQ(dialogue_.Messages(), (texts{"Bad coordinate plane for this view!"}));
    int ended = 0;
    DragInPlane(in_, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    bool cancelled = false;
    int x, y;
    DragResult(in_, cancelled, x, y);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(in_.InMode(0));
}

TEST_F(PointEntryTest, DragLineRubberBandAndCancel) {
    SetDragAnchor(in_, 10, 10);
    int ended = 0;
    DragLine(in_, [&] { ++ended; });
    in_.Move(0, 20, 15);
    in_.Key(0, kKeyEscape);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pointer_.log, (texts{"xor on", "line 10,10 10,10", "confine 0", "pointer 0 10,10",
                                   "capture 0", "line 10,10 10,10", "line 10,10 20,15", "release",
                                   "line 10,10 20,15", "xor off", "unconfine"}));
    bool cancelled = false;
    int x, y;
    DragResult(in_, cancelled, x, y);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Pixel(x, y), "20,15");
}

TEST_F(PointEntryTest, DragPointReportsEveryMove) {
    texts moves;
    int ended = 0;
    DragPoint(
        in_, [&](int x, int y) { moves.push_back(Pixel(x, y)); }, [&] { ++ended; }, 50, 60);
    in_.Move(0, 51, 60);
    in_.Move(0, 52, 61);
    in_.Key(0, kKeyInsert);
    EXPECT_EQ(moves, (texts{"51,60", "52,61"}));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(in_.Drag().finished);
    EXPECT_FALSE(in_.Drag().cancelled);
    EXPECT_EQ(pointer_.Count("xor on"), 0);
}

}  // namespace
}  // namespace tarn
