/*
 * Checks how FacetShapeP turns a polygon into a closed facet, when it refuses one, and how the
 * result is listed. The tests pass in a point array or a polyCurve, look at the stored polygon,
 * then call MakeBody and look at the body derived from it. The polygon repeats its first point at
 * the end while the body does not, so their point counts differ by one. Where alerts matter, a
 * scriptedDialogue is constructed before the call and its messages are compared afterwards.
 */
#include "shapes/discrete/facet.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "body_check.h"
#include "shapes/discrete/poly_curve.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using testing::CheckBody;

// The corners run counterclockwise seen from +z, which is what gives the facet normal its z of +1.
const point3 kSquare[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

TEST(FacetMaker, ClosesTheSquareAndBuildsOneTwoSidedFace) {
    scriptedDialogue dialogue;
    std::unique_ptr<facet> f = FacetShapeP(4, kSquare);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Count(), 5);
    EXPECT_TRUE(PointsEqual(f->points[4], kSquare[0]));
    EXPECT_EQ(f->bodyP, nullptr);
    f->MakeBody();
    // The body does not exist until MakeBody has run, so this reference can only be taken after
    // that call.
    const dsfBody& b = *f->bodyP;
    EXPECT_EQ(b.NumPoints(), 4);
    EXPECT_EQ(b.NumVertices(), 4);
    ASSERT_EQ(b.NumFacets(), 1);
    EXPECT_TRUE(b.facets[0].twoSided);
    EXPECT_FALSE(b.facets[0].smooth);
    EXPECT_EQ(b.normals[0].z, 1);
    ASSERT_EQ(b.NumEdges(), 4);
    // A lone facet has no neighbour across its edges, so ffix names facet 0 and bfix is -1 for no
    // facet.
    for (const dsfEdge& e : b.edges) {
        EXPECT_TRUE(e.ridged);
        EXPECT_EQ(e.ffix, 0);
        EXPECT_EQ(e.bfix, -1);
    }
    // The last edge closes the outline by going from point 3 back to point 0, not to a fifth
    // point.
    EXPECT_EQ(b.edges[3].p0x, 3);
    EXPECT_EQ(b.edges[3].p1x, 0);
    EXPECT_TRUE(CheckBody(b));
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(FacetMaker, ClosingPointRules) {
    struct closingCase {
        const char* name;
        std::vector<point3> polygon;
        int count;
    };
    const point3 a{0, 0, 0}, b{2, 0, 0}, c{0, 3, 0};
    const point3 nearA{0, 0, 5e-7f};
    const closingCase cases[] = {
        {"open triangle gets its closing point", {a, b, c}, 4},
        {"closed triangle stays", {a, b, c, a}, 4},
        {"closed three times over keeps one", {a, b, c, a, a}, 4},
        {"a near copy of the first point closes", {a, b, c, nearA}, 4},
    };
    for (const closingCase& k : cases) {
        SCOPED_TRACE(k.name);
        scriptedDialogue dialogue;
        std::unique_ptr<facet> f =
            FacetShapeP(static_cast<int>(k.polygon.size()), k.polygon.data());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Count(), k.count);
        // In the nearA case this also means that the near copy's z of 5e-7 must not survive in the
        // stored closing point.
        EXPECT_EQ(f->points.back().z, 0);
        f->MakeBody();
        // However often the first point was repeated in the input, the body keeps just the three
        // distinct corners.
        EXPECT_EQ(f->bodyP->NumPoints(), 3);
        EXPECT_TRUE(CheckBody(*f->bodyP));
    }
}

TEST(FacetMaker, RefusesUnsuitablePolygonsWithItsAlerts) {
    struct refusalCase {
        const char* name;
        std::vector<point3> polygon;
        const char* alert;
    };
    // The first point given twice counts as a single point, because its repeat is taken as the
    // closing one. Two distinct points pass the count check but span no plane, so they get the
    // second alert. In the bent case the first three points fix the plane z = 0 and the fourth
    // lies 0.01 off it.
    const refusalCase cases[] = {
        {"no points", {}, "Too few points in polygon for a facet!"},
        {"one point", {{1, 1, 1}}, "Too few points in polygon for a facet!"},
        {"first point twice", {{1, 1, 1}, {1, 1, 1}}, "Too few points in polygon for a facet!"},
        {"collinear start",
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}},
         "Lin dependent initial points in polygon!"},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, "Lin dependent initial points in polygon!"},
        {"bent",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.01f}},
         "Non-coplanar points in facet shape!"},
    };
    for (const refusalCase& k : cases) {
        SCOPED_TRACE(k.name);
        scriptedDialogue dialogue;
        EXPECT_EQ(FacetShapeP(static_cast<int>(k.polygon.size()), k.polygon.data()), nullptr);
        // Comparing the whole list also proves that a refusal raises exactly one alert; the
        // dialogue is new for each case, so nothing carries over.
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{k.alert});
    }
}

TEST(FacetMaker, FromAPolyCurveKeepsItsPointsAndFrame) {
    scriptedDialogue dialogue;
    polyCurve closedSquare({kSquare[0], kSquare[1], kSquare[2], kSquare[3], kSquare[0]});
    closedSquare.Translate({0, 0, 4});
    std::unique_ptr<facet> f = FacetShapeP(closedSquare);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Count(), 5);
    // The lift by 4 is applied to the curve, not passed to the maker, so the facet has to take it
    // over with the frame.
    EXPECT_EQ(Origin(f->frameOf).z, 4);
    polyCurve line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(FacetShapeP(line), nullptr);
    // One message after two calls shows that the square was accepted silently and only the
    // straight line raised an alert.
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Lin dependent initial points in polygon!"});
}

TEST(FacetListing, ListsBodyAndPolygon) {
    const point3 triangle[3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    std::unique_ptr<facet> f = FacetShapeP(3, triangle);
    ASSERT_NE(f, nullptr);
    f->MakeBody();
    std::ostringstream out;
    f->Print(out);
    // The body part lists three points and the polygon part four, the last being the closing copy
    // of 0,0,0.
    const std::string expected =
        "    texP    :  NULL\n"
        "  bodyP :  \n"
        "    showing :  FALSE\n"
        "    wasMoved:  FALSE\n"
        "\n"
        "    numPoints   :  3\n"
        "      0,0,0\n"
        "      2,0,0\n"
        "      0,2,0\n"
        "    numNormals  :  1\n"
        "      0,0,1\n"
        "    numVertices :  3\n"
        "      px,begfx,endfx,normx\n"
        "      0,0,0,0\n"
        "      1,0,0,0\n"
        "      2,0,0,0\n"
        "    numFindices :  1\n"
        "      0,\n"
        "    numFacets   :  1\n"
        "      begvx,endvx,normx,smooth,twoSided\n"
        "      0,2,0,FALSE,TRUE\n"
        "    numVindices :  3\n"
        "      0,1,2,\n"
        "    numEdges    :  3\n"
        "      p0x,p1x,ffix,bfix,ridged\n"
        "      0,1,0,-1,TRUE\n"
        "      1,2,0,-1,TRUE\n"
        "      2,0,0,-1,TRUE\n"
        "    convex      :  TRUE\n"
        "    smooth      :  FALSE\n"
        "\n"
        "    dpyP    :  NULL\n"
        "\n"
        "  numPoints   :  4\n"
        "    0,0,0\n"
        "    2,0,0\n"
        "    0,2,0\n"
        "    0,0,0\n";
    const std::string text = out.str();
    // A reverse search from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("Shape type:  facet\n", 0), 0u);
    // The sizes are unsigned: with a shorter text the subtraction below would wrap and substr
    // would throw.
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

// MakeBody is left out on purpose here, so bodyP lists as NULL while the closed polygon still
// shows its five points.
TEST(FacetListing, WithoutBodyListsNull) {
    std::unique_ptr<facet> f = FacetShapeP(4, kSquare);
    std::ostringstream out;
    f->Print(out);
    EXPECT_NE(out.str().find("    texP    :  NULL\n  bodyP :  NULL\n\n  numPoints   :  5\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tarn
