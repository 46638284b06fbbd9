// Parametric curves drawn into real pixels through their display polylines: a circle of radius
// 3 in the x-y view is a ring of the hue through (3, 0) and (0, -3) with nothing at its centre,
// and a clamped cubic over collinear control points is a straight line.
#include <memory>
#include <vector>

#include "shapes/curves/ellipse.h"
#include "shapes/curves/rbspline.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

constexpr colour kCyan = MakeColour(0, 255, 255);

using curveDrawTest = glWorldTest;

// Pixels of world (x, y) in the x-y view of [-4, 4]^2 with 8 pixels a unit, and the count of
// pixels of the hue in the 3 x 3 block around it (line rasterisation may land one pixel off).
int HueNear(const rgbImage& image, float x, float y) {
    const int px = static_cast<int>(8 * (x + 4)), py = static_cast<int>(8 * (4 - y));
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const unsigned char* p = ImagePixel(image, px + dx, py + dy);
            if (p[0] == 0 && p[1] == 255 && p[2] == 255) ++n;
        }
    return n;
}

TEST_F(curveDrawTest, CircleIsARingOfItsHue) {
    OrthoView().Display().lightingOn = 0;
    std::unique_ptr<circle> c = MakeCircle(3, 48);
    ASSERT_NE(c, nullptr);
    c->SetHue(kCyan);
    Add(std::move(c), "ring");
    const rgbImage image = Draw();
    EXPECT_GT(HueNear(image, 3, 0), 0);
    EXPECT_GT(HueNear(image, 0, -3), 0);
    EXPECT_GT(HueNear(image, -2.1213f, 2.1213f), 0);
    EXPECT_EQ(HueNear(image, 0, 0), 0);
    EXPECT_EQ(HueNear(image, 1.5f, 0), 0);
}

TEST_F(curveDrawTest, ClampedCubicOverCollinearPointsIsAStraightLine) {
    OrthoView().Display().lightingOn = 0;
    std::vector<point3> points;
    for (int i = 0; i < 6; ++i) points.push_back({-3.0f + 1.2f * i, -3.0f + 1.2f * i, 0});
    std::unique_ptr<rbspline> s = ClampedBsplineP(points, 8);
    ASSERT_NE(s, nullptr);
    s->SetHue(kCyan);
    Add(std::move(s), "line");
    const rgbImage image = Draw();
    for (float t : {-2.5f, -1.0f, 0.0f, 1.7f, 2.5f}) EXPECT_GT(HueNear(image, t, t), 0) << t;
    EXPECT_EQ(HueNear(image, 1.5f, -1.5f), 0);
    EXPECT_EQ(HueNear(image, -2.0f, 2.0f), 0);
}

}  // namespace
}  // namespace tarn
