// The shipped world image of spline surfaces: it is the image these surfaces write, and it
// restores them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "files/world_image.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// TARN_SOURCE_DIR is joined to the rest at compile time, so it has to be a string literal that
// ends in a slash. A full path keeps the image reachable from whatever directory the tests run in.
constexpr const char* kImage = TARN_SOURCE_DIR "data/spline_surfaces.ima";

// Two Bezier patches side by side over [-2, 2] x [-1, 1]: a ridge with a dip at one end.
std::unique_ptr<shape> Hill() {
    // Two cubic patches in a row share one column, so a row holds 3 * 2 + 1 = 7 points and the net
    // 4 * 7 = 28, the size checked again after restoring.
    std::vector<point3> net;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 7; ++c) {
            const float ridge = (r == 1 || r == 2) ? 1.2f : 0.0f;
            // Column 0 is pulled down to -0.6 in all four rows. In the two middle rows column 3
            // stands at 2.4 and the other columns at 1.2; in the outer rows they are 0.
            const float z = c == 0 ? -0.6f : (c == 3 ? 2 * ridge : ridge);
            net.push_back({-2 + 4 * c / 6.0f, -1 + 2 * r / 3.0f, z});
        }
    }
    auto s = BezierPatchesP(1, 2, std::move(net), 16, 8);
    s->SetHue(MakeColour(230, 160, 60));
    return s;
}

// A rational half tube along y, its normals outwards, beside the hill.
std::unique_ptr<shape> Tube() {
    rbsurfFlags f;
    f.polynomial = 0;
    std::vector<point3> p;
    std::vector<float> w;
    const float ring[5][2] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}};
    // 0.707107 is the cosine of 45 degrees, the middle weight that makes a rational quadratic over
    // a right-angled corner an exact quarter circle.
    const float rw[5] = {1, 0.707107f, 1, 0.707107f, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 5; ++i) {
            // The shift by 3.5 puts the tube at x from 2.5 to 4.5, clear of the hill, which ends
            // at x = 2. The middle ring is raised by 0.5.
            p.push_back({ring[i][0] + 3.5f, -1.5f + 1.5f * j, ring[i][1] + (j == 1 ? 0.5f : 0)});
            w.push_back(rw[i]);
        }
    }
    // Five points of degree 2 need 5 + 2 + 1 = 8 knots one way, three need 6 the other. The double
    // knot 0.5 joins the two quarter arcs at the ring's middle point.
    auto s = RbsurfP(f, 4, 2, 2, 2, {0, 0, 0, 0.5f, 0.5f, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, w, p);
    s->SetRes2d(12, 8);
    s->SetHue(MakeColour(90, 170, 240));
    return s;
}

// A file that cannot be opened gives an empty string, which then fails the comparison with the
// written image.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(SplineWorldTest, ShippedImageIsTheOneTheSurfacesWriteAndRestoresThem) {
    RegisterEveryRecordKind();
    scriptedDialogue dialogue;
    world w;
    ASSERT_NE(test::Put(w, w.Root(), Hill(), "hill"), nullptr);
    ASSERT_NE(test::Put(w, w.Root(), Tube(), "tube"), nullptr);
    const std::optional<std::string> image = SaveWorldToBuffer(w);
    ASSERT_TRUE(image.has_value());
    const char* regenerate = std::getenv("TARN_REGENERATE_GOLDEN");
    // Exactly "1" rewrites the shipped file. The stream closes at the end of this block, so the
    // read below sees the complete new bytes.
    if (regenerate && std::string(regenerate) == "1") {
        std::ofstream out(kImage, std::ios::binary);
        out << *image;
        ASSERT_TRUE(out.good());
    }
    const std::string shipped = ReadFile(kImage);
    EXPECT_EQ(shipped, *image) << "data/spline_surfaces.ima is not what these surfaces write";

    world back;
    ASSERT_TRUE(RestoreWorldFromBuffer(back, shipped));
    shape* hill = back.FindInWorld("hill");
    shape* tube = back.FindInWorld("tube");
    ASSERT_TRUE(hill && tube);
    EXPECT_EQ(hill->SurfaceKind(), 4);
    EXPECT_EQ(tube->SurfaceKind(), 5);
    EXPECT_EQ(static_cast<pmsurf*>(hill->AsPsurface())->auxP->size(), 28u);
    // Saving the restored world again must give the same bytes, which covers fields that the
    // checks above do not look at.
    EXPECT_EQ(SaveWorldToBuffer(back), image);
    EXPECT_TRUE(dialogue.Messages().empty());
}

}  // namespace
}  // namespace tarn
