// Sweeps of polygonal curves: extrusions (open, closed, capped) and discrete surfaces of
// revolution (partial, full with poles, full with a collapsed or no ring on the axis).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>

#include "body_check.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/gen_dsurf.h"
#include "shapes/discrete/grid_body.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/discrete/sweeps.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr float kNear = 1e-5f;
// Half a turn in radians; the sweep angles below are all in radians.
constexpr float kHalfTurn = kTwoPi / 2;

void ExpectVector(const vector3& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, kNear);
    EXPECT_NEAR(v.y, y, kNear);
    EXPECT_NEAR(v.z, z, kNear);
}

// The reference points into the surface owned by s, so it must not be used after s is gone. The
// cast also checks that sweeps come back as the general discrete surface kind.
const dsfBody& BodyOf(const std::unique_ptr<shape>& s) {
    auto* surface = dynamic_cast<genDsurf*>(s.get());
    EXPECT_NE(surface, nullptr);
    EXPECT_NE(surface->bodyP, nullptr);
    return *surface->bodyP;
}

// Returns point numbers in winding order by going through the vertices, since a capped body has
// separate vertices for side and cap on the same point.
std::vector<int> FacetPoints(const dsfBody& b, int facet) {
    std::vector<int> points;
    const dsfFacet& f = b.facets[facet];
    for (int i = 0; i < b.FacetSize(f); ++i)
        points.push_back(b.vertices[b.vindices[f.begvx + i]].px);
    return points;
}

struct counts {
    int points, normals, vertices, facets, edges;
};

void ExpectCounts(const dsfBody& b, const counts& c) {
    EXPECT_EQ(b.NumPoints(), c.points);
    EXPECT_EQ(b.NumNormals(), c.normals);
    EXPECT_EQ(b.NumVertices(), c.vertices);
    EXPECT_EQ(b.NumFacets(), c.facets);
    EXPECT_EQ(b.NumEdges(), c.edges);
}

// The first point is repeated at the end, and this is what makes the curve closed. It then counts
// as four distinct points, listed counter-clockwise seen from positive z.
polyCurve Square() { return polyCurve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}); }

// --- extrusion ---

TEST(Extrusion, CasesCountsAndDescriptions) {
    struct extrusionCase {
        const char* name;
        std::function<std::unique_ptr<shape>()> curve;
        vector3 d;
        bool bottom, top;
        const char* description;
        counts expected;
        std::vector<std::string> alerts;
    };
    // For n distinct points the sweep has 2n points, and each cap adds n vertices, one facet and
    // one normal. The square has 8 points, 8 + 4 + 4 = 16 vertices and 4 + 2 = 6 facets when
    // capped at both ends. A closed curve gives 3n edges, capped or not. The open polyline of 3
    // points gives 3 side lines and 2 * 2 base and top lines, 7.
    const extrusionCase cases[] = {
        {"capped square",
         [] { return Square().Copy(); },
         {0, 0, 2},
         true,
         true,
         "Closed tabulated cylinder with top and bottom",
         {8, 14, 16, 6, 12},
         {}},
        {"square, bottom only",
         [] { return Square().Copy(); },
         {0, 0, 2},
         true,
         false,
         "Closed tabulated cylinder with bottom",
         {8, 13, 12, 5, 12},
         {}},
        {"square, top only",
         [] { return Square().Copy(); },
         {0, 0, 2},
         false,
         true,
         "Closed tabulated cylinder with top",
         {8, 13, 12, 5, 12},
         {}},
        {"square without caps",
         [] { return Square().Copy(); },
         {0, 0, 2},
         false,
         false,
         "Closed tabulated cylinder",
         {8, 12, 8, 4, 12},
         {}},
        {"square standing in the x-z plane",
         [] {
             // The caps lie in the plane of the curve, wherever that is. The points run from z
             // towards x, which is counter-clockwise about the sweep direction y.
             return polyCurve({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}}).Copy();
         },
         {0, 3, 0},
         true,
         true,
         "Closed tabulated cylinder with top and bottom",
         {8, 14, 16, 6, 12},
         {}},
        {"dcircle without a body",
         [] { return std::make_unique<dcircle>(1.0f, 6); },
         {0, 0, 1},
         false,
         true,
         "Closed tabulated cylinder with top",
         {12, 19, 18, 7, 18},
         {}},
        {"open polyline asking for a cap",
         [] {
             // The request for a cap on an open curve raises an alert but does not fail: the
             // surface is still made, without the cap, and its description says so.
             return polyCurve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}).Copy();
         },
         {0, 0, 1},
         false,
         true,
         "Open tabulated cylinder",
         {6, 8, 6, 2, 7},
         {"Open tab cyl with top and/or bottom not implemented!"}},
    };
    for (const extrusionCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        // The curve is created after the dialogue, so messages from making it would count against
        // the case too.
        std::unique_ptr<shape> curve = c.curve();
        std::unique_ptr<shape> s = ExtrudePolyline(*curve, c.d, c.bottom, c.top);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(*s->Description(), c.description);
        ExpectCounts(BodyOf(s), c.expected);
        EXPECT_TRUE(testing::CheckBody(BodyOf(s)));
        EXPECT_EQ(dialogue.Messages(), c.alerts);
        EXPECT_TRUE(dialogue.Statuses().empty());
    }
}

TEST(Extrusion, CappedSquareLayout) {
    polyCurve square = Square();
    square.SetHue(MakeColour(10, 20, 30));
    square.SetLineWidth(3);
    frame lifted;
    // The curve's frame is applied to the points of the new body: the base comes out at z = 5 and
    // the top at 5 + 2 = 7. Point 6 stands above point 2 because the top points follow the four
    // base points.
    SetOrigin(lifted, {0, 0, 5});
    square.SetFrame(lifted);
    std::unique_ptr<shape> s = square.TabCylShapeP(0, 0, 2, true, true);
    ASSERT_NE(s, nullptr);
    const dsfBody& b = BodyOf(s);
    EXPECT_EQ(s->hue, MakeColour(10, 20, 30));
    int style = 0, width = 0;
    s->GetLineAttr(style, width);
    EXPECT_EQ(width, 3);
    ExpectVector(b.points[2], 1, 1, 5);
    ExpectVector(b.points[6], 1, 1, 7);
    ExpectVector(b.normals[0], 0, -1, 0);
    // Corner 0 joins the sides facing (0, -1, 0) and (-1, 0, 0), and its vertex normal is their
    // mean at unit length. The order here is 4 side normals, 8 vertex normals, and then bottom and
    // top at 12 and 13.
    ExpectVector(b.normals[4], -0.70710678f, -0.70710678f, 0);
    ExpectVector(b.normals[12], 0, 0, -1);
    ExpectVector(b.normals[13], 0, 0, 1);
    EXPECT_EQ(FacetPoints(b, 0), (std::vector<int>{0, 1, 5, 4}));
    // The bottom runs opposite to the curve so that its outside faces down, while the top keeps
    // the curve's direction.
    EXPECT_EQ(FacetPoints(b, 4), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(FacetPoints(b, 5), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(b.facets[4].smooth);
    const dsfEdge& base = b.edges[0];
    EXPECT_EQ((std::vector<int>{base.p0x, base.p1x, base.ffix, base.bfix}),
              (std::vector<int>{0, 1, 0, 4}));
    // Lines where a cap meets the sides are ridged, as smooth shading must not carry across them;
    // the lines between two sides stay unridged even at a square's corners.
    EXPECT_TRUE(base.ridged);
    EXPECT_FALSE(b.edges[1].ridged);  // side line
    EXPECT_EQ(b.edges[1].ffix, 3);
    const dsfEdge& top = b.edges[8];
    EXPECT_EQ((std::vector<int>{top.p0x, top.p1x, top.ffix, top.bfix}),
              (std::vector<int>{4, 5, 5, 0}));
    EXPECT_TRUE(top.ridged);
}

TEST(Extrusion, DegenerateInputs) {
    scriptedDialogue dialogue;
    // The two points differ by one float step in z, too little to count as distinct, so no segment
    // is left to sweep.
    polyCurve dot({{1, 1, 1}, {1, 1, 1.0000001f}});
    EXPECT_EQ(ExtrudePolyline(dot, {0, 0, 1}, false, false), nullptr);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Attempt to generate degenerate extrusion surface!"});
    dialogue.Clear();
    // Extruding along the first segment: its facet has no normal.
    polyCurve bend({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    // The first segment is parallel to the sweep direction, so the cross product that would give
    // its facet normal is zero. The facet gets the unit sweep direction (0, 0, 1) instead, and the
    // surface is still returned. The case is reported as a status, not as an alert.
    std::unique_ptr<shape> s = ExtrudePolyline(bend, {0, 0, 1}, false, false);
    ASSERT_NE(s, nullptr);
    ExpectVector(BodyOf(s).normals[0], 0, 0, 1);
    EXPECT_EQ(dialogue.Statuses().front(), "Degenerate case in tabulated cylinder!");
}

// A partial turn through a huge angle would need more steps than a body may hold: it is refused
// with a status text, while two whole turns are still a partial revolution of 2 x 12 steps.
TEST(Revolution, HugeTurnsAreRefused) {
    scriptedDialogue dialogue;
    const polyCurve profile({{0, 1, 0}, {2, 1, 0}});
    EXPECT_EQ(PolylineRevolvedShapeP(profile, 0, 1e38f), nullptr);
    EXPECT_EQ(dialogue.Statuses(),
              std::vector<std::string>{"Too many steps for a discrete surface of revolution!"});
    std::unique_ptr<shape> twice = PolylineRevolvedShapeP(profile, 0, 2 * kTwoPi);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(BodyOf(twice).points.size(), 2u * 25u);
    EXPECT_EQ(MakeOpenGridBody(2, static_cast<int>(kMaxGridPoints / 2) + 1), nullptr);
    EXPECT_EQ(MakeRowClosedGridBody(3, std::numeric_limits<int>::max()), nullptr);
}

// --- revolution frames ---

TEST(RevolveFrames, AxisFollowsTheProfile) {
    frame f;
    // The profile runs towards negative x, so the frame's x axis is turned to follow it. The y
    // axis points to the side where the profile lies, here positive z, and the z axis is the cross
    // product of the two.
    polyCurve backwards({{0, 0, 0}, {-1, 0, 2}, {-3, 0, 1}});
    EXPECT_TRUE(PolylineRevolveFrame(backwards, f));
    ExpectVector(XAxis(f), -1, 0, 0);
    ExpectVector(YAxis(f), 0, 0, 1);
    ExpectVector(ZAxis(f), 0, 1, 0);
    // An extent of 0.05 is too small to settle an axis. The frame is written even so: its x axis
    // goes back to (1, 0, 0) from the value left by the call before.
    polyCurve speck({{0, 0, 0}, {0.05f, 0.05f, 0}});
    EXPECT_FALSE(PolylineRevolveFrame(speck, f));
    ExpectVector(XAxis(f), 1, 0, 0);

    polyCurve side({{1, 0, 1}, {1, 0, 3}});
    // The origin is the foot of the first profile point on the axis: (1, 0, 1) projects to (0, 0,
    // 1). The y axis points from there to the profile.
    EXPECT_TRUE(PolylineGenRevolveFrame(side, {0, 0, 0}, {0, 0, 5}, f));
    ExpectVector(XAxis(f), 0, 0, 1);
    ExpectVector(YAxis(f), 1, 0, 0);
    ExpectVector(ZAxis(f), 0, 1, 0);
    ExpectVector(Origin(f), 0, 0, 1);
    // Two equal axis points give no direction, so no frame can be formed.
    EXPECT_FALSE(PolylineGenRevolveFrame(side, {0, 0, 0}, {0, 0, 0}, f));

    scriptedDialogue dialogue;
    EXPECT_EQ(PolylineRevolvedShapeP(speck, 0, kTwoPi), nullptr);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Degenerate discrete surface of revolution!"});
}

// --- revolutions ---

TEST(Revolution, CasesAndCounts) {
    struct revolutionCase {
        const char* name;
        std::vector<point3> profile;
        float start, end;
        counts expected;
    };
    // A full turn has 12 steps. With both ends on the axis they become single poles: 2 * 12 + 2 =
    // 26 points. Otherwise each profile point keeps its ring, even one collapsed onto the axis: 3
    // * 12 = 36. A partial turn has steps of at least 30 degrees, and at least one: 2 radians hold
    // 3.8 of them, so 3 steps are made with 4 * 3 = 12 points, and ends on the axis stay separate
    // points.
    const revolutionCase cases[] = {
        {"full, both ends on the axis: poles",
         {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}},
         0,
         kTwoPi,
         {26, 62, 26, 36, 60}},
        {"full, flat ends on the axis: poles",
         {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}},
         0,
         kTwoPi,
         {26, 62, 26, 36, 60}},
        {"full, one end on the axis: collapsed ring",
         {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}},
         0,
         kTwoPi,
         {36, 60, 36, 24, 60}},
        {"full, no end on the axis",
         {{0, 1, 0}, {0, 2, 0}, {3, 2, 0}},
         0,
         kTwoPi,
         {36, 60, 36, 24, 60}},
        {"full, profile running back",
         {{3, 1, 0}, {2, 2, 0}, {0, 1.5f, 0}, {1, 0.5f, 0}},
         0,
         kTwoPi,
         {48, 84, 48, 36, 84}},
        {"half turn: six steps",
         {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}},
         0,
         kHalfTurn,
         {21, 33, 21, 12, 32}},
        {"0.1 radians: one step", {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}}, 0, 0.1f, {6, 8, 6, 2, 7}},
        {"quarter turn backwards",
         {{0, 1, 0}, {1, 1, 0}, {2, 2, 0}},
         0,
         -kHalfTurn / 2,
         {12, 18, 12, 6, 17}},
        {"partial with ends on the axis",
         {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}},
         1,
         3,
         {12, 18, 12, 6, 17}},
    };
    for (const revolutionCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        polyCurve curve(c.profile);
        // The profile is swept in the identity frame, so its x coordinate runs along the axis and
        // its y coordinate is the distance from it.
        std::unique_ptr<shape> s = RevolvePolyline(curve, kIdentityFrame, c.start, c.end);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(*s->Description(), "Discrete surface of revolution");
        ExpectCounts(BodyOf(s), c.expected);
        EXPECT_TRUE(testing::CheckBody(BodyOf(s)));
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

TEST(Revolution, PoleLayoutPointsAndNormals) {
    polyCurve curve({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    std::unique_ptr<shape> s = curve.RevolvedShapeP(0, kTwoPi);
    ASSERT_NE(s, nullptr);
    const dsfBody& b = BodyOf(s);
    ExpectVector(XAxis(s->frameOf), 1, 0, 0);
    ExpectVector(b.points[0], 0, 0, 0);
    // Points go meridian by meridian with the pole first, so meridian 1 starts at 1 + 2 = 3. In a
    // full turn the angle runs towards negative z, and 30 degrees gives (0.866, -0.5).
    ExpectVector(b.points[3], 1, 0.8660254f, -0.5f);  // meridian 1, ring 1
    ExpectVector(b.points[25], 3, 0, 0);
    // A facet normal is taken in the middle of its step, at 15 degrees: 0.7071 * cos 15 = 0.6830
    // in y and 0.7071 * sin 15 = 0.1830 in z. The 36 facet normals come first, then those of the
    // 26 points, so the poles are at 36 and 61.
    ExpectVector(b.normals[0], -0.70710678f, 0.6830127f, -0.1830127f);
    ExpectVector(b.normals[1], 0, 0.9659258f, -0.2588190f);
    ExpectVector(b.normals[36], -1, 0, 0);
    ExpectVector(b.normals[37], -0.4472136f, 0.8944272f, 0);  // mean slope of -1 and 0
    ExpectVector(b.normals[61], 1, 0, 0);
}

// A profile segment at right angles to the axis gets the axis direction, pointing the way the
// facets wind.
TEST(Revolution, PerpendicularSegmentsGetAxisNormals) {
    polyCurve drum({{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}});
    std::unique_ptr<shape> s = RevolvePolyline(drum, kIdentityFrame, 0, kTwoPi);
    const dsfBody& b = BodyOf(s);
    // Each of the 12 strips has three facets, the first and last of which are the flat ends. Their
    // slope against the axis would need a division by zero, so they take the axis direction with
    // opposite signs.
    for (int j = 0; j < 12; ++j) {
        ExpectVector(b.normals[3 * j], -1, 0, 0);
        ExpectVector(b.normals[3 * j + 2], 1, 0, 0);
    }
    ExpectVector(b.normals[36], -1, 0, 0);
    // At the rim, the flat end and the drum's side count equally, which gives a normal at 45
    // degrees.
    ExpectVector(b.normals[37], -0.70710678f, 0.70710678f, 0);

    polyCurve washer({{0, 1, 0}, {0, 2, 0}, {3, 2, 0}});
    std::unique_ptr<shape> open = RevolvePolyline(washer, kIdentityFrame, 0, kTwoPi);
    const dsfBody& g = BodyOf(open);
    ExpectVector(g.normals[0], -1, 0, 0);
    ExpectVector(g.normals[24], -1, 0, 0);  // vertex normal of the first profile point
}

TEST(Revolution, PartialTurnPointsAndNormals) {
    polyCurve curve({{0, 1, 0}, {1, 1, 0}, {2, 2, 0}});
    std::unique_ptr<shape> s = RevolvePolyline(curve, kIdentityFrame, 0, kHalfTurn);
    const dsfBody& b = BodyOf(s);
    // In a partial turn the index runs along the turn first: points 0 to 6 are the seven positions
    // of the first profile point, which ends on the far side at (0, -1, 0). A full turn runs along
    // the profile first. The angle here goes towards positive z.
    ExpectVector(b.points[1], 0, 0.8660254f, 0.5f);
    ExpectVector(b.points[6], 0, -1, 0);
    ExpectVector(b.normals[0], 0, 0.9659258f, 0.2588190f);
    // The same turn made downward is its mirror image in the x-y plane, facing outward too.
    std::unique_ptr<shape> back = RevolvePolyline(curve, kIdentityFrame, 0, -kHalfTurn);
    ExpectVector(BodyOf(back).normals[0], 0, 0.9659258f, -0.2588190f);
}

// A band at distance 1 from the axis, turned either way: every facet's normal points away from
// the axis, and its vertices wind counter-clockwise about that normal (Newell's normal of the
// vertex polygon points the same way).
TEST(Revolution, PartialTurnsFaceOutwardWhicheverWayTheyTurn) {
    const polyCurve bands[] = {polyCurve({{0, 1, 0}, {1, 1, 0}, {2, 1, 0}}),
                               polyCurve({{2, 1, 0}, {1, 1, 0}, {0, 1, 0}})};
    const struct {
        float start, end;
    } kTurns[] = {{0, kHalfTurn}, {0, -kHalfTurn}, {1.5f, -1.5f}, {1, 0.5f}, {-0.5f, 2}};
    for (const auto& t : kTurns)
        for (const polyCurve& band : bands) {
            SCOPED_TRACE(std::to_string(t.start) + " to " + std::to_string(t.end) + " from x " +
                         std::to_string(SweepPoints(band).front().x));
            std::unique_ptr<shape> s = RevolvePolyline(band, kIdentityFrame, t.start, t.end);
            const dsfBody& b = BodyOf(s);
            for (const dsfFacet& f : b.facets) {
                vector3 centre, newell;
                const int n = f.endvx - f.begvx + 1;
                for (int k = 0; k < n; ++k) {
                    const point3& p = b.FacetPoint(f, k);
                    const point3& q = b.FacetPoint(f, (k + 1) % n);
                    centre = Add(centre, {p.x / n, p.y / n, p.z / n});
                    newell = Add(newell, {(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x),
                                          (p.x - q.x) * (p.y + q.y)});
                }
                const vector3 radial{0, centre.y, centre.z};
                EXPECT_GT(Dot(b.normals[f.normx], radial), 0.9f);
                EXPECT_GT(Dot(newell, b.normals[f.normx]), 0);
            }
        }
}

// Signed volume enclosed by the body's facets, each fanned from its first corner: positive when
// they wind counter-clockwise seen from outside.
double SignedVolume(const dsfBody& b) {
    double v = 0;
    for (const dsfFacet& f : b.facets) {
        const point3& p = b.FacetPoint(f, 0);
        for (int k = 1; k + 1 < b.FacetSize(f); ++k) {
            const point3& q = b.FacetPoint(f, k);
            const point3& r = b.FacetPoint(f, k + 1);
            v += (double(p.x) * (double(q.y) * r.z - double(q.z) * r.y) +
                  double(p.y) * (double(q.z) * r.x - double(q.x) * r.z) +
                  double(p.z) * (double(q.x) * r.y - double(q.y) * r.x)) /
                 6;
        }
    }
    return v;
}

// Full revolutions face outward whichever way their profile was drawn: closed solids (both
// ends on the axis) enclose a positive volume, the facets wind about their normals, and each
// vertex normal leans the way of the facets round it. The volumes are those of the polygonal
// solids: a regular polygon of res sides with circumradius r has area 3 r^2 for res 12 and
// 2 r^2 for res 4, a prism of it area times height and a cone a third of that.
TEST(Revolution, FullTurnsFaceOutwardWhicheverWayTheProfileRuns) {
    struct solidCase {
        const char* name;
        std::vector<point3> profile;
        int res;
        double volume;
    };
    const solidCase cases[] = {
        {"drum r 1 h 2", {{0, 0, 0}, {0, 1, 0}, {2, 1, 0}, {2, 0, 0}}, 12, 6},
        {"drum r 2 h 1.5", {{0, 0, 0}, {0, 2, 0}, {1.5f, 2, 0}, {1.5f, 0, 0}}, 12, 18},
        {"cone r 1.5 h 2", {{0, 0, 0}, {0, 1.5f, 0}, {2, 0, 0}}, 12, 4.5},
        {"double cone", {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}}, 12, 3},
        {"square drum r 1 h 1 off the origin", {{4, 0, 0}, {4, 1, 0}, {5, 1, 0}, {5, 0, 0}}, 4, 2},
        // Both ends off the axis in the plane x = 0, so the open annulus there adds nothing:
        // a tube between radii 1 and 2, of length 1.
        {"tube open at x = 0", {{0, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, 12, 9},
    };
    for (const solidCase& c : cases) {
        for (bool backwards : {false, true}) {
            std::vector<point3> pts = c.profile;
            if (backwards) std::reverse(pts.begin(), pts.end());
            const polyCurve curve(pts);
            // The program's own resolution through the curve's revolution; any other through
            // the polyline revolution it forwards to.
            const std::unique_ptr<shape> bodies[] = {
                RevolvePolyline(curve, kIdentityFrame, 0, kTwoPi, c.res),
                c.res == kDiscreteRevolveRes ? curve.RevolvedShapeP(0, kTwoPi)
                                             : PolylineRevolvedShapeP(curve, 0, kTwoPi, c.res)};
            for (const std::unique_ptr<shape>& s : bodies) {
                SCOPED_TRACE(std::string(c.name) + (backwards ? ", drawn backwards" : "") +
                             (&s == &bodies[0] ? ", about x" : ", about its own axis"));
                ASSERT_NE(s, nullptr);
                const dsfBody& b = BodyOf(s);
                EXPECT_NEAR(SignedVolume(b), c.volume, 1e-4 * c.volume);
                EXPECT_TRUE(testing::CheckBody(b));
                for (const dsfVertex& v : b.vertices) {
                    for (int k = v.begfx; k <= v.endfx; ++k)
                        EXPECT_GT(Dot(b.normals[v.normx], b.normals[b.facets[b.findices[k]].normx]),
                                  0);
                }
            }
        }
    }
}

// Every polygonal curve kind answers the sweep operations of the shape interface.
TEST(Sweeps, EveryPolygonalCurveKindSweeps) {
    // These are held as plain shapes, so the sweeps below are reached through the interface alone.
    // The circle has no body made beforehand.
    const std::unique_ptr<shape> curves[] = {
        std::make_unique<polyCurve>(std::vector<point3>{{0, 1, 0}, {1, 1, 0}, {2, 2, 0}}),
        std::make_unique<pwlCurve>(std::vector<point3>{{0, 1, 0}, {1, 1, 0}, {2, 2, 0}}),
        std::make_unique<dcircle>(1.0f, 8),
    };
    for (const std::unique_ptr<shape>& curve : curves) {
        SCOPED_TRACE(curve->Kind());
        frame f;
        EXPECT_TRUE(curve->RevolveFrame(f));
        // This axis is the line y = -5, clear of the listed profile points, so the sweep about two
        // points has no poles there.
        EXPECT_TRUE(curve->GenRevolveFrame({0, -5, 0}, {5, -5, 0}, f));
        const std::unique_ptr<shape> sweeps[] = {
            curve->TabCylShapeP(0, 0, 1, false, false), curve->RevolvedShapeP(0, kTwoPi),
            curve->RevolvedShapeP(0, 1),
            curve->GenRevolvedShapeP({0, -5, 0}, {5, -5, 0}, 0, kTwoPi)};
        for (const std::unique_ptr<shape>& s : sweeps) {
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(testing::CheckBody(BodyOf(s)));
        }
    }
}

TEST(Revolution, TwoPointsOnTheAxisMakeNothing) {
    scriptedDialogue dialogue;
    // Both points lie on the axis, so no ring would be left between them. The frame is given
    // directly here, so the alert comes from the sweep itself and not from a failed search for a
    // frame.
    polyCurve stick({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(RevolvePolyline(stick, kIdentityFrame, 0, kTwoPi), nullptr);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Degenerate discrete surface of revolution!"});
}

TEST(Revolution, AboutTwoPointsLivesInTheAxisFrame) {
    polyCurve side({{1, 0, 1}, {1, 0, 3}});
    std::unique_ptr<shape> s = side.GenRevolvedShapeP({0, 0, 0}, {0, 0, 5}, 0, kTwoPi);
    ASSERT_NE(s, nullptr);
    const dsfBody& b = BodyOf(s);
    // Body points are kept in axis coordinates: 0 along the axis from the origin and 1 away from
    // it.
    ExpectVector(b.points[0], 0, 1, 0);  // (1, 0, 1) in the frame at (0, 0, 1)
    // The second profile point is 2 along the axis and 1 out, and the shape's frame takes it back
    // to (1, 0, 3), where it was on the curve. Without that frame the body would stand in the
    // wrong place.
    ExpectVector(ApplyToPoint(s->frameOf, b.points[1]), 1, 0, 3);
    EXPECT_TRUE(testing::CheckBody(b));
}

}  // namespace
}  // namespace tarn
