// Tabulated cylinders, cylinders, surfaces of revolution and spheres, and the sweeps of the
// parametric curves that make them, against closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "files/shape_kinds.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/block.h"
#include "shapes/image_io.h"
#include "shapes/surfaces/rvsurf.h"
#include "shapes/surfaces/swept_makers.h"
#include "shapes/surfaces/tcsurf.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr float kPi = 3.14159265f;

// Compares each component on its own. A tolerance of 0 demands exact values, as the fallback
// normals below do.
void ExpectNear(const vector3& got, const vector3& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class sweptTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterShapeKinds();
        InstallSweptSurfaceMakers();
    }
    scriptedDialogue dialogue_;
};

// The sphere is a half circle turned about the x axis. Parameter v runs from the pole (1, 0, 0) at
// 0 to (-1, 0, 0) at 1, hence the z axis of the frame along -x. Parameter u is the turn in
// radians: at u = 0 and v = 0.5 the point is (0, 1, 0), along the frame's x axis.
TEST_F(sweptTest, UnitSphereFrameAndPointsFollowTheClosedForm) {
    sphere s(1);
    ExpectNear(s.rvsXax, {0, 1, 0});
    ExpectNear(s.rvsYax, {0, 0, -1});
    ExpectNear(s.rvsZax, {-1, 0, 0});
    EXPECT_NEAR(s.rvsX, 1, 1e-6);
    EXPECT_EQ(s.ures, 12);
    EXPECT_EQ(s.vres, 8);
    const float params[][2] = {{0, 0.5f}, {1, 0.25f}, {2.5f, 0.9f}, {4, 0.1f}, {6, 0.75f}};
    for (const auto& uv : params) {
        const float u = uv[0], v = uv[1], t = 3.141592f * v;
        point3 p;
        s.Eval(u, v, p);
        ExpectNear(p, {std::cos(t), std::sin(t) * std::cos(u), -std::sin(t) * std::sin(u)});
    }
    EXPECT_TRUE(dialogue_.Messages().empty());
}

// The poles are included, where a whole grid row falls on one point and the u derivative vanishes;
// a unit outward normal is required there too.
TEST_F(sweptTest, SphereGridNormalsAreUnitAndPointOutward) {
    sphere s(2);
    s.MakeBody();
    const psfBody& b = *s.bodyP;
    for (std::size_t k = 0; k < b.points.size(); ++k) {
        const vector3& n = b.vertexNormals[k];
        EXPECT_NEAR(Length(n), 1, 1e-5);
        // Dividing by the radius 2 gives the exact unit normal. The grid normals may deviate a
        // little from it, but a flipped one would give a negative product.
        const vector3 radial = Scale(0.5f, b.points[k]);
        EXPECT_GT(Dot(n, radial), 0.95f) << "grid point " << k;
    }
    for (const vector3& n : b.facetNormals) EXPECT_NEAR(Length(n), 1, 1e-5);
    // A full turn: the last column is the first.
    for (int j = 0; j <= s.vres; ++j) {
        // Compared exactly: the sine of a float 2 pi is not quite 0, so a last column evaluated on
        // its own could leave a hairline gap at the seam.
        EXPECT_EQ(b.points[b.Point(j, s.ures)].y, b.points[b.Point(j, 0)].y);
        EXPECT_EQ(b.points[b.Point(j, s.ures)].z, b.points[b.Point(j, 0)].z);
    }
}

// Second-order partials against the closed forms: the unit sphere's S_uu is
// (0, -sin t cos u, sin t sin u), a cylinder's S_vv is zero and its S_v the sweep.
TEST_F(sweptTest, SecondOrderPartialsFollowTheClosedForms) {
    sphere s(1);
    const float u = 0.7f, v = 0.3f, t = 3.141592f * v;
    surfPartials onSphere;
    ASSERT_TRUE(s.UPartials2(u, v, onSphere));
    ExpectNear(onSphere.s, {std::cos(t), std::sin(t) * std::cos(u), -std::sin(t) * std::sin(u)});
    ExpectNear(onSphere.su, {0, -std::sin(t) * std::sin(u), -std::sin(t) * std::cos(u)});
    ExpectNear(onSphere.suu, {0, -std::sin(t) * std::cos(u), std::sin(t) * std::sin(u)});
    cylinder c(2, 3);
    surfPartials onCylinder;
    ASSERT_TRUE(c.VPartials2(0.25f, 0.5f, onCylinder));
    ExpectNear(onCylinder.s, {0, 2, 1.5f});
    ExpectNear(onCylinder.sv, {0, 0, 3});
    ExpectNear(onCylinder.svv, {0, 0, 0});
}

// The constructor only reports; the object stays usable and can still make its body.
// RevolvedShapeP, in contrast, returns null for a curve this small.
TEST_F(sweptTest, TinySphereIsReportedDegenerateButMade) {
    sphere s(0.04f);
    EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{"Degenerate rvsurf was initialized!"});
    s.MakeBody();
    EXPECT_TRUE(s.bodyP != nullptr);
}

TEST_F(sweptTest, CylinderPointAndOutwardNormals) {
    cylinder c(2, 3);
    point3 p;
    // Here u covers the full turn on [0, 1], so 0.25 is a quarter turn to (0, 2), and v = 0.5 is
    // half of the height 3.
    c.Eval(0.25f, 0.5f, p);
    ExpectNear(p, {0, 2, 1.5f});
    c.MakeBody();
    const psfBody& b = *c.bodyP;
    // Eight steps around give nine columns, the last closing the turn. The sweep is straight, so
    // two rows suffice.
    ASSERT_EQ(b.numCols, 9);
    ASSERT_EQ(b.numRows, 2);
    for (std::size_t k = 0; k < b.points.size(); ++k) {
        const point3& q = b.points[k];
        EXPECT_NEAR(q.x * q.x + q.y * q.y, 4, 1e-4);
        // On a cylinder of radius 2 about z the outward unit normal is (x / 2, y / 2, 0).
        ExpectNear(b.vertexNormals[k], {q.x / 2, q.y / 2, 0});
    }
    EXPECT_FLOAT_EQ(b.points[b.Point(1, 3)].z, 3);
    for (const vector3& n : b.facetNormals) EXPECT_NEAR(n.z, 0, 1e-6);
    EXPECT_TRUE(dialogue_.Statuses().empty());
}

TEST_F(sweptTest, CurveAlongTheSweepGetsUpNormalsAndTheDegenerateText) {
    auto line = std::make_unique<ellipse>(1.0f, 0.0f);  // (cos t, 0, 0): tangents along x
    // The sweep (2, 0, 0) is parallel to each tangent, so the cross product vanishes everywhere
    // and the fixed normal (0, 0, 1) takes its place.
    tcsurf s(2, 0, 0, std::move(line));
    s.MakeBody();
    for (const vector3& n : s.bodyP->vertexNormals) ExpectNear(n, {0, 0, 1}, 0);
    for (const vector3& n : s.bodyP->facetNormals) ExpectNear(n, {0, 0, 1}, 0);
    ASSERT_EQ(dialogue_.Statuses().size(), 1u);
    const std::string text = dialogue_.Statuses()[0];
    const std::string tail = " cols of degenerate normal vector/s in tcsurf";
    // Keeps the subtraction of the sizes below from wrapping around.
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // The text starts with the number of columns, and std::stoi stops at the blank after it. Only
    // a positive count is required, not a particular one.
    EXPECT_GT(std::stoi(text), 0);
}

TEST_F(sweptTest, RevolvedShapeRefusesACurveNearAPointAndTakesOneAlongX) {
    circle small(0.04f);
    EXPECT_EQ(small.RevolvedShapeP(0, kTwoPi), nullptr);
    EXPECT_EQ(dialogue_.Messages(),
              std::vector<std::string>{"A degenerate surface of revolution in RevolvedShapeP!"});

    ellipse segment(2.0f, 0.0f);  // from (2, 0, 0) to (-2, 0, 0) on [0, pi]
    segment.SetDomain(0, kPi);
    // The segment lies on the axis it is turned about, so its radius is zero throughout. Its
    // extent of 4 along x is still enough for it to be accepted.
    std::unique_ptr<shape> s = segment.RevolvedShapeP(0, kTwoPi);
    ASSERT_NE(s, nullptr);
    auto* r = dynamic_cast<rvsurf*>(s.get());
    ASSERT_NE(r, nullptr);
    ExpectNear(r->rvsZax, {-1, 0, 0});  // the x extent runs towards -x
    EXPECT_EQ(r->ures, 12);
    // Still just the alert from the small circle: the second call added none.
    EXPECT_EQ(dialogue_.Messages().size(), 1u);
}

TEST_F(sweptTest, RevolutionAboutALineMakesATorus) {
    auto ring = std::make_unique<circle>(0.5f);
    ring->Translate({2, 0, 0});
    // The ring stands in the xy plane around (2, 0, 0) and turns about the y axis. Its point (2.5,
    // 0, 0), for example, gives d = 0.5 and d * d + 0 = 0.25.
    std::unique_ptr<shape> s = ring->GenRevolvedShapeP({0, 0, 0}, {0, 1, 0}, 0, kTwoPi);
    ASSERT_NE(s, nullptr);
    auto* r = dynamic_cast<rvsurf*>(s.get());
    ASSERT_NE(r, nullptr);
    r->MakeBody();
    // Every grid point, taken to world coordinates, lies on the torus about the y axis with
    // radii 2 and 0.5.
    for (const point3& local : r->bodyP->points) {
        // Body points are in the surface's own frame; without frameOf the distances would not be
        // measured from the y axis.
        const point3 p = ApplyToPoint(r->frameOf, local);
        const float d = std::sqrt(p.x * p.x + p.z * p.z) - 2;
        EXPECT_NEAR(d * d + p.y * p.y, 0.25f, 2e-3f);
    }
}

TEST_F(sweptTest, TabulatedCylinderOfACircleIsARoundTube) {
    circle c(1);
    // The sweep is (0, 0, 2). The surface's u runs over [0, 1] for the whole circle, unlike the
    // radians of a surface of revolution.
    std::unique_ptr<shape> s = c.TabCylShapeP(0, 0, 2, true, true);
    ASSERT_NE(s, nullptr);
    auto* t = dynamic_cast<tcsurf*>(s.get());
    ASSERT_NE(t, nullptr);
    const float params[][2] = {{0, 0}, {0.3f, 0.5f}, {0.77f, 1}};
    for (const auto& uv : params) {
        point3 p;
        t->Eval(uv[0], uv[1], p);
        ExpectNear(p, {std::cos(kTwoPi * uv[0]), std::sin(kTwoPi * uv[0]), 2 * uv[1]});
    }
}

TEST_F(sweptTest, ACurveInTheWorldOrBoundedIsNamedInvalid) {
    auto c = std::make_unique<circle>(1.0f);
    // Set before the move, since c is empty afterwards. The constructors name the reason in the
    // alert, here a curve marked as being in the world and then a missing one.
    c->flags |= kInWorldFlag;
    tcsurf t(0, 0, 1, std::move(c));
    tcsurf none(0, 0, 1, nullptr);
    EXPECT_EQ(dialogue_.Messages(), (std::vector<std::string>{"Invalid auxiliary shape: world",
                                                              "Invalid auxiliary shape: NULL"}));
}

// Every facet normal of a grid agrees with the winding of its cell, (p[j][i+1] - p[j][i]) x
// (p[j+1][i] - p[j][i]), which the drawing's triangles share, and with the vertex normals of
// its four corners, whichever way the curve's domain and the surface's u domain run.
void ExpectNormalsAgreeWithTheWinding(const psfBody& b) {
    for (int j = 0; j + 1 < b.numRows; ++j) {
        for (int i = 0; i + 1 < b.numCols; ++i) {
            const point3& p = b.points[b.Point(j, i)];
            const vector3 winding = Cross(Subtract(b.points[b.Point(j, i + 1)], p),
                                          Subtract(b.points[b.Point(j + 1, i)], p));
            const vector3& n = b.facetNormals[b.Cell(j, i)];
            EXPECT_GT(Dot(n, winding), 0) << "cell " << j << "," << i;
            for (int corner :
                 {b.Point(j, i), b.Point(j, i + 1), b.Point(j + 1, i), b.Point(j + 1, i + 1)})
                EXPECT_GT(Dot(n, b.vertexNormals[corner]), 0.5f) << "cell " << j << "," << i;
        }
    }
}

TEST_F(sweptTest, FacetAndVertexNormalsAgreeOnEveryDomainDirection) {
    struct directionCase {
        const char* name;
        float lb, ub;   // the curve's domain
        bool reverseU;  // the surface's u domain runs backwards
    };
    const directionCase cases[] = {
        {"forwards", 0.3f, 2.8f, false},
        {"curve backwards", 2.8f, 0.3f, false},
        {"surface backwards", 0.3f, 2.8f, true},
        {"both backwards", 2.8f, 0.3f, true},
    };
    for (const directionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The arc of the ellipse swept along z, and turned about its own x axis.
        ellipse arc(2.0f, 1.0f);
        arc.SetDomain(c.lb, c.ub);
        std::unique_ptr<shape> made[] = {arc.TabCylShapeP(0, 0, 1.5f, false, false),
                                         arc.RevolvedShapeP(0, kTwoPi)};
        for (std::unique_ptr<shape>& s : made) {
            ASSERT_NE(s, nullptr);
            auto* surface = dynamic_cast<psurface*>(s.get());
            ASSERT_NE(surface, nullptr);
            SCOPED_TRACE(surface->SurfaceKind() == 1 ? "tcsurf" : "rvsurf");
            if (c.reverseU) surface->SetDomain2d(surface->u1, surface->u0, 0, 1);
            surface->SetRes2d(7, 3);
            surface->MakeBody();
            ExpectNormalsAgreeWithTheWinding(*surface->bodyP);
        }
    }
    EXPECT_TRUE(dialogue_.Messages().empty());
}

// A torus made of a circle of radius 0.5 whose centre lies 1.5 from the axis faces away from
// the tube's centre line whichever way the circle runs and whether it turns about its own x
// axis or about a line through two points on that axis.
TEST_F(sweptTest, TorusFacesOutwardWhicheverWayItsCircleRuns) {
    for (bool backwards : {false, true}) {
        for (bool aboutLine : {false, true}) {
            SCOPED_TRACE(std::string(backwards ? "circle backwards" : "circle forwards") +
                         (aboutLine ? ", about a line" : ", about its own axis"));
            circle ring(0.5f);
            ring.Translate({0, 1.5f, 0});
            if (backwards) ring.SetDomain(kTwoPi, 0);
            std::unique_ptr<shape> s =
                aboutLine ? ring.GenRevolvedShapeP({-1, 0, 0}, {1, 0, 0}, 0, kTwoPi)
                          : ring.RevolvedShapeP(0, kTwoPi);
            ASSERT_NE(s, nullptr);
            auto* r = dynamic_cast<rvsurf*>(s.get());
            ASSERT_NE(r, nullptr);
            r->MakeBody();
            const psfBody& b = *r->bodyP;
            ExpectNormalsAgreeWithTheWinding(b);
            for (int j = 0; j + 1 < b.numRows; ++j) {
                for (int i = 0; i + 1 < b.numCols; ++i) {
                    point3 c;
                    for (int k : {b.Point(j, i), b.Point(j, i + 1), b.Point(j + 1, i),
                                  b.Point(j + 1, i + 1)})
                        c = Add(c, Scale(0.25f, ApplyToPoint(r->frameOf, b.points[k])));
                    // The nearest point of the tube's centre circle, in world coordinates.
                    const float rho = std::hypot(c.y, c.z);
                    const point3 centre{0, 1.5f * c.y / rho, 1.5f * c.z / rho};
                    const vector3 n = ApplyToVector(r->frameOf, b.facetNormals[b.Cell(j, i)]);
                    EXPECT_GT(Dot(n, Subtract(c, centre)), 0) << "cell " << j << "," << i;
                }
            }
        }
    }
}

// rawSize is the length of the raw image without the kind code. As a truncation length it
// therefore cuts the record one byte before the image ends.
struct sweptSample {
    const char* name;
    std::function<std::unique_ptr<shape>()> make;
    int rawSize;
};

TEST_F(sweptTest, RecordsRoundTripByteForByteWithTheirCurve) {
    const sweptSample samples[] = {
        {"tcsurf",
         [] {
             auto c = std::make_unique<circle>(1.5f);
             // Moves the curve off the origin, so a nested record that lost its placement would
             // not compare equal.
             c->Translate({1, 2, 3});
             auto s = std::make_unique<tcsurf>(0.5f, 0, 2, std::move(c));
             s->SetFormNo(3);
             return std::unique_ptr<shape>(std::move(s));
         },
         244},
        {"cylinder", [] { return std::unique_ptr<shape>(new cylinder(2, 3)); }, 252},
        {"rvsurf",
         [] {
             auto c = std::make_unique<ellipse>(2.0f, 1.0f);
             return std::unique_ptr<shape>(new rvsurf(std::move(c), 0.5f, 3, false));
         },
         280},
        {"sphere", [] { return std::unique_ptr<shape>(new sphere(1.25f)); }, 284},
    };
    for (const sweptSample& sample : samples) {
        SCOPED_TRACE(sample.name);
        std::unique_ptr<shape> original = sample.make();
        // A distinctive value in a field common to all shapes, so that it takes part in the byte
        // comparison.
        original->hue = 0x123456;
        const std::string bytes = test::Record(*original);
        // The curve's record follows the raw image and the render-shape part.
        std::unique_ptr<shape> back = test::ReadCoded(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(test::Record(*back), bytes);
        std::ostringstream a, b;
        original->Print(a);
        back->Print(b);
        EXPECT_EQ(a.str(), b.str());
        // Every shorter record is refused.
        for (std::size_t n : {std::size_t{1}, std::size_t(sample.rawSize), bytes.size() - 1})
            EXPECT_EQ(test::ReadCoded(bytes.substr(0, n)), nullptr) << n;
    }
    EXPECT_FALSE(dialogue_.Messages().empty());  // the refusals' alerts
}

// Tabulated cylinders answer surface kind 1 and surfaces of revolution 2, whichever way they
// were made: built, copied or restored from their record.
TEST_F(sweptTest, SurfaceKindTellsCylindersFromRevolutions) {
    struct kindCase {
        const char* name;
        std::function<std::unique_ptr<shape>()> make;
        int kind;
    };
    const kindCase cases[] = {
        {"tcsurf",
         [] { return std::unique_ptr<shape>(new tcsurf(0, 0, 1, std::make_unique<circle>(1.0f))); },
         1},
        {"cylinder", [] { return std::unique_ptr<shape>(new cylinder(2, 3)); }, 1},
        {"rvsurf",
         [] { return std::unique_ptr<shape>(new rvsurf(std::make_unique<ellipse>(2.0f, 1.0f))); },
         2},
        {"sphere", [] { return std::unique_ptr<shape>(new sphere(1)); }, 2},
    };
    for (const kindCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<shape> s = c.make();
        EXPECT_EQ(s->SurfaceKind(), c.kind);
        EXPECT_EQ(s->Copy()->SurfaceKind(), c.kind);
        std::unique_ptr<shape> back = test::ReadCoded(test::Record(*s));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->SurfaceKind(), c.kind);
    }
}

TEST_F(sweptTest, ARecordWhoseCurveIsNotParametricIsRefused) {
    cylinder c(1, 1);
    const std::string bytes = test::Record(c);
    // Replace the nested circle record by a block's.
    block b(1, 1, 1);
    const std::string circleRecord = test::Record(*c.Curve());
    const std::string forged =
        bytes.substr(0, bytes.size() - circleRecord.size()) + test::Record(b);
    EXPECT_EQ(test::ReadCoded(forged), nullptr);
}

TEST_F(sweptTest, TabulatedCylinderWithAnotherVDomainIsRefused) {
    cylinder c(1, 1);
    std::string bytes = test::Record(c);
    // v1 at offset 1 + 200 (the domain starts at byte 188 of the raw image).
    float half = 0.5f;
    std::int32_t w;
    // Copies the bits of the float, since PutWord takes an integer.
    std::memcpy(&w, &half, 4);
    // The domain is stored as u0, u1, v0, v1, four bytes each, so v1 lies 12 bytes after its
    // start.
    test::PutWord(bytes, 1 + 188 + 12, w);
    EXPECT_EQ(test::ReadCoded(bytes), nullptr);
    const auto m = dialogue_.Messages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0], "Cannot handle tcsurf with v domain not [0,1]!");

    cylinder edited(1, 1);
    // Editing obeys the same rule as reading: v must span [0, 1], and a refused edit leaves v1 at
    // 1.
    edited.SetDomain2d(0, 1, 0, 0.5f);
    EXPECT_EQ(edited.v1, 1);
    EXPECT_EQ(dialogue_.Messages().back(), "Cannot handle tcsurf with v domain not [0,1]!");
}

TEST_F(sweptTest, DomainEditOfADegenerateRevolutionChangesNothing) {
    sphere s(0.04f);
    s.SetDomain2d(0, 1, 0, 1);
    EXPECT_FLOAT_EQ(s.u1, kTwoPi);
    // The last message is checked because the constructor has already reported the tiny sphere.
    EXPECT_EQ(dialogue_.Messages().back(), "Degenerate surface of revolution - domain not edited!");
    sphere big(1);
    big.SetDomain2d(0, kPi, 0, 1);
    // The counterpart: with a sound sphere the same kind of edit takes effect, here to a half
    // turn.
    EXPECT_FLOAT_EQ(big.u1, kPi);
}

TEST_F(sweptTest, CopiesOwnTheirCurve) {
    auto original = std::make_unique<sphere>(1.0f);
    std::unique_ptr<shape> copy = original->Copy();
    // Kept only to compare addresses; the curve it points to goes away with the original on the
    // next line.
    const pcurve* curveOfOriginal = original->Curve();
    original.reset();
    auto* s = dynamic_cast<sphere*>(copy.get());
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Curve(), nullptr);
    EXPECT_NE(s->Curve(), curveOfOriginal);
    point3 p;
    // Evaluation goes through the curve, so it works after the reset only if the copy has its own.
    // At v = 0.5 the half circle is at its widest point, (0, 1, 0).
    s->Eval(0, 0.5f, p);
    ExpectNear(p, {0, 1, 0}, 1e-3f);
}

}  // namespace
}  // namespace tarn
