/*
 * Checks the plane geometry helpers, which take points with three coordinates but work on x and y,
 * against small figures that can be worked out by hand. The square and the named polygons repeat
 * their first corner at the end, and the count passed includes that repeat. The half-plane test
 * and the polygon test differ on the boundary: the first counts an edge as inside, while the edge
 * points tried on the second are outside. The two solve tests make a scripted dialogue first,
 * because a failed solve reports through it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/vector3.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

TEST(PlanarTest, NearestPointCountsOnlyPointsCloserThanAMillion) {
    // Points 1 and 3 share their x and y, so they tie for the query (1,0) at a distance of 1.
    const point3 pts[4] = {{5, 5, 0}, {1, 1, 100}, {3, 0, 0}, {1, 1, -7}};
    EXPECT_EQ(1, NearestPoint2d(4, pts, 1, 0));  // z is ignored, first of equal minima wins
    EXPECT_EQ(2, NearestPoint2d(4, pts, 3, 0.1f));

    // The first two points lie beyond the limit of a million, so a search of those two gives -1
    // although the array is not empty. Callers have to check for -1 before using the index.
    const point3 far[3] = {{2e6f, 0, 0}, {0, -1.5e6f, 0}, {9e5f, 0, 0}};
    EXPECT_EQ(-1, NearestPoint2d(2, far, 0, 0));
    EXPECT_EQ(2, NearestPoint2d(3, far, 0, 0));
    EXPECT_EQ(-1, NearestPoint2d(0, far, 0, 0));
}

// The result is the squared distance. Beyond b, (5,4) is measured from (2,0), which gives 9 + 16 =
// 25. The short segment is treated as the point a, which avoids dividing by a length near zero;
// measuring from its other end would give about 24.997.
TEST(PlanarTest, SegmentDistanceClampsToTheEnds) {
    struct distanceCase {
        const char* name;
        float x, y;
        point3 a, b;
        float expected;
    };
    const distanceCase kCases[] = {
        {"above the middle", 1, 2, {0, 0, 0}, {2, 0, 0}, 4},
        {"beyond b", 5, 4, {0, 0, 0}, {2, 0, 0}, 25},
        {"before a", -3, 0, {0, 0, 0}, {2, 0, 0}, 9},
        {"z is ignored", 1, 1, {0, 0, 9}, {2, 2, -9}, 0},
        {"short segment is its first end", 3, 4, {0, 0, 0}, {5e-4f, 0, 0}, 25},
    };
    for (const distanceCase& c : kCases) {
        EXPECT_FLOAT_EQ(c.expected, SegmentDistance2(c.x, c.y, c.a, c.b)) << c.name;
    }
}

// The square (0,0), (2,0), (2,2), (0,2), with inward edge normals.
const point3 kSquare[5] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};

// There are four normals for five points, one for each edge, so the loop has to stop before the
// closing point or it would read past the normals. At (3,1) the right edge gives (3 - 2) x -1 =
// -1, which is outside; at (2,1) it gives 0, which still counts as inside.
TEST(PlanarTest, HalfPlanesTestEveryEdgeButTheClosingPoint) {
    const vector3 inward[4] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    EXPECT_TRUE(InsideHalfPlanes2d(1, 1, 5, kSquare, inward));
    EXPECT_TRUE(InsideHalfPlanes2d(2, 1, 5, kSquare, inward));  // on an edge
    EXPECT_FALSE(InsideHalfPlanes2d(3, 1, 5, kSquare, inward));
    EXPECT_FALSE(InsideHalfPlanes2d(1, -0.1f, 5, kSquare, inward));
}

struct polygonCase {
    const char* name;
    std::vector<point3> polygon;
    float x, y;
    bool inside;
};

// The corner (4,2) lies at the height of several query points, with one neighbour below it and one
// above.
const std::vector<point3> kTriangle = {{0, 0, 0}, {4, 2, 0}, {0, 4, 0}, {0, 0, 0}};
const std::vector<point3> kDiamond = {{2, 0, 0}, {4, 2, 0}, {2, 4, 0}, {0, 2, 0}, {2, 0, 0}};
const std::vector<point3> kEll = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0},
                                  {2, 4, 0}, {0, 4, 0}, {0, 0, 0}};
// The square with an extra corner (0,1) where the walk starts.
const std::vector<point3> kSquareFromSide = {{0, 1, 0}, {0, 0, 0}, {2, 0, 0},
                                             {2, 2, 0}, {0, 2, 0}, {0, 1, 0}};
// Copies the five points of the array, closing point included.
const std::vector<point3> kSquareCorners(kSquare, kSquare + 5);

// The L shows how the rule for corners works. The corner (2,2) follows (4,2), so at height 2 the x
// values from 2 to 4 are outside and (3,2) fails, while (1,2) lies clear of that stretch and is
// inside.
TEST(PlanarTest, InsidePolygonTable) {
    const polygonCase kCases[] = {
        {"square centre", kSquareCorners, 1, 1, true},
        {"right of the square", kSquareCorners, 3, 1, false},
        {"left of the square", kSquareCorners, -1, 1, false},
        {"on the bottom edge", kSquareCorners, 1, 0, false},
        {"on the top edge", kSquareCorners, 1, 2, false},
        {"beyond the top edge", kSquareCorners, 3, 2, false},
        {"triangle inside below the corner", kTriangle, 1, 1, true},
        // A corner at the point's height: x between the corner before it and the corner is
        // outside, whichever side of the polygon it is on.
        {"triangle at corner height, inside", kTriangle, 1, 2, false},
        {"triangle at corner height, right", kTriangle, 5, 2, false},
        {"triangle at corner height, left", kTriangle, -1, 2, false},
        {"diamond inside", kDiamond, 1.5f, 1, true},
        {"diamond centre at two corners' height", kDiamond, 2, 2, false},
        {"left of the diamond's corners", kDiamond, -1, 2, false},
        {"right of the diamond's corners", kDiamond, 5, 2, false},
        {"L at its inner edge's height, inside", kEll, 1, 2, true},
        {"L on its inner edge", kEll, 3, 2, false},
        {"L right of its inner edge", kEll, 5, 2, false},
        {"walk starting on the line, inside", kSquareFromSide, 1, 1, true},
        {"walk starting on the line, left", kSquareFromSide, -1, 1, false},
        {"walk starting on the line, on the corner", kSquareFromSide, 0, 1, false},
        {"every corner on the line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}, 1, 0, false},
        {"a single point", {{0, 0, 0}}, 0, 0, false},
    };
    for (const polygonCase& c : kCases) {
        EXPECT_EQ(c.inside, InsidePolygon2d(c.x, c.y, int(c.polygon.size()), c.polygon.data()))
            << c.name;
    }
    // With no points the answer is false and the null pointer is not read.
    EXPECT_FALSE(InsidePolygon2d(0, 0, 0, nullptr));
}

// The two vectors are the columns of the system. The determinant is 2 x -1 - 1 x 1 = -3, so s =
// (-7 - 1) / -3 = 8/3 and t = (2 - 7) / -3 = 5/3. Their z of 5 plays no part.
TEST(PlanarTest, Solve2dUsesCramersRule) {
    scriptedDialogue dialogue;
    const float c[2] = {7, 1};
    float s = 0, t = 0;
    Solve2d({2, 1, 5}, {1, -1, 5}, c, s, t);  // 2s + t = 7, s - t = 1
    EXPECT_FLOAT_EQ(8.0f / 3, s);
    EXPECT_FLOAT_EQ(5.0f / 3, t);
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(PlanarTest, Solve2dWithParallelVectorsShowsAMessageAndGivesZeros) {
    scriptedDialogue dialogue;
    const float c[2] = {1, 1};
    // Starting from 4 shows that the zeros are written by the failed solve. The vectors differ in
    // z but have determinant 1 x 4 - 2 x 2 = 0 in the plane.
    float s = 4, t = 4;
    Solve2d({1, 2, 0}, {2, 4, 1}, c, s, t);
    EXPECT_EQ(0, s);
    EXPECT_EQ(0, t);
    EXPECT_EQ(std::vector<std::string>{"Zero determinant in Solve2d!"}, dialogue.Messages());
}

}  // namespace
}  // namespace tarn
