// Clipped 2-D lines: polylines and segments that leave and re-enter the view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "display/ortho_dpy.h"
#include "display/persp_dpy.h"
#include "recorders.h"

namespace tarn {
namespace {

using op = test::recordingDevice::op;

void ExpectOps(const std::vector<op>& got, const std::vector<op>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_LE(std::abs(got[i].x - want[i].x), 1) << i << " x " << got[i].x;
        EXPECT_LE(std::abs(got[i].y - want[i].y), 1) << i << " y " << got[i].y;
    }
}

// The x-y view of 640 x 480 pixels shows x in [-10, 10] and y in [-7.5, 7.5], 32 pixels a unit.
struct polylineStep {
    float x, y;
    bool draw;
    std::vector<op> drawn;
};

TEST(ClipLineTo, OrthographicPolylineLeavesAndReEntersTheWindow) {
    const polylineStep steps[] = {
        {-5, 0, false, {{'M', 160, 240}}},
        {15, 0, true, {{'L', 640, 240}}},                // leaves through the right edge
        {15, 5, true, {}},                               // both ends right of the window
        {0, 5, true, {{'M', 640, 80}, {'L', 320, 80}}},  // comes back in
        {0, 20, true, {{'L', 320, 0}}},                  // leaves through the top
        {-20, 20, true, {}},
        {20, -20, true, {{'M', 80, 0}, {'L', 560, 480}}},  // crosses the whole window
        {30, 0, false, {}},  // an outside point with draw off moves nothing
        {5, 0, true, {{'M', 640, 240}, {'L', 480, 240}}},
    };
    orthoDpy d(640, 480);
    test::recordingDevice device;
    for (const polylineStep& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        device.ops.clear();
        clipPoint c;
        d.WorldToClip(s.x, s.y, 0, c);
        d.ClipLineTo(device, c, s.draw);
        ExpectOps(device.ops, s.drawn);
    }
}

TEST(ClipSegment, PerspectiveSegmentFromBehindTheEyeIsCutAtTheView) {
    perspDpy d(640, 480);
    d.SetCamera(camera{});  // eye at the origin looking down -z
    test::recordingDevice device;
    clipPoint behind, ahead;
    d.WorldToClip(0.5f, 0, 0.5f, behind);
    d.WorldToClip(0.5f, 0, -2, ahead);
    d.ClipSegment(device, behind, ahead);
    // Visible from where x / -z = 1 (the right edge, z = -0.5) to the end point.
    ExpectOps(device.ops, {{'M', 640, 240}, {'L', 400, 240}});

    device.ops.clear();
    d.ClipSegment(device, ahead, behind);
    ExpectOps(device.ops, {{'M', 400, 240}, {'L', 640, 240}});

    device.ops.clear();
    clipPoint farLeft, farRight;  // both behind the eye
    d.WorldToClip(-1, 0, 1, farLeft);
    d.WorldToClip(1, 0, 1, farRight);
    d.ClipSegment(device, farLeft, farRight);
    EXPECT_TRUE(device.ops.empty());
}

TEST(ClipSegment, SegmentMissingACornerIsRejected) {
    orthoDpy d(640, 480);
    test::recordingDevice device;
    clipPoint a, b;  // passes outside the top-right corner: outcodes share no bit
    d.WorldToClip(8, 9.5f, 0, a);
    d.WorldToClip(12, 7, 0, b);
    d.ClipSegment(device, a, b);
    EXPECT_TRUE(device.ops.empty());
}

}  // namespace
}  // namespace tarn
