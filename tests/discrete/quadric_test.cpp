// Discrete sphere, cylinder and cone: body layouts for small resolutions, resolutions, bounds,
// listings and world image records.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "body_check.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/quadric_bodies.h"
#include "shapes/image_io.h"
#include "shapes/world.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// The expected coordinates below are rounded decimals and the computed ones come from float
// trigonometry, so they are compared within a tolerance.
constexpr float kNear = 1e-5f;

void ExpectVector(const vector3& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, kNear);
    EXPECT_NEAR(v.y, y, kNear);
    EXPECT_NEAR(v.z, z, kNear);
}

// Follows a facet to its points through two tables: vindices gives the vertex and the vertex gives
// its point. Point numbers are compared because several vertices may share a point, as on a solid
// cylinder. The order is kept, so the tests check winding and starting corner as well.
std::vector<int> FacetPoints(const dsfBody& b, int facet) {
    std::vector<int> points;
    const dsfFacet& f = b.facets[facet];
    for (int i = 0; i < b.FacetSize(f); ++i)
        points.push_back(b.vertices[b.vindices[f.begvx + i]].px);
    return points;
}

// The facets around a vertex are a stretch of findices whose end index is inclusive, hence the + 1
// to form a half-open range.
std::vector<int> FacetRun(const dsfBody& b, int vertex) {
    const dsfVertex& v = b.vertices[vertex];
    return {b.findices.begin() + v.begfx, b.findices.begin() + v.endfx + 1};
}

// The initialisers below are positional, so the order of these fields must match the numbers in
// each table.
struct counts {
    int points, normals, vertices, findices, facets, vindices, edges;
};

void ExpectCounts(const dsfBody& b, const counts& c) {
    EXPECT_EQ(b.NumPoints(), c.points);
    EXPECT_EQ(b.NumNormals(), c.normals);
    EXPECT_EQ(b.NumVertices(), c.vertices);
    EXPECT_EQ(b.NumFindices(), c.findices);
    EXPECT_EQ(b.NumFacets(), c.facets);
    EXPECT_EQ(b.NumVindices(), c.vindices);
    EXPECT_EQ(b.NumEdges(), c.edges);
}

// --- bodies ---

TEST(QuadricBodies, CountsAndWellFormedness) {
    struct bodyCase {
        const char* name;
        std::function<std::unique_ptr<dsfBody>()> make;
        counts expected;
        bool convex;
    };
    // A sphere of resolution n has n / 2 bands, rounded down, and n points on each ring between
    // them, plus two poles. Resolution 8 gives 4 bands, 3 * 8 + 2 = 26 points and 4 * 8 = 32
    // facets; its 58 normals are one per facet and one per point. Closing a cylinder doubles its
    // vertices, since a rim point needs one normal for the side and another for the cap. A cone
    // has one apex point but an apex vertex for each side facet.
    const bodyCase cases[] = {
        {"sphere res 4", [] { return MakeSphereBody(1, 4); }, {6, 14, 6, 24, 8, 24, 12}, false},
        {"sphere res 5", [] { return MakeSphereBody(2, 5); }, {7, 17, 7, 30, 10, 30, 15}, false},
        {"sphere res 8",
         [] { return MakeSphereBody(1, 8); },
         {26, 58, 26, 112, 32, 112, 56},
         false},
        {"cylinder res 3",
         [] { return MakeCylConeBody(0, 1, 2, 3, false); },
         {6, 9, 6, 12, 3, 12, 9},
         true},
        {"solid cylinder res 3",
         [] { return MakeCylConeBody(0, 1, 2, 3, true); },
         {6, 11, 12, 36, 5, 18, 9},
         true},
        {"solid cylinder below its base",
         [] { return MakeCylConeBody(0, 1, -2, 5, true); },
         {10, 17, 20, 60, 7, 30, 15},
         true},
        {"cone res 4",
         [] { return MakeCylConeBody(1, 1, 2, 4, false); },
         {5, 8, 8, 8, 4, 12, 8},
         true},
        {"cone apex down",
         [] { return MakeCylConeBody(1, 1, -2, 4, false); },
         {5, 8, 8, 8, 4, 12, 8},
         true},
        {"solid cone apex down",
         [] { return MakeCylConeBody(1, 1, -2, 4, true); },
         {5, 9, 12, 20, 5, 16, 8},
         true},
    };
    for (const bodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<dsfBody> b = c.make();
        ASSERT_NE(b, nullptr);
        ExpectCounts(*b, c.expected);
        EXPECT_EQ(b->convex, c.convex);
        EXPECT_TRUE(b->smooth);
        EXPECT_TRUE(testing::CheckBody(*b));
    }
}

TEST(QuadricBodies, SphereRes4HasOneRingBetweenThePoles) {
    // The poles lie on the x axis, as the first and last points. Facets are numbered strip by
    // strip, so facets 0 and 1 are the two bands of strip 0. The 8 facet normals come first and
    // the vertex normals follow, which puts the first pole's at 8 and the last pole's at 8 + 5 =
    // 13.
    std::unique_ptr<dsfBody> b = MakeSphereBody(2, 4);
    ExpectVector(b->points[0], 2, 0, 0);
    ExpectVector(b->points[1], 0, 2, 0);
    ExpectVector(b->points[2], 0, 0, 2);
    ExpectVector(b->points[5], -2, 0, 0);
    // A facet normal is the sphere's direction at the middle of the patch, not the normal of the
    // flat triangle: 45 degrees from the pole and 45 degrees round gives (0.707, 0.5, 0.5), where
    // the triangle's own plane would give three equal components.
    ExpectVector(b->normals[0], 0.70710678f, 0.5f, 0.5f);   // strip 0, first-pole band
    ExpectVector(b->normals[1], -0.70710678f, 0.5f, 0.5f);  // strip 0, last-pole band
    ExpectVector(b->normals[8], 1, 0, 0);                   // vertex normal of the first pole
    ExpectVector(b->normals[13], -1, 0, 0);
    EXPECT_EQ(FacetPoints(*b, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FacetPoints(*b, 1), (std::vector<int>{1, 5, 2}));
    EXPECT_EQ(FacetRun(*b, 0), (std::vector<int>{0, 2, 4, 6}));
    // Point 1 lies between the last strip and the first, so its run holds facets 6 and 7 of strip
    // 3 and then 1 and 0 of strip 0, in order around the point.
    EXPECT_EQ(FacetRun(*b, 1), (std::vector<int>{6, 7, 1, 0}));
    EXPECT_EQ(FacetRun(*b, 5), (std::vector<int>{1, 3, 5, 7}));
    // The ffix facet runs along the edge from p0x to p1x and the bfix facet runs against it. Facet
    // 0 visits 0, 1, 2 and so passes from 0 to 1, while facet 6, across the seam in strip 3,
    // passes from 1 to 0.
    const dsfEdge& first = b->edges[0];
    EXPECT_EQ((std::vector<int>{first.p0x, first.p1x, first.ffix, first.bfix}),
              (std::vector<int>{0, 1, 0, 6}));
    const dsfEdge& latitude = b->edges[4];
    EXPECT_EQ((std::vector<int>{latitude.p0x, latitude.p1x, latitude.ffix, latitude.bfix}),
              (std::vector<int>{1, 2, 0, 1}));
}

TEST(QuadricBodies, SphereRes5HasFiveMeridians) {
    // An odd resolution still gives two bands, so the body is one ring of five points with a pole
    // on either side. The middle of strip 2 is at 2.5 * 72 = 180 degrees, which is why its normal
    // has no z component.
    std::unique_ptr<dsfBody> b = MakeSphereBody(1, 5);
    ExpectVector(b->points[6], -1, 0, 0);
    ExpectVector(b->normals[5], -0.70710678f, -0.70710678f, 0);  // strip 2, band 1
    EXPECT_EQ(FacetPoints(*b, 8), (std::vector<int>{0, 5, 1}));  // strip 4 wraps to meridian 0
    EXPECT_EQ(FacetPoints(*b, 9), (std::vector<int>{5, 6, 1}));
}

TEST(QuadricBodies, OpenCylinderRes3) {
    // Points 0 to 2 form the base ring and 3 to 5 the top ring, so point 4 is the top point at 120
    // degrees. The normals are the three facet normals, then those of the base points, then those
    // of the top points.
    std::unique_ptr<dsfBody> b = MakeCylConeBody(kCylinderCase, 1, 2, 3, false);
    ExpectVector(b->points[4], -0.5f, 0.8660254f, 2);
    ExpectVector(b->normals[0], 0.5f, 0.8660254f, 0);
    ExpectVector(b->normals[3], 1, 0, 0);
    ExpectVector(b->normals[6], 1, 0, 0);
    // The last side facet wraps round to meridian 0, hence 0 and 3 after 2.
    EXPECT_EQ(FacetPoints(*b, 2), (std::vector<int>{2, 0, 3, 5}));
    EXPECT_EQ(FacetRun(*b, 0), (std::vector<int>{0, 2}));
    EXPECT_EQ(FacetRun(*b, 3), (std::vector<int>{2, 0}));
    // Each vertex of the open cylinder has a run of two facets, so base 0 and top 0 take entries 0
    // to 3 and base 1 starts at 4.
    EXPECT_EQ(b->vertices[1].begfx, 4);  // runs go base 0, top 0, base 1, ...
    const dsfEdge& side = b->edges[3];
    EXPECT_EQ((std::vector<int>{side.p0x, side.p1x, side.ffix, side.bfix}),
              (std::vector<int>{1, 4, 0, 1}));
    // An open cylinder has nothing beyond its rim, and the missing neighbour is stored as -1.
    const dsfEdge& top = b->edges[1];
    EXPECT_EQ((std::vector<int>{top.p0x, top.p1x, top.ffix, top.bfix}),
              (std::vector<int>{3, 4, -1, 0}));
}

TEST(QuadricBodies, SolidCylinderRes3HasFlatCaps) {
    // With caps, facet 0 is the base, the sides move to 1 to 3 and the top is facet 4. The base
    // lists its points in reverse so that it winds counter-clockwise about its downward normal.
    std::unique_ptr<dsfBody> b = MakeCylConeBody(kCylinderCase, 1, 2, 3, true);
    EXPECT_EQ(FacetPoints(*b, 0), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(FacetPoints(*b, 4), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(FacetPoints(*b, 1), (std::vector<int>{0, 1, 4, 3}));
    EXPECT_FALSE(b->facets[0].smooth);
    EXPECT_TRUE(b->facets[1].smooth);
    ExpectVector(b->normals[0], 0, 0, -1);
    ExpectVector(b->normals[4], 0, 0, 1);
    // Vertex 9 is one of two vertices on point 3. It takes normal 8, not the top cap's normal 4,
    // so that shading can break at the rim. Its run nevertheless names the cap, facet 4, beside
    // the two sides.
    EXPECT_EQ(b->vertices[9].px, 3);
    EXPECT_EQ(b->vertices[9].normx, 8);
    EXPECT_EQ(FacetRun(*b, 9), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(FacetRun(*b, 3), (std::vector<int>{0, 1, 3}));
    const dsfEdge& side = b->edges[0];
    EXPECT_EQ((std::vector<int>{side.p0x, side.p1x, side.ffix, side.bfix}),
              (std::vector<int>{0, 3, 3, 1}));
}

// The apex points down; the slant normals' z follows r / h and the facets are mirrored so
// that they still wind counter-clockwise about their normals.
TEST(QuadricBodies, ConeWithNegativeHeight) {
    // With r = 1 and h = -2 the slant normal at angle 0 is (1, 0, r / h) = (1, 0, -0.5) scaled to
    // unit length, which is (0.894, 0, -0.447). The first facet's normal is the same slope taken
    // at 45 degrees.
    std::unique_ptr<dsfBody> open = MakeCylConeBody(kConeCase, 1, -2, 4, false);
    ExpectVector(open->points[4], 0, 0, -2);
    ExpectVector(open->normals[0], 0.6324555f, 0.6324555f, -0.4472136f);
    ExpectVector(open->normals[4], 0.8944272f, 0, -0.4472136f);
    EXPECT_EQ(FacetPoints(*open, 0), (std::vector<int>{4, 1, 0}));
    // An apex has no single normal, so each side facet has its own apex vertex carrying that
    // facet's normal. In the open cone that vertex shares the facet run of the base vertex with
    // the same number.
    EXPECT_EQ(open->vertices[4].normx, 0);
    EXPECT_EQ(FacetRun(*open, 4), FacetRun(*open, 0));
    const dsfEdge& slant = open->edges[4];
    EXPECT_EQ((std::vector<int>{slant.p0x, slant.p1x, slant.ffix, slant.bfix}),
              (std::vector<int>{4, 0, 0, 3}));
    std::unique_ptr<dsfBody> solid = MakeCylConeBody(kConeCase, 1, -2, 4, true);
    ExpectVector(solid->normals[0], 0, 0, 1);  // the base cap is the top of this cone
    EXPECT_EQ(FacetPoints(*solid, 0), (std::vector<int>{0, 1, 2, 3}));
    // In the solid cone, vertex 8 is the first of those on apex point 4. Its run names sides 4 and
    // 1 because the base cap is facet 0 and does not reach the apex.
    EXPECT_EQ(solid->vertices[8].px, 4);
    EXPECT_EQ(FacetRun(*solid, 8), (std::vector<int>{4, 1}));
}

TEST(QuadricBodies, UnknownCylConeKindIsAnImpossibleCase) {
    // Kinds 0 and 1 are the cylinder and the cone. Another value yields no body, and the report
    // goes to the status line instead of raising an alert.
    scriptedDialogue dialogue;
    EXPECT_EQ(MakeCylConeBody(2, 1, 1, 4, false), nullptr);
    EXPECT_EQ(dialogue.LastStatus(), "Impossible case in dsfBody constructor (cylCone)!");
}

// --- shapes ---

TEST(Quadrics, ResolutionsAndSolidFlags) {
    dsphere ball(1, 6);
    dcone cone(1, 2, 5, true);
    dcylinder can(1, 2, 7, false);
    EXPECT_TRUE(ball.HasDiscreteRes() && cone.HasDiscreteRes() && can.HasDiscreteRes());
    EXPECT_EQ(ball.GetRes(), 6);
    EXPECT_EQ(cone.GetRes(), 5);
    EXPECT_EQ(can.GetRes(), 7);
    EXPECT_TRUE(cone.IsSolid());
    EXPECT_FALSE(can.IsSolid());
    // Construction stores the parameters and leaves the body to be made later by MakeBody.
    EXPECT_FALSE(ball.HasBody());
}

TEST(Quadrics, SetResRefusesSmallValuesAndRebuildsTheBody) {
    struct resCase {
        const char* name;
        std::function<std::unique_ptr<shape>()> make;
        int refused, accepted, points;
        const char* alert;
        int tooLarge;  // one above the kind's memory bound
    };
    // The expected point counts show that the body was rebuilt for the new resolution: a sphere of
    // 6 has 2 rings of 6 and two poles, 14; a cone of 3 has 3 base points and the apex, 4; a
    // cylinder of 5 has 2 * 5 = 10.
    const resCase cases[] = {
        {"dsphere", [] { return std::make_unique<dsphere>(1, 4); }, 3, 6, 14,
         "Invalid resolution for dsphere::SetRes", 769},
        {"dcone", [] { return std::make_unique<dcone>(1, 1, 4, false); }, 2, 3, 4,
         "Invalid resolution for dcone::SetRes", (1 << 17) + 1},
        {"dcylinder", [] { return std::make_unique<dcylinder>(1, 1, 4, true); }, 2, 5, 10,
         "Invalid resolution for dcylinder::SetRes", (1 << 17) + 1},
    };
    for (const resCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        std::unique_ptr<shape> s = c.make();
        // The body has to exist first, because a new resolution rebuilds one that is there but
        // does not create one.
        s->MakeBody();
        auto* surface = s->AsDsurface();
        const dsfBody* before = surface->bodyP.get();
        s->SetRes(c.refused);
        s->SetRes(c.tooLarge);
        EXPECT_EQ(s->GetRes(), 4);
        // The same address shows that the refused values left the body in place and did not
        // replace it by an equal one.
        EXPECT_EQ(surface->bodyP.get(), before);
        EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{c.alert, c.alert}));
        s->SetRes(c.accepted);
        EXPECT_EQ(s->GetRes(), c.accepted);
        ASSERT_NE(surface->bodyP, nullptr);
        EXPECT_EQ(surface->bodyP->NumPoints(), c.points);
        EXPECT_TRUE(testing::CheckBody(*surface->bodyP));
    }
}

TEST(Quadrics, SetResRebuildsAShapeInTheViewsOfItsOwnWorld) {
    world w;
    int projections = 0;
    w.SetViewDisplays([&projections](const std::function<void(display&)>&) { ++projections; });
    std::unique_ptr<shape> made = std::make_unique<dsphere>(1, 4);
    auto& ball = static_cast<dsphere&>(*made);
    ASSERT_EQ(w.AddToWorld(made, "ball"), kAdded);
    ASSERT_TRUE(ball.HasBody());
    ball.SetRes(4);  // unchanged: nothing to do
    EXPECT_EQ(projections, 0);
    ball.SetRes(8);
    EXPECT_EQ(projections, 1);
    EXPECT_EQ(ball.GetRes(), 8);

    dsphere alone(1, 4);
    alone.SetRes(8);
    EXPECT_EQ(projections, 1);      // a shape in no world reaches no views
    EXPECT_FALSE(alone.HasBody());  // a shape without a body gets none from a new resolution
}

TEST(Quadrics, SpherePointTestsUseItsFrame) {
    // The unit sphere is centred at (5, 0, 0). The first point is about 0.71 from that centre and
    // the second 1.01. The world origin is 5 away and would count as within the sphere if the
    // frame were ignored.
    dsphere ball(1, 8);
    frame placed;
    SetOrigin(placed, {5, 0, 0});
    ball.SetFrame(placed);
    EXPECT_FALSE(ball.PointOutside({5.5f, 0.5f, 0}));
    EXPECT_TRUE(ball.PointOutside({6.01f, 0, 0}));
    EXPECT_TRUE(ball.PointOutside({0, 0, 0}));
    const point3 inside[2] = {{5, 0, 0.9f}, {4.2f, 0, 0}};
    const point3 mixed[2] = {{5, 0, 0.9f}, {5, 1.2f, 0}};
    // PointsInside returns false when both points lie within the sphere, at distances 0.9 and 0.8,
    // and true when one of them, at 1.2, lies beyond it.
    EXPECT_FALSE(ball.PointsInside(2, inside));
    EXPECT_TRUE(ball.PointsInside(2, mixed));
}

TEST(Quadrics, ListingsEndWithTheParameters) {
    struct listCase {
        std::function<std::unique_ptr<shape>()> make;
        const char* head;
        const char* tail;
    };
    const listCase cases[] = {
        {[] { return std::make_unique<dsphere>(2.5f, 6); }, "Shape type:  dsphere\n",
         "  bodyP :  NULL\n\n  r  :  2.5\n  res:  6\n"},
        {[] { return std::make_unique<dcone>(1, -2, 4, true); }, "Shape type:  dcone\n",
         "  bodyP :  NULL\n  r    :  1\n  h    :  -2\n  res  :  4\n  solid:  TRUE\n"},
        {[] { return std::make_unique<dcylinder>(0.5f, 3, 9, false); }, "Shape type:  dcylinder\n",
         "  bodyP :  NULL\n  r    :  0.5\n  h    :  3\n  res  :  9\n  solid:  FALSE\n"},
    };
    for (const listCase& c : cases) {
        std::ostringstream out;
        c.make()->Print(out);
        const std::string text = out.str();
        SCOPED_TRACE(text);
        // A search backwards from position 0 can match just at the start of the text, so this is a
        // prefix test. The part between head and tail is not compared.
        EXPECT_EQ(text.rfind(c.head, 0), 0u);
        // Stops the test here if the text is shorter than the tail; the unsigned subtraction below
        // would otherwise wrap to a huge offset and make substr throw.
        ASSERT_GE(text.size(), std::strlen(c.tail));
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.tail)), c.tail);
    }
}

}  // namespace
}  // namespace tarn
