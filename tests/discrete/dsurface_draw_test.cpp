// OpenGL drawing of blocks and facets, recorded through a drawing context double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "body_fakes.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/facet.h"

namespace tarn {
namespace {

using test::recordingContext;
using testing::fakeBodyDisplay;
using strings = std::vector<std::string>;

// Draws blocks and facets into a context that logs calls as strings, then compares the log, or the
// entries Only selects by their first word, with the expected OpenGL sequence. Shading mode,
// lighting flags and texture decide what is sent, so tests set them before calling Draw. The log
// grows over several drawings and has to be cleared between them. The display is declared ahead of
// the context because the context is built from it and members are initialised in declaration
// order.
class DrawTest : public ::testing::Test {
protected:
    void Textured(shape& s) { s.SetTexture(std::make_unique<texture>()); }
    fakeBodyDisplay d;
    recordingContext c{d, true};
};

TEST_F(DrawTest, TexturedBlockDrawsSixQuadsWithTheBottomSquareTurned) {
    block box(1, 1, 1);
    Textured(box);
    c.shadingMode = 1;
    box.Draw(c);
    // These 22 entries are three of set-up, one Begin, and nine for each of two faces: a normal
    // and four pairs of texture coordinate and vertex. Both faces share the one Begin. The bottom
    // starts at texture corner (1, 0), the side at (0, 0).
    const strings start(c.log.begin(), c.log.begin() + 22);
    EXPECT_EQ(start, (strings{"Push",          "Bind",          "Source",       "Begin quads",
                              "Normal 0 0 -1", "Tex 1 0",       "Vertex 0 0 0", "Tex 1 1",
                              "Vertex 0 1 0",  "Tex 0 1",       "Vertex 1 1 0", "Tex 0 0",
                              "Vertex 1 0 0",  "Normal 0 -1 0", "Tex 0 0",      "Vertex 0 0 0",
                              "Tex 1 0",       "Vertex 1 0 0",  "Tex 1 1",      "Vertex 1 0 1",
                              "Tex 0 1",       "Vertex 0 0 1"}));
    EXPECT_EQ(c.Only("Vertex").size(), 24u);
    EXPECT_EQ(c.Only("Tex").size(), 24u);
    EXPECT_EQ(c.Only("Normal").size(), 6u);
    EXPECT_EQ(c.log.back(), "Pop");
}

TEST_F(DrawTest, ShadingModeLightingAndTextureChooseTheFaceOperation) {
    struct modeCase {
        const char* name;
        bool textured;
        int mode;
        bool lighting;
        strings begins;
        size_t texCoords;
        size_t normals;
    };
    // A row gives the expected Begin calls in order, then the numbers of texture coordinates and
    // normals. Normals are expected when faces are filled and lighting is on: six, one per face.
    // Only the textured, smooth and lit row opens a Begin for each face.
    const modeCase cases[] = {
        {"wireframe", false, 0, true, {"Begin lines"}, 0, 0},
        {"textured wireframe draws edges", true, 0, true, {"Begin lines"}, 0, 0},
        {"flat", false, 1, true, {"Begin quads"}, 0, 6},
        {"smooth lit", false, 2, true, {"Begin quads"}, 0, 6},
        {"smooth unlit is flat", false, 2, false, {"Begin quads"}, 0, 0},
        {"textured smooth lit: the body's fans of quads", true, 2, true, strings(6, "Begin quads"),
         24, 6},
        {"textured smooth unlit: the block's quads", true, 2, false, {"Begin quads"}, 24, 0},
    };
    for (const modeCase& k : cases) {
        SCOPED_TRACE(k.name);
        block box(1, 1, 1);
        box.lnWidth = 3;
        box.lnStyle = 2;
        if (k.textured) Textured(box);
        c.log.clear();
        c.shadingMode = k.mode;
        c.lightingOn = c.lit = k.lighting;
        box.Draw(c);
        EXPECT_EQ(c.Only("Begin"), k.begins);
        EXPECT_EQ(c.Only("Tex").size(), k.texCoords);
        EXPECT_EQ(c.Only("Normal").size(), k.normals);
        if (k.mode == 0) {
            EXPECT_EQ(c.Only("Stipple"), strings{"Stipple 3 2"});
            EXPECT_EQ(c.Only("Width"), strings{"Width 3"});
            // Twelve edges with two ends each. Filled faces would also give 24 vertices, 6 * 4, so
            // it is the Begin entries that tell the two apart.
            EXPECT_EQ(c.Only("Vertex").size(), 24u);
        }
    }
}

// The quads a drawing recorded: each corner with its texture coordinate and the normal given
// before it.
struct drawnCorner {
    point3 p;
    float s = 0, t = 0;
    vector3 n;
};
std::vector<std::vector<drawnCorner>> DrawnQuads(const strings& log) {
    std::vector<std::vector<drawnCorner>> quads;
    drawnCorner next;
    for (const std::string& line : log) {
        float x, y, z;
        if (std::sscanf(line.c_str(), "Normal %f %f %f", &x, &y, &z) == 3) next.n = {x, y, z};
        if (std::sscanf(line.c_str(), "Tex %f %f", &x, &y) == 2) next.s = x, next.t = y;
        if (std::sscanf(line.c_str(), "Vertex %f %f %f", &x, &y, &z) == 3) {
            next.p = {x, y, z};
            if (quads.empty() || quads.back().size() == 4) quads.emplace_back();
            quads.back().push_back(next);
        }
    }
    return quads;
}

// Textured, flat and smooth, every quad of a box of any signs winds counter-clockwise about its
// normal, and each corner keeps the texture coordinate that corner has on the box of positive
// lengths (the corner found by mirroring the point back).
TEST_F(DrawTest, TexturedBlocksOfEverySignWindOutwardAndKeepTheirSquares) {
    const float kSigns[8][3] = {{1, 1, 1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, -1},
                                {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
    for (int mode : {1, 2}) {
        block positive(2, 3, 1);
        Textured(positive);
        c.log.clear();
        c.shadingMode = mode;
        positive.Draw(c);
        const auto expected = DrawnQuads(c.log);
        ASSERT_EQ(expected.size(), 6u);
        for (const auto& sign : kSigns) {
            SCOPED_TRACE("mode " + std::to_string(mode) + ", signs " + std::to_string(sign[0]) +
                         " " + std::to_string(sign[1]) + " " + std::to_string(sign[2]));
            block box(2 * sign[0], 3 * sign[1], sign[2]);
            Textured(box);
            c.log.clear();
            box.Draw(c);
            const auto quads = DrawnQuads(c.log);
            ASSERT_EQ(quads.size(), 6u);
            for (size_t f = 0; f < 6; ++f) {
                const auto& q = quads[f];
                ASSERT_EQ(q.size(), 4u);
                const vector3 winding = Cross(Subtract(q[1].p, q[0].p), Subtract(q[2].p, q[0].p));
                EXPECT_GT(Dot(winding, q[0].n), 0) << "quad " << f;
                for (const drawnCorner& k : q) {
                    const point3 back{k.p.x * sign[0], k.p.y * sign[1], k.p.z * sign[2]};
                    int found = 0;
                    for (const drawnCorner& e : expected[f]) {
                        if (e.p.x != back.x || e.p.y != back.y || e.p.z != back.z) continue;
                        ++found;
                        EXPECT_EQ(k.s, e.s) << "quad " << f;
                        EXPECT_EQ(k.t, e.t) << "quad " << f;
                    }
                    EXPECT_EQ(found, 1) << "quad " << f;
                }
            }
        }
    }
}

TEST_F(DrawTest, TexturedFacesAreFansOfQuadsClosedByATriangle) {
    struct faceCase {
        int corners;
        strings begins;
    };
    // Pieces fan out from the first corner, a quad using up two further corners beyond the shared
    // edge and a triangle taking an odd one left over: five corners give 0-1-2-3 and 0-3-4, six
    // give 0-1-2-3 and 0-3-4-5.
    const faceCase cases[] = {
        {3, {"Begin triangles"}},
        {4, {"Begin quads"}},
        {5, {"Begin quads", "Begin triangles"}},
        {6, {"Begin quads", "Begin quads"}},
    };
    for (const faceCase& k : cases) {
        SCOPED_TRACE(k.corners);
        std::vector<point3> polygon;
        for (int i = 0; i < k.corners; ++i) {
            const double a = 6.283185 * i / k.corners;
            polygon.push_back({float(std::cos(a)), float(std::sin(a)), 0});
        }
        std::unique_ptr<facet> f = FacetShapeP(k.corners, polygon.data());
        ASSERT_NE(f, nullptr);
        Textured(*f);
        c.log.clear();
        c.shadingMode = 1;
        f->Draw(c);
        EXPECT_EQ(c.Only("Begin"), k.begins);
        EXPECT_EQ(c.Only("Tex").size(), c.Only("Vertex").size());
    }
}

TEST_F(DrawTest, PentagonCornersAndTextureCoordinates) {
    const point3 pentagon[5] = {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 0}};
    std::unique_ptr<facet> f = FacetShapeP(5, pentagon);
    Textured(*f);
    // Without lighting no normal is logged. The texture coordinates start again at (0, 0) with
    // each piece, so the shared corner (1, 2) has (0, 1) in the quad and (1, 0) in the triangle.
    c.lit = false;
    f->Draw(c);
    const strings expected = {
        "Push",         "Bind",         "Source",       "Begin quads",     "Tex 0 0",
        "Vertex 0 0 0", "Tex 1 0",      "Vertex 2 0 0", "Tex 1 1",         "Vertex 3 1 0",
        "Tex 0 1",      "Vertex 1 2 0", "End",          "Begin triangles", "Tex 0 0",
        "Vertex 0 0 0", "Tex 1 0",      "Vertex 1 2 0", "Tex 1 1",         "Vertex -1 1 0",
        "End",          "Pop"};
    EXPECT_EQ(c.log, expected);
}

TEST_F(DrawTest, UntexturedFacetDrawsOneFanWithItsNormalWhenLit) {
    const point3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::unique_ptr<facet> f = FacetShapeP(4, square);
    f->Draw(c);
    const strings expected = {"Push",         "NoTexture",    "Source",       "Begin fan",
                              "Normal 0 0 1", "Vertex 0 0 0", "Vertex 1 0 0", "Vertex 1 1 0",
                              "Vertex 0 1 0", "End",          "Pop"};
    EXPECT_EQ(c.log, expected);
}

TEST_F(DrawTest, DrawForPickUsesThePickColourAndNoNormals) {
    block box(1, 1, 1);
    // The fixture's context is lit, so the missing normals come from pick drawing itself, which
    // also sets the pick colour 7 before anything else.
    box.DrawForPick(c, 7);
    EXPECT_EQ(c.log.front(), "Pick 7");
    EXPECT_EQ(c.Only("Begin"), strings{"Begin quads"});
    EXPECT_TRUE(c.Only("Normal").empty());
    EXPECT_EQ(c.Only("Vertex").size(), 24u);
    const point3 triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    std::unique_ptr<facet> f = FacetShapeP(3, triangle);
    c.log.clear();
    f->DrawForPick(c, 2);
    EXPECT_EQ(c.Only("Begin"), strings{"Begin fan"});
    EXPECT_EQ(c.Only("Vertex").size(), 3u);
}

}  // namespace
}  // namespace tarn
