// Curves drawn in 2-D through the orthographic display's clipped lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "display/ortho_dpy.h"
#include "recorders.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"

namespace tarn {
namespace {

struct expectedOp {
    char kind;
    int x, y;
};

// Pixel positions may differ by one from the exact value where the view maps them by rounding.
void ExpectOps(const std::vector<test::recordingDevice::op>& ops,
               const std::vector<expectedOp>& expected) {
    ASSERT_EQ(ops.size(), expected.size());
    for (std::size_t i = 0; i < ops.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[i].kind, expected[i].kind);
        EXPECT_LE(std::abs(ops[i].x - expected[i].x), 1);
        EXPECT_LE(std::abs(ops[i].y - expected[i].y), 1);
    }
}

// The default orthographic view: 640 x 480 pixels over x in [-10, 10], y in [-7.5, 7.5], so
// world (x, y) is pixel (320 + 32 x, 240 - 32 y).
TEST(CurveDrawing, APolylineLeavingAndReenteringTheViewIsCutAtItsEdge) {
    orthoDpy d;
    test::recordingDevice device;
    polyCurve c({{0, 0, 0}, {20, 0, 0}, {0, 5, 0}});
    c.DrawGdi(device, d);
    ExpectOps(device.ops, {{'M', 320, 240}, {'L', 640, 240}, {'M', 640, 160}, {'L', 320, 80}});
}

TEST(CurveDrawing, SegmentsOfAMultiCurveOutsideTheViewAreDropped) {
    orthoDpy d;
    test::recordingDevice device;
    multiCurve m(
        std::vector<point3>{{0, 0, 0}, {1, 0, 0}, {20, 0, 0}, {30, 0, 0}, {-5, 1, 0}, {-15, 1, 0}});
    m.frameOf[13] = 1;  // one unit up
    m.DrawGdi(device, d);
    ExpectOps(device.ops, {{'M', 320, 208}, {'L', 352, 208}, {'M', 160, 176}, {'L', 0, 176}});
}

}  // namespace
}  // namespace tarn
