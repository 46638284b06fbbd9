#include "shapes/discrete/block.h"

#include <gtest/gtest.h>

#include <sstream>

#include "body_check.h"
#include "shapes/view_hooks.h"

namespace tarn {
namespace {

using testing::CheckBody;

// Follows vindices to vertices to px for each corner of facet f. The run's end is inclusive, hence
// the <= in the loop.
std::vector<int> FacetPoints(const dsfBody& b, int f) {
    std::vector<int> out;
    for (int k = b.facets[f].begvx; k <= b.facets[f].endvx; ++k)
        out.push_back(b.vertices[b.vindices[k]].px);
    return out;
}

TEST(BlockBody, HasTheBoxTables) {
    block box(1, 2, 3);
    box.MakeBody();
    const dsfBody& b = *box.bodyP;
    // The 8 corners each meet 3 facets and each facet needs its own normal there, which gives 24
    // vertices. The 24 vindices come from 6 facets of 4 corners, and the 24 findices from 3 facets
    // at each of 8 points.
    EXPECT_EQ(b.NumPoints(), 8);
    EXPECT_EQ(b.NumNormals(), 6);
    EXPECT_EQ(b.NumVertices(), 24);
    EXPECT_EQ(b.NumFindices(), 24);
    EXPECT_EQ(b.NumFacets(), 6);
    EXPECT_EQ(b.NumVindices(), 24);
    EXPECT_EQ(b.NumEdges(), 12);
    EXPECT_TRUE(b.convex);
    EXPECT_FALSE(b.smooth);
    const point3 p6 = b.points[6];
    EXPECT_EQ(p6.x, 1);
    EXPECT_EQ(p6.y, 2);
    EXPECT_EQ(p6.z, 3);
    // Corners run counter-clockwise seen from outside. The starting corner matters too, since the
    // lists are compared element by element.
    const std::vector<std::vector<int>> faces = {{0, 3, 2, 1}, {0, 1, 5, 4}, {1, 2, 6, 5},
                                                 {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
    const float normals[6][3] = {{0, 0, -1}, {0, -1, 0}, {1, 0, 0},
                                 {0, 1, 0},  {-1, 0, 0}, {0, 0, 1}};
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(FacetPoints(b, f), faces[f]);
        EXPECT_EQ(b.facets[f].begvx, 4 * f);
        EXPECT_EQ(b.facets[f].endvx, 4 * f + 3);
        EXPECT_FALSE(b.facets[f].smooth);
        EXPECT_FALSE(b.facets[f].twoSided);
        const vector3 n = b.normals[b.facets[f].normx];
        EXPECT_EQ(n.x, normals[f][0]);
        EXPECT_EQ(n.y, normals[f][1]);
        EXPECT_EQ(n.z, normals[f][2]);
    }
    // Each point owns three findices starting at 3 * point, so point 3 has 9 to 11. Facets 0, 3
    // and 4 are the ones above whose lists contain a 3.
    const std::vector<int> p3Facets(b.findices.begin() + 9, b.findices.begin() + 12);
    EXPECT_EQ(p3Facets, (std::vector<int>{0, 3, 4}));
    // Vertex 13 is 4 * 3 + 1, the second corner of facet 3, whose points are 2,3,7,6.
    EXPECT_EQ(b.vertices[13].px, 3);
    EXPECT_EQ(b.vertices[13].begfx, 9);
    EXPECT_EQ(b.vertices[13].endfx, 11);
    // The ffix facet runs along the edge from p0x to p1x and the bfix facet runs against it: facet
    // 3 goes from 3 to 7, facet 4 from 7 back to 3.
    EXPECT_EQ(b.edges[7].p0x, 3);
    EXPECT_EQ(b.edges[7].p1x, 7);
    EXPECT_EQ(b.edges[7].ffix, 3);
    EXPECT_EQ(b.edges[7].bfix, 4);
    EXPECT_TRUE(b.edges[7].ridged);
    EXPECT_TRUE(CheckBody(b));
}

// Negating a and c together is a half turn about y, which keeps the winding counter-clockwise as
// long as the x and z normals turn with the points.
TEST(BlockBody, NegativeLengthsKeepPointsAndTurnNormals) {
    block box(-1, 2, -3);
    box.MakeBody();
    const dsfBody& b = *box.bodyP;
    EXPECT_EQ(b.points[1].x, -1);
    EXPECT_EQ(b.normals[2].x, -1);  // the x = a facet faces -x
    EXPECT_EQ(b.normals[4].x, 1);
    EXPECT_EQ(b.normals[5].z, -1);
    EXPECT_EQ(b.normals[3].y, 1);
    EXPECT_TRUE(CheckBody(b));
}

TEST(BlockBody, ReverseOrientationTwiceGivesTheSameBody) {
    block box(1, 2, 3);
    box.MakeBody();
    box.ReverseOrientation();
    EXPECT_EQ(box.bodyP->normals[5].z, -1);
    // Facet 0 was 0,3,2,1; reversing the run gives 1,2,3,0, which also moves the starting corner.
    EXPECT_EQ(FacetPoints(*box.bodyP, 0), (std::vector<int>{1, 2, 3, 0}));
    box.ReverseOrientation();
    // Comparing the printed listings covers all the tables at once, including the order within
    // each run.
    std::ostringstream once, original;
    box.bodyP->Print(once);
    block fresh(1, 2, 3);
    fresh.MakeBody();
    fresh.bodyP->Print(original);
    EXPECT_EQ(once.str(), original.str());
}

TEST(BlockListing, ListsTheBodyAndTheLengths) {
    block box(1, 2.5f, 3);
    std::ostringstream bare;
    box.Print(bare);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(bare.str().rfind("Shape type:  block\nShape name:  (Non-world shape)\n", 0), 0u);
    EXPECT_NE(bare.str().find("    texP    :  NULL\n  bodyP :  NULL\n\n  a,b,c:  1,2.5,3\n"),
              std::string::npos);
    box.MakeBody();
    std::ostringstream out;
    box.Print(out);
    const std::string text = out.str();
    // Each part is looked for on its own, so the text between parts is not pinned. The findices
    // part shows the line break after 20 entries.
    for (const char* part :
         {"  bodyP :  \n    showing :  FALSE\n    wasMoved:  FALSE\n\n    numPoints   :  8\n"
          "      0,0,0\n      1,0,0\n",
          "    numNormals  :  6\n      0,0,-1\n      0,-1,0\n",
          "    numVertices :  24\n      px,begfx,endfx,normx\n      0,0,2,0\n      3,9,11,0\n",
          "    numFindices :  24\n      0,1,4,0,2,1,0,3,2,0,3,4,5,4,1,5,1,2,5,2,\n      3,5,3,4,\n"
          "    numFacets   :  6\n      begvx,endvx,normx,smooth,twoSided\n      "
          "0,3,0,FALSE,FALSE\n",
          "    numEdges    :  12\n      p0x,p1x,ffix,bfix,ridged\n      0,1,1,0,TRUE\n",
          "      7,4,5,4,TRUE\n    convex      :  TRUE\n    smooth      :  FALSE\n\n"
          "    dpyP    :  NULL\n\n  a,b,c:  1,2.5,3\n"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
}

TEST(BodyCheck, CatchesBrokenBodies) {
    struct breakCase {
        const char* name;
        void (*spoil)(dsfBody&);
    };
    // CheckBody looks at normals, facets, vertices and edges in that order. The swap turns facet 0
    // from 0,3,2,1 into 0,1,2,3, so its Newell normal points along +z against a stored -z. Facet 5
    // holds points 4 to 7, so it fits neither edge 0, which joins 0 and 1, nor the findices run of
    // point 0.
    const breakCase cases[] = {
        {"clockwise facet", [](dsfBody& b) { std::swap(b.vindices[1], b.vindices[3]); }},
        {"edge with a facet that lacks it", [](dsfBody& b) { b.edges[0].ffix = 5; }},
        {"vertex run naming a foreign facet", [](dsfBody& b) { b.findices[0] = 5; }},
        {"edge listed twice", [](dsfBody& b) { b.edges[1] = b.edges[0]; }},
        {"normal not unit", [](dsfBody& b) { b.normals[0].z = -2; }},
        {"facet of two vertices", [](dsfBody& b) { b.facets[0].endvx = 1; }},
    };
    for (const breakCase& c : cases) {
        block box(1, 1, 1);
        box.MakeBody();
        c.spoil(*box.bodyP);
        EXPECT_FALSE(CheckBody(*box.bodyP)) << c.name;
    }
}

TEST(BlockBounds, PointsAreTestedInTheBlocksFrame) {
    block box(2, 1, 1);
    frame f;
    // In world terms the block fills x from 9 to 10, y from 0 to 2 and z from 0 to 1.
    FrameFromAxes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {10, 0, 0}, f);  // x along world y
    box.SetFrame(f);
    struct pointCase {
        point3 p;
        bool outside;
    };
    // The first point is the block's own corner, so the boundary counts as inside. The last three
    // each leave along one block axis: x is 2.5 of 2, y is -0.5, z is 1.5 of 1.
    const pointCase cases[] = {{{10, 0, 0}, false},
                               {{9.5f, 1.5f, 0.5f}, false},
                               {{9.5f, 2.5f, 0.5f}, true},
                               {{10.5f, 1, 0.5f}, true},
                               {{9.5f, 1, 1.5f}, true}};
    for (const pointCase& c : cases) EXPECT_EQ(box.PointOutside(c.p), c.outside) << c.p.y;
    const point3 inside[2] = {{10, 0, 0}, {9.5f, 1.5f, 0.5f}};
    const point3 mixed[2] = {{10, 0, 0}, {9.5f, 2.5f, 0.5f}};
    // The result is true when a point lies outside, as with the mixed pair, and false when both
    // are in.
    EXPECT_FALSE(box.PointsInside(2, inside));
    EXPECT_TRUE(box.PointsInside(2, mixed));
}

TEST(BlockBounds, TheBoundMakerMakesAPlacedBlock) {
    viewHooks views;
    InstallBlockBoundMaker(views);
    frame placement;
    SetOrigin(placement, {1, 2, 3});
    std::unique_ptr<shape> bound = views.MakeBoundShape({4, 5, 6}, placement);
    auto* box = dynamic_cast<block*>(bound.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->a, 4);
    EXPECT_EQ(box->b, 5);
    EXPECT_EQ(box->c, 6);
    EXPECT_EQ(Origin(box->frameOf).z, 3);
    EXPECT_FALSE(box->PointOutside({5, 7, 9}));
    EXPECT_TRUE(box->PointOutside({0.5f, 3, 4}));
}

}  // namespace
}  // namespace tarn
