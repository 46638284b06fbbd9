/*
 * Checks the index structure that the two grid makers set up: an open grid, and one whose last row
 * joins back to the first. The makers supply the topology, while FlatGrid and Tube fill in
 * coordinates and normals so that CheckBody can judge a complete body. The tests compare counts
 * with closed formulas, then follow single facets, vertices and edges through the index arrays.
 */
#include "shapes/discrete/grid_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "body_check.h"

namespace tarn {
namespace {

using testing::CheckBody;

// A flat open grid: p(r, c) = (c, r, 0), every normal +z.
std::unique_ptr<dsfBody> FlatGrid(int rows, int columns) {
    std::unique_ptr<dsfBody> b = MakeOpenGridBody(rows, columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) b->points[r * columns + c] = {float(c), float(r), 0};
    for (vector3& n : b->normals) n = {0, 0, 1};
    return b;
}

// A tube about the x axis: row q at the angle -q 2pi/rows, column i at x = i; facet normals
// radial at the strip's middle angle, vertex normals radial.
std::unique_ptr<dsfBody> Tube(int rows, int columns) {
    std::unique_ptr<dsfBody> b = MakeRowClosedGridBody(rows, columns);
    // The step is negative so that corner order and normals agree. A facet runs along x first and
    // then to the next row; at angle 0 that row lies towards -z, and x cross -z gives +y, which
    // points outwards. A positive step would turn the facets inwards.
    const double step = -2 * M_PI / rows;
    for (int q = 0; q < rows; ++q) {
        for (int i = 0; i < columns; ++i) {
            const float y = float(std::cos(q * step)), z = float(std::sin(q * step));
            b->points[q * columns + i] = {float(i), y, z};
            // Facet normals fill the front of the array and vertex normals follow, hence the
            // offset by NumFacets.
            b->normals[b->NumFacets() + q * columns + i] = {0, y, z};
            // A row of columns points has only columns - 1 facets, so the last column sets no
            // facet normal.
            if (i + 1 < columns)
                b->normals[GridFacet(q, i, columns)] = {0, float(std::cos((q + 0.5) * step)),
                                                        float(std::sin((q + 0.5) * step))};
        }
    }
    return b;
}

std::vector<int> FacetRun(const dsfBody& b, int vertex) {
    const dsfVertex& v = b.vertices[vertex];
    // Both begfx and endfx belong to the run, so the end iterator needs one more.
    return std::vector<int>(b.findices.begin() + v.begfx, b.findices.begin() + v.endfx + 1);
}

TEST(OpenGrid, CountsAndWellFormedness) {
    struct gridCase {
        int rows, columns;
    };
    for (const gridCase& g : {gridCase{2, 2}, gridCase{2, 5}, gridCase{3, 4}, gridCase{5, 3}}) {
        SCOPED_TRACE(std::to_string(g.rows) + " x " + std::to_string(g.columns));
        const int R = g.rows, C = g.columns;
        std::unique_ptr<dsfBody> b = FlatGrid(R, C);
        EXPECT_EQ(b->NumPoints(), R * C);
        EXPECT_EQ(b->NumVertices(), R * C);
        EXPECT_EQ(b->NumFacets(), (R - 1) * (C - 1));
        EXPECT_EQ(b->NumFindices(), 4 * (R - 1) * (C - 1));
        EXPECT_EQ(b->NumVindices(), 4 * (R - 1) * (C - 1));
        EXPECT_EQ(b->NumNormals(), (R - 1) * (C - 1) + R * C);
        // This is R(C - 1) edges along the rows plus (R - 1)C across them: for 3 x 4, 9 + 8 = 17 =
        // 24 - 3 - 4.
        EXPECT_EQ(b->NumEdges(), 2 * R * C - R - C);
        EXPECT_FALSE(b->convex);
        EXPECT_TRUE(b->smooth);
        EXPECT_TRUE(CheckBody(*b));
    }
}

TEST(OpenGrid, VertexRunsFollowTheLayout) {
    std::unique_ptr<dsfBody> b = FlatGrid(3, 4);                 // facets f(r, c) = 3r + c
    // Runs go counterclockwise seen from +z. Around p(1, 1) that is f(0, 0), f(0, 1), f(1, 1),
    // f(1, 0); on the border the run starts after the open side, which is why the first row gives
    // 1, 0 and the last row 3, 4.
    EXPECT_EQ(FacetRun(*b, 5), (std::vector<int>{0, 1, 4, 3}));  // inner p(1, 1)
    EXPECT_EQ(FacetRun(*b, 1), (std::vector<int>{1, 0}));        // first row
    EXPECT_EQ(FacetRun(*b, 9), (std::vector<int>{3, 4}));        // last row
    EXPECT_EQ(FacetRun(*b, 4), (std::vector<int>{0, 3}));        // first column
    EXPECT_EQ(FacetRun(*b, 7), (std::vector<int>{5, 2}));        // last column
    EXPECT_EQ(FacetRun(*b, 0), (std::vector<int>{0}));
    EXPECT_EQ(FacetRun(*b, 11), (std::vector<int>{5}));
    // The six facet normals come first, so vertex 5 uses normal 11.
    EXPECT_EQ(b->vertices[5].normx, 6 + 5);
    const dsfEdge& first = b->edges[0];  // along row 0: p0 - p1, no facet before
    EXPECT_EQ(first.p0x, 0);
    EXPECT_EQ(first.p1x, 1);
    EXPECT_EQ(first.ffix, -1);
    EXPECT_EQ(first.bfix, 0);
    const dsfEdge& across = b->edges[1];  // p0 - p4
    EXPECT_EQ(across.p1x, 4);
    EXPECT_EQ(across.ffix, 0);
    EXPECT_EQ(across.bfix, -1);
    // The final edge joins p10 to p11 in the last row, and no row follows to supply a facet for
    // bfix.
    EXPECT_EQ(b->edges.back().p0x, 10);
    EXPECT_EQ(b->edges.back().bfix, -1);
}

TEST(RowClosedGrid, CountsAndWellFormedness) {
    for (int rows : {3, 4, 12}) {
        for (int columns : {2, 5}) {
            SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
            std::unique_ptr<dsfBody> b = Tube(rows, columns);
            EXPECT_EQ(b->NumPoints(), rows * columns);
            EXPECT_EQ(b->NumFacets(), rows * (columns - 1));
            EXPECT_EQ(b->NumFindices(), 4 * rows * (columns - 1));
            EXPECT_EQ(b->NumVindices(), 4 * rows * (columns - 1));
            // Each row has columns - 1 edges along it and columns edges to the next row, the last
            // row included: 3 x 2 gives 3(1 + 2) = 9.
            EXPECT_EQ(b->NumEdges(), rows * (2 * columns - 1));
            EXPECT_TRUE(CheckBody(*b));
        }
    }
}

TEST(RowClosedGrid, TheLastStripJoinsBackToTheFirstRow) {
    std::unique_ptr<dsfBody> b = Tube(4, 3);  // facets f(r, c) = 2r + c
    const dsfFacet& last = b->facets[GridFacet(3, 1, 3)];
    std::vector<int> corners;
    for (int k = last.begvx; k <= last.endvx; ++k)
        corners.push_back(b->vertices[b->vindices[k]].px);
    // Facet f(3, 1) has p(3, 1) and p(3, 2) as points 10 and 11. The next row wraps to row 0, so
    // the other corners are 2 and 1, not 14 and 13.
    EXPECT_EQ(corners, (std::vector<int>{10, 11, 2, 1}));
    EXPECT_EQ(FacetRun(*b, 1), (std::vector<int>{6, 7, 1, 0}));  // p(0, 1): row -1 is row 3
}

TEST(GridBodies, TooSmallGridsAreRefused) {
    // A single row or column encloses no facet, and a row-closed grid of one row could only join
    // that row to itself.
    EXPECT_EQ(MakeOpenGridBody(1, 4), nullptr);
    EXPECT_EQ(MakeOpenGridBody(4, 1), nullptr);
    EXPECT_EQ(MakeRowClosedGridBody(1, 4), nullptr);
}

}  // namespace
}  // namespace tarn
