// Golden listings: the Print output of a small fixed instance of every shape kind, compared
// byte for byte with tests/golden/listings/<name>.prn. With TARN_REGENERATE_GOLDEN=1 in the
// environment the files are written instead (regenerate only on purpose, and read the diff of
// every listing before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/discrete/lbld_points.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/discrete/sweeps.h"
#include "shapes/dummy_shape.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shapes/world.h"
#include "tests/support/listing.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

const std::vector<point3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

std::vector<point3> ClosedSquare() {
    std::vector<point3> points = kSquare;
    points.push_back(kSquare.front());
    return points;
}

// The listing of a shape after its body has been made (a kind without parameters to make a
// body from keeps the one it was given).
std::string WithBody(std::unique_ptr<shape> s) {
    s->MakeBody();
    return test::Listing(*s);
}

std::string Described() {
    dummyShape s;
    s.SetDescription("Group of parts");
    return test::Listing(s);
}

std::string Labelled() {
    pointLabel label;
    label.px = 1;
    label.txt = "tip";
    label.size = 12;
    label.tfgc = MakeColour(255, 0, 0);
    return test::Listing(lbldPoints(true, {{0, 0, 0}, {1, 2, 3}}, {label}));
}

std::string Frame() {
    frame f = kIdentityFrame;
    f[12] = 1;  // translated along x, so the frame rows are told apart from the identity
    return WithBody(std::make_unique<frmObj>(f, 3.0f));
}

std::string SquareSweep() {
    const polyCurve square(ClosedSquare());
    return test::Listing(*ExtrudePolyline(square, {0, 0, 2}, false, false));
}

std::string Spline() {
    auto s = PmsplineP(3, 1, 3, {0, 1, 2}, {0, 1, 0, 0, 1, 1, 0.5f, 0}, {0, 0, 1, 0, 1, 2, 0, 0},
                       {3, 0, 0, 0, 3, 0, 0, 0.25f});
    s->SetDomain(0, 2);
    s->SetCurveRes(4);
    return WithBody(std::move(s));
}

std::string SplineWithControlPoints() {
    // Made as type 3 and turned into type 4 afterwards: evaluating a type 4 spline falls back
    // to type 3 with a message.
    auto s = PmsplineP(3, 1, 2, {0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0});
    s->ctyp = 4;
    s->auxP = std::make_unique<std::vector<point3>>(
        std::vector<point3>{{0, 0, 0}, {0.5f, 0, 0}, {1, 0.5f, 0}, {1, 1, 0}});
    return test::Listing(*s);
}

std::string InWorld() {
    world w;
    std::unique_ptr<shape> s = std::make_unique<block>(1, 2, 3);
    shape* added = s.get();
    EXPECT_EQ(w.AddToWorld(s, "box"), kAdded);
    return test::Listing(*added);
}

template <typename Curve>
std::string SmallCurve(std::unique_ptr<Curve> c) {
    c->SetCurveRes(4);
    return WithBody(std::move(c));
}

// One Bezier patch of a saddle, on a 2 x 1 grid, with its net.
std::string BezierSurface() {
    std::vector<point3> net;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            net.push_back({float(c), float(r), float((c - 1.5f) * (r - 1.5f))});
    return WithBody(BezierPatchesP(1, 1, std::move(net), 2, 1));
}

// A bilinear surface of two patches, without a body.
std::string BilinearSurface() {
    std::vector<float> x(32), y(32), z(32);
    x[1] = x[17] = 1;
    x[16] = 1;
    y[4] = y[20] = 2;
    z[5] = 0.5f;
    return test::Listing(*PmsurfP(1, 0, 2, 1, {0, 1, 2}, {0, 1}, x, y, z));
}

// A rational quadratic in u, linear in v: a quarter cylinder on a 2 x 1 grid.
std::string RationalSurface() {
    rbsurfFlags f;
    f.polynomial = 0;
    f.formNo = 2;
    std::vector<point3> p = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}};
    auto s = RbsurfP(f, 2, 1, 2, 1, {0, 0, 0, 1, 1, 1}, {0, 0, 1, 1},
                     {1, 0.707107f, 1, 1, 0.707107f, 1}, p);
    s->SetRes2d(2, 1);
    return WithBody(std::move(s));
}

struct listingCase {
    const char* name;  // also the golden file's name
    std::function<std::string()> listing;
};

const listingCase kCases[] = {
    {"dummy_shape", [] { return test::Listing(dummyShape()); }},
    {"dummy_shape_described", Described},
    {"dpoints",
     [] {
         return test::Listing(dpoints({{0, 0, 0}, {1.5f, -2, 0.25f}}));
     }},
    {"lbld_points", Labelled},
    {"frm_obj", Frame},
    {"poly_curve_open", [] { return test::Listing(polyCurve(kSquare)); }},
    {"poly_curve_closed", [] { return test::Listing(polyCurve(ClosedSquare())); }},
    {"pwl_curve",
     [] {
         return test::Listing(pwlCurve({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
     }},
    {"dcircle", [] { return WithBody(std::make_unique<dcircle>(2.0f, 4)); }},
    {"multi_curve",
     [] {
         return test::Listing(multiCurve({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
     }},
    {"block", [] { return WithBody(std::make_unique<block>(1, 2, 3)); }},
    {"facet", [] { return WithBody(FacetShapeP(4, kSquare.data())); }},
    {"gen_dsurf", SquareSweep},
    {"dsphere", [] { return WithBody(std::make_unique<dsphere>(1.0f, 4)); }},
    {"dcone", [] { return WithBody(std::make_unique<dcone>(1.0f, 2.0f, 4, false)); }},
    {"dcylinder", [] { return WithBody(std::make_unique<dcylinder>(1.0f, 2.0f, 4, true)); }},
    {"ellipse", [] { return SmallCurve(std::make_unique<ellipse>(3.0f, 2.0f)); }},
    {"circle", [] { return SmallCurve(std::make_unique<circle>(2.0f)); }},
    {"pmspline", Spline},
    {"pmspline_control_points", SplineWithControlPoints},
    {"rbspline", [] { return WithBody(ClampedBsplineP(kSquare, 4)); }},
    {"block_in_world", InWorld},
    {"pmsurf_bezier", BezierSurface},
    {"pmsurf_bilinear", BilinearSurface},
    {"rbsurf", RationalSurface},
};

std::string ReadFile(const std::string& path, bool& found) {
    std::ifstream in(path, std::ios::binary);
    found = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Regenerating() {
    const char* regenerate = std::getenv("TARN_REGENERATE_GOLDEN");
    return regenerate && std::string(regenerate) == "1";
}

void PrintTo(const listingCase& c, std::ostream* out) { *out << c.name; }

class ListingTest : public ::testing::TestWithParam<listingCase> {};

TEST_P(ListingTest, MatchesGolden) {
    scriptedDialogue dialogue;
    const std::string listing = GetParam().listing();
    EXPECT_TRUE(dialogue.Messages().empty()) << dialogue.Messages().front();
    const std::string path = std::string(TARN_GOLDEN_DIR) + GetParam().name + ".prn";
    if (Regenerating()) {
        std::ofstream out(path, std::ios::binary);
        out << listing;
        ASSERT_TRUE(out.good()) << "could not write " << path;
        return;
    }
    bool found = false;
    const std::string golden = ReadFile(path, found);
    ASSERT_TRUE(found) << "could not read " << path;
    EXPECT_EQ(listing, golden) << "listing differs from " << path;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ListingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn
