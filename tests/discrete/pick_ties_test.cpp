// Nearest-point picking when two points lie equally near the cursor, as both ends of an edge do
// from its middle: a later candidate replaces the best only when it is strictly nearer, so the
// point that comes first in its shape's point order wins, and between shapes the one picked
// first keeps the pick. Every discrete shape's nearest-point test keeps that rule: the vertex
// and edge picks of polyhedra, the vertex pick of curves and point sets, and the nearest end
// their segment picks record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "body_fakes.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/pick_record.h"
#include "tests/support/fake_display.h"

namespace tarn {
namespace {

using shapeList = std::vector<std::unique_ptr<shape>>;

// Both displays give exact pixels for these points, so the tied distances are equal to the bit.
// The polyhedron display: pixel (100 x, 400 - 100 y). The curve display: pixel (10 x, 100 - 10 y).
enum class onDisplay { body, curve };

struct tieCase {
    const char* name;
    int mode;
    int pixelX, pixelY;
    onDisplay where;
    std::function<shapeList()> make;  // the shapes, in the order the pick runs over them
    int shapeIndex;                   // which of the shapes made keeps the pick
    int index;                        // the point index recorded
};

// The unit square facet (0,0) (1,0) (1,1) (0,1), facing from both sides.
std::unique_ptr<shape> Square() {
    const point3 corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::unique_ptr<shape> s = FacetShapeP(4, corners);
    s->MakeBody();
    return s;
}

// An open curve of three points, corner at (7.5, 2.5).
std::unique_ptr<shape> Corner() {
    return std::make_unique<pwlCurve>(
        std::vector<point3>{{2.5f, 2.5f, 0}, {7.5f, 2.5f, 0}, {7.5f, 7.5f, 0}});
}

// A list of the shapes given, in order (move-only pointers cannot be brace-initialised).
template <typename... Made>
shapeList Shapes(std::unique_ptr<Made>... made) {
    shapeList list;
    (list.push_back(std::move(made)), ...);
    return list;
}

std::unique_ptr<shape> Segment(point3 a, point3 b) {
    return std::make_unique<pwlCurve>(std::vector<point3>{a, b});
}

TEST(PickTies, TheFirstOfEquallyNearPointsWins) {
    pickRecord pick;
    const tieCase kCases[] = {
        // Polyhedra: the middle of the edge from point 1 to point 2, and of the closing edge
        // from point 3 to point 0 (the lower index wins, not the edge's first end).
        {"facet vertex, edge 1-2", kPickVertex, 100, 350, onDisplay::body,
         [] { return Shapes(Square()); }, 0, 1},
        {"facet vertex, edge 3-0", kPickVertex, 0, 350, onDisplay::body,
         [] { return Shapes(Square()); }, 0, 0},
        {"facet edge pick's nearest point", kPickSegment, 100, 350, onDisplay::body,
         [] { return Shapes(Square()); }, 0, 1},
        {"two facets on one another: the first picked keeps it", kPickVertex, 100, 350,
         onDisplay::body, [] { return Shapes(Square(), Square()); }, 0, 1},
        // Curves and point sets: the middle of the segment from point 1 to point 2.
        {"curve vertex", kPickVertex, 75, 50, onDisplay::curve, [] { return Shapes(Corner()); }, 0,
         1},
        {"curve segment pick's nearest end", kPickSegment, 75, 50, onDisplay::curve,
         [] { return Shapes(Corner()); }, 0, 1},
        {"curve segment pick, the middle of segment 0-1", kPickSegment, 50, 75, onDisplay::curve,
         [] { return Shapes(Corner()); }, 0, 0},
        {"multi-curve segment pick's nearest end", kPickSegment, 75, 50, onDisplay::curve,
         [] {
             return Shapes(std::make_unique<multiCurve>(
                 std::vector<point3>{{7.5f, 2.5f, 0}, {7.5f, 7.5f, 0}}));
         },
         0, 0},
        {"point set", kPickVertex, 75, 50, onDisplay::curve,
         [] {
             return Shapes(std::make_unique<dpoints>(
                 std::vector<point3>{{2.5f, 2.5f, 0}, {7.5f, 7.5f, 0}, {7.5f, 2.5f, 0}}));
         },
         0, 1},
        {"two curves equally near: the first picked keeps it", kPickVertex, 50, 50,
         onDisplay::curve,
         [] {
             return Shapes(Segment({2.5f, 2.5f, 0}, {7.5f, 2.5f, 0}),
                           Segment({2.5f, 7.5f, 0}, {7.5f, 7.5f, 0}));
         },
         0, 0},
    };
    for (const tieCase& c : kCases) {
        SCOPED_TRACE(c.name);
        pick = pickRecord{};
        pick.mode = c.mode;
        pick.pixelX = c.pixelX;
        pick.pixelY = c.pixelY;
        testing::fakeBodyDisplay bodyDisplay;
        test::linearDisplay curveDisplay;
        display& d = c.where == onDisplay::body ? static_cast<display&>(bodyDisplay)
                                                : static_cast<display&>(curveDisplay);
        shapeList made = c.make();
        // Each shape in turn, as the world's pick runs over its list.
        for (auto& s : made) s->Pick(d, pick);
        ASSERT_LT(static_cast<size_t>(c.shapeIndex), made.size());
        EXPECT_EQ(pick.shapeP, made[static_cast<size_t>(c.shapeIndex)].get());
        EXPECT_EQ(pick.index, c.index);
        EXPECT_GT(pick.vertexDist2, 0.0f) << "the cursor lies between the points";
    }
}

}  // namespace
}  // namespace tarn
