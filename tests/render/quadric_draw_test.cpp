// The discrete quadrics and the sweeps of polygonal curves drawn into real pixels: each one,
// seen from above in the x-y view with constant shading, covers the pixels of its outline and
// leaves the corners of the view black.
#include <memory>
#include <string>
#include <vector>

#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/poly_curve.h"
#include "tests/render/gl_fixture.h"

namespace tarn {
namespace {

constexpr colour kOrange = MakeColour(255, 128, 0);

std::unique_ptr<shape> Square() {
    return std::make_unique<polyCurve>(
        std::vector<point3>{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}, {-2, -2, 0}});
}

// A profile in the x-z plane, up the side and in to the axis: revolved about z it is a can
// without a bottom whose lid faces +z (the open bottom, facing away, is culled from above).
std::unique_ptr<shape> CanProfile() {
    return std::make_unique<polyCurve>(std::vector<point3>{{2.5f, 0, 0}, {2.5f, 0, 2}, {0, 0, 2}},
                                       false);
}

struct quadricCase {
    const char* name;
    std::unique_ptr<shape> (*make)();
};

const quadricCase kCases[] = {
    {"sphere", [] { return std::unique_ptr<shape>(new dsphere(2.5f, 8)); }},
    {"solid cone", [] { return std::unique_ptr<shape>(new dcone(2.5f, 3, 8, true)); }},
    {"solid cylinder", [] { return std::unique_ptr<shape>(new dcylinder(2.5f, 3, 8, true)); }},
    {"capped extruded square", [] { return Square()->TabCylShapeP(0, 0, 2, true, true); }},
    {"full revolution",
     [] {
         return CanProfile()->GenRevolvedShapeP({0, 0, 0}, {0, 0, 1}, 0, kTwoPi);
     }},
};

using quadricDrawTest = glWorldTest;

TEST_F(quadricDrawTest, EachQuadricAndSweepCoversItsOutline) {
    for (const quadricCase& c : kCases) {
        SCOPED_TRACE(c.name);
        w.ClearWorld();
        tarnVuport& v = OrthoView();
        v.Display().lightingOn = 0;
        v.Display().shadingMode = 1;
        std::unique_ptr<shape> s = c.make();
        ASSERT_NE(s, nullptr);
        s->SetHue(kOrange);
        Add(std::move(s), "q");
        const rgbImage image = Draw();
        // World (0, 0) and (1.5, 0) lie inside every outline; (-3.8, 3.8) lies outside all.
        EXPECT_EQ(Rgb(image, 32, 32), "255,128,0");
        EXPECT_EQ(Rgb(image, 44, 32), "255,128,0");
        EXPECT_EQ(Rgb(image, 1, 1), "0,0,0");
    }
}

}  // namespace
}  // namespace tarn
