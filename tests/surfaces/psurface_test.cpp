// The surface framework on closed-form test surfaces: the grid body and its normals, the
// visibility record and its edge order, the 2-D wireframe, picking, resolution and domain
// changes, trim data messages, copies, the listing block and the common record part.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/image_io.h"
#include "shapes/pick_record.h"
#include "tests/support/fake_display.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/listing.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_device.h"
#include "tests/support/scripted_dialogue.h"
#include "tests/surfaces/test_surfaces.h"

namespace tarn {
namespace {

using test::fakeDisplay;
using test::mapSurface;

std::vector<int> Flags(const std::vector<std::uint8_t>& f) { return {f.begin(), f.end()}; }

TEST(GridBody, OneCellGridHasFourPointsOneFacetNormalAndFourEdgesInOrder) {
    auto s = std::make_unique<mapSurface>(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 2.0f, 1, 1);
    s->MakeBody();
    const psfBody& b = *s->bodyP;
    ASSERT_EQ(b.points.size(), 4u);
    EXPECT_EQ(b.facetNormals.size(), 1u);
    EXPECT_EQ(b.vertexNormals.size(), 4u);
    EXPECT_EQ(b.numRows, 2);
    EXPECT_EQ(b.numCols, 2);
    // Rows follow v: (u0, v0), (u1, v0), (u0, v1), (u1, v1).
    EXPECT_EQ(b.points[1].x, 1.0f);
    EXPECT_EQ(b.points[1].z, 1.0f);
    EXPECT_EQ(b.points[2].y, 2.0f);
    EXPECT_EQ(b.points[3].z, 5.0f);
    EXPECT_EQ(b.kind, kGridSmooth);
    // Row 0, row 1, column 0, column 1: each the flag of the only cell.
    EXPECT_EQ(b.RowEdge(0, 0), 0);
    EXPECT_EQ(b.RowEdge(1, 0), 1);
    EXPECT_EQ(b.ColumnEdge(0, 0), 2);
    EXPECT_EQ(b.ColumnEdge(0, 1), 3);
    fakeDisplay d;
    s->ProjectBody(d);
    EXPECT_EQ(Flags(s->bodyP->dpyP->edgeFlags), (std::vector<int>{1, 1, 1, 1}));
}

TEST(GridBody, NormalsAreUnitAndMatchTheClosedFormAtPointsAndCellCentres) {
    auto s = std::make_unique<mapSurface>(test::Paraboloid(), -1.0f, 1.0f, -0.5f, 1.5f, 4, 5);
    s->MakeBody();
    const psfBody& b = *s->bodyP;
    auto expected = [](float u, float v) {
        const float l = std::sqrt(1 + 4 * u * u + 4 * v * v);
        return vector3{-2 * u / l, -2 * v / l, 1 / l};
    };
    for (int j = 0; j <= 5; ++j) {
        for (int i = 0; i <= 4; ++i) {
            const float u = -1.0f + 0.5f * i, v = -0.5f + 0.4f * j;
            const vector3 n = b.vertexNormals[b.Point(j, i)];
            const vector3 e = expected(u, v);
            EXPECT_NEAR(Length(n), 1.0f, 1e-6f);
            EXPECT_NEAR(n.x, e.x, 1e-5f);
            EXPECT_NEAR(n.y, e.y, 1e-5f);
            EXPECT_NEAR(n.z, e.z, 1e-5f);
            EXPECT_NEAR(b.points[b.Point(j, i)].z, u * u + v * v, 1e-5f);
        }
    }
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 4; ++i) {
            const vector3 e = expected(-0.75f + 0.5f * i, -0.3f + 0.4f * j);
            const vector3 n = b.facetNormals[b.Cell(j, i)];
            EXPECT_NEAR(n.x, e.x, 1e-5f);
            EXPECT_NEAR(n.y, e.y, 1e-5f);
            EXPECT_NEAR(n.z, e.z, 1e-5f);
        }
    }
}

TEST(GridBody, ReversedUDomainTurnsTheNormals) {
    mapSurface forward(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 1.0f, 2, 2);
    mapSurface backward(test::Paraboloid(), 1.0f, 0.0f, 0.0f, 1.0f, 2, 2);
    vector3 a, b;
    ASSERT_TRUE(forward.NormalAt(0.5f, 0.5f, a));
    ASSERT_TRUE(backward.NormalAt(0.5f, 0.5f, b));
    EXPECT_FLOAT_EQ(a.z, -b.z);
    EXPECT_GT(a.z, 0);
    backward.MakeBody();
    // Column 0 of the reversed grid is at u = 1.
    EXPECT_EQ(backward.bodyP->points[0].x, 1.0f);
    EXPECT_LT(backward.bodyP->vertexNormals[0].z, 0);
}

struct visibilityCase {
    const char* name;
    int ures;
    vector3 direction;
    std::vector<int> faces;
    std::vector<int> edges;  // row edges row by row, then column edges column by column
    bool showing;
};

// The fold faces +z left of u = 1 and -z right of it.
const visibilityCase kVisibility[] = {
    {"two cells, one facing", 2, {0, 0, -1}, {1, 0}, {1, 0, 1, 0, 1, 1, 0}, true},
    // The edge between the two back cells (column 2) is not drawn; the one between the front
    // and a back cell (column 1) is.
    {"three cells, one facing", 3, {0, 0, -1}, {1, 0, 0}, {1, 0, 0, 1, 0, 0, 1, 1, 0, 0}, true},
    {"seen from below", 3, {0, 0, 1}, {0, 1, 1}, {0, 1, 1, 0, 1, 1, 0, 1, 1, 1}, true},
};

TEST(GridBody, FaceAndEdgeFlagsFollowTheFacingCells) {
    for (const visibilityCase& c : kVisibility) {
        SCOPED_TRACE(c.name);
        auto s = test::FoldSurface(c.ures);
        s->MakeBody();
        fakeDisplay d;
        d.direction = c.direction;
        s->ProjectBody(d);
        EXPECT_EQ(Flags(s->bodyP->dpyP->faceFlags), c.faces);
        EXPECT_EQ(Flags(s->bodyP->dpyP->edgeFlags), c.edges);
        EXPECT_EQ(s->IsProjected(), c.showing);
    }
}

TEST(GridBody, PerspectiveViewUsesTheEyeInTheSurfacesOwnCoordinates) {
    mapSurface s(test::Paraboloid(), -1.0f, 1.0f, -1.0f, 1.0f, 2, 2);
    s.MakeBody();
    fakeDisplay d;
    d.perspective = true;
    d.eye = {0, 0, 10};
    s.ProjectBody(d);
    EXPECT_TRUE(s.IsProjected());
    EXPECT_EQ(Flags(s.bodyP->dpyP->faceFlags), (std::vector<int>{1, 1, 1, 1}));
    // Moved under the eye, flipped over: every cell faces away.
    frame f;
    RotateAboutOwnX(f, 3.14159265f);
    s.SetFrame(f);
    d.eye = {0, 0, -10};
    s.ProjectBody(d);
    EXPECT_EQ(Flags(s.bodyP->dpyP->faceFlags), (std::vector<int>{1, 1, 1, 1}));
    d.eye = {0, 0, 10};
    s.ProjectBody(d);
    EXPECT_FALSE(s.IsProjected());
}

TEST(GridBody, BackFacingSurfaceDrawsNoWireframeAndCannotBePickedByFace) {
    scriptedDialogue dialogue;
    pickRecord pick;
    auto s = test::FoldSurface(1);  // one cell facing +z
    s->MakeBody();
    fakeDisplay d;
    d.direction = {0, 0, 1};
    s->ProjectBody(d);
    EXPECT_FALSE(s->IsProjected());
    EXPECT_EQ(Flags(s->bodyP->dpyP->edgeFlags), (std::vector<int>{0, 0, 0, 0}));
    test::recordingDevice device;
    d.clipped.clear();
    s->DrawGdi(device, d);
    EXPECT_TRUE(d.clipped.empty());
    pick = pickRecord{};
    pick.mode = kPickSurface;
    pick.pixelX = 2;
    pick.pixelY = 477;
    s->Pick(d, pick);
    EXPECT_EQ(pick.shapeP, nullptr);
}

// The wireframe: rows then columns, each a move to its first point and a line or a move per
// edge by its flag.
TEST(GridBody, WireframeMovesOverTheEdgesThatAreNotDrawn) {
    auto s = test::FoldSurface(2);
    s->MakeBody();
    fakeDisplay d;
    s->ProjectBody(d);
    test::recordingDevice device;
    s->ShowGdi(device, d);
    std::string ops;
    for (const auto& call : d.clipped) ops += call.op;
    // Rows: M L M twice; columns: M L three times, the last one moved over.
    EXPECT_EQ(ops, "MLMMLMMLMLMM");
    ASSERT_EQ(d.clipped.size(), 12u);
    EXPECT_EQ(d.clipped[1].a.x, 1.0f);  // row 0 goes (0, 0) -> (1, 0) -> (2, 0)
    EXPECT_EQ(d.clipped[6].a.y, 0.0f);  // column 0 starts at (0, 0) and goes up to (0, 1)
    EXPECT_EQ(d.clipped[7].a.y, 1.0f);
}

// Pixels of the fake display: world (x, y) is pixel (64 x, 480 - 48 y) with scale 10.
TEST(GridBody, PicksTheFacingCellUnderTheCursorAndItsNearestDrawnPoint) {
    scriptedDialogue dialogue;
    auto s = test::FoldSurface(2);
    s->SetFrame([] {
        frame f;
        SetOrigin(f, {1, 1, 0});
        return f;
    }());
    fakeDisplay d;
    pickRecord pick;
    pick.mode = kPickSurface;
    // Cell 0 spans world x 1..2, y 1..2 at v = 1 shrinking to a point at u = 1 (x = 2).
    pick.pixelX = 80;   // x = 1.25
    pick.pixelY = 408;  // y = 1.5
    s->Pick(d, pick);
    EXPECT_EQ(pick.shapeP, s.get());
    EXPECT_EQ(pick.kind, 5);
    EXPECT_EQ(pick.cellRow, 0);
    EXPECT_EQ(pick.cellCol, 0);
    EXPECT_TRUE(pick.surfaceHit);

    pick = pickRecord{};
    pick.mode = kPickVertex;
    pick.pixelX = 192;  // world (3, 1): point (0, 2) of the back cell only, not drawn
    pick.pixelY = 432;
    s->Pick(d, pick);
    ASSERT_EQ(pick.shapeP, s.get());
    EXPECT_EQ(pick.vertexRow, 0);  // the drawn point (0, 1) at world (2, 1)
    EXPECT_EQ(pick.vertexCol, 1);
    EXPECT_EQ(pick.worldPoint.x, 2.0f);

    pick = pickRecord{};
    pick.mode = kPickSegment;
    pick.pixelX = 64;  // world (1, 1.5): on the edge of column 0
    pick.pixelY = 408;
    s->Pick(d, pick);
    ASSERT_EQ(pick.shapeP, s.get());
    EXPECT_EQ(pick.edgeCol[0], 0);
    EXPECT_EQ(pick.edgeCol[1], 0);
    EXPECT_EQ(pick.edgeRow[0], 0);
    EXPECT_EQ(pick.edgeRow[1], 1);
    EXPECT_EQ(pick.segmentEnd[1].y, 2.0f);
    EXPECT_EQ(pick.vertexCol, 0);  // the nearest vertex is recorded as well
    EXPECT_TRUE(dialogue.Messages().empty());
}

// Only what lies in the view's rectangle can be picked, though the display maps every point:
// the fake display shows world x and y from 0 to 10 on 640 x 480 pixels. The plane's columns
// lie at x = -0.4 (off the view, 25.6 pixels left of the cursor at the left border), 1.6, 3.6
// and 5.6, its rows at y = 2, 4 and 6; the cursor is at (0, 4).
TEST(GridBody, PicksOnlyPointsAndEdgesInTheView) {
    scriptedDialogue dialogue;
    mapSurface plane({[](float u, float v) {
                          return point3{u, v, 0};
                      },
                      [](float, float) {
                          return vector3{1, 0, 0};
                      },
                      [](float, float) {
                          return vector3{0, 1, 0};
                      }},
                     -0.4f, 5.6f, 2, 6, 3, 2);
    fakeDisplay d;
    pickRecord pick;
    auto pickAtCursor = [&](int mode) {
        pick = pickRecord{};
        pick.mode = mode;
        pick.pixelX = 0;
        pick.pixelY = 288;
        plane.Pick(d, pick);
    };
    pickAtCursor(kPickVertex);
    ASSERT_EQ(pick.shapeP, &plane);
    EXPECT_EQ(pick.vertexRow, 1);
    EXPECT_EQ(pick.vertexCol, 1);
    EXPECT_FLOAT_EQ(pick.worldPoint.x, 1.6f);

    // The row edge through the cursor has its left end off the view; the nearest edge wholly
    // in it is the next one along row 1 (the first tested of those 1.6 away).
    pickAtCursor(kPickSegment);
    ASSERT_EQ(pick.shapeP, &plane);
    EXPECT_EQ(pick.edgeRow[0], 1);
    EXPECT_EQ(pick.edgeCol[0], 1);
    EXPECT_EQ(pick.edgeRow[1], 1);
    EXPECT_EQ(pick.edgeCol[1], 2);
    EXPECT_EQ(pick.vertexCol, 1);

    // Points on the view's border are in it: the plane moved right by 0.4 puts column 0 at x = 0.
    plane.SetFrame([] {
        frame f;
        SetOrigin(f, {0.4f, 0, 0});
        return f;
    }());
    pickAtCursor(kPickVertex);
    ASSERT_EQ(pick.shapeP, &plane);
    EXPECT_EQ(pick.vertexCol, 0);
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(Psurface, ResolutionChangesAreBoundedAndReplaceTheBody) {
    scriptedDialogue dialogue;
    mapSurface s(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 1.0f, 3, 2);
    s.MakeBody();
    for (auto bad : {std::pair{0, 5}, std::pair{5, -1}, std::pair{kMaxSurfaceRes + 1, 2},
                     std::pair{kMaxSurfaceRes, kMaxSurfaceRes}}) {
        dialogue.Clear();
        s.SetRes2d(bad.first, bad.second);
        EXPECT_EQ(dialogue.Messages(),
                  std::vector<std::string>{"Invalid resolution for psurface."});
        EXPECT_EQ(s.bodyP->numCols, 4);
        EXPECT_EQ(s.bodyP->numRows, 3);
    }
    s.SetRes2d(6, 1);
    int ur = 0, vr = 0;
    s.GetRes2d(ur, vr);
    EXPECT_EQ(ur, 6);
    EXPECT_EQ(vr, 1);
    EXPECT_EQ(s.bodyP->points.size(), 14u);
    EXPECT_EQ(s.bodyP->points[6].x, 1.0f);
}

TEST(Psurface, DomainChangeRefillsTheBodyUnlessTrimmed) {
    scriptedDialogue dialogue;
    pickRecord pick;
    mapSurface s(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 1.0f, 2, 2);
    s.MakeBody();
    s.SetDomain2d(0, 2, 0, 4);
    EXPECT_EQ(s.bodyP->points.back().x, 2.0f);
    EXPECT_EQ(s.bodyP->points.back().z, 20.0f);
    s.trimP = std::make_unique<trimData>();
    s.SetDomain2d(0, 1, 0, 1);
    float a0, a1, b0, b1;
    s.GetDomain2d(a0, a1, b0, b1);
    EXPECT_EQ(a1, 2.0f);
    test::recordingDevice device;
    fakeDisplay d;
    s.ShowGdi(device, d);
    pick = pickRecord{};
    s.Pick(d, pick);
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"Cannot change the domain of a trimmed surface!",
                                        "Cannot SHOW trimmed surfaces yet!",
                                        "Picking not yet implemented for trimmed surfaces!"}));
    dialogue.Clear();
    std::unique_ptr<shape> copy = s.Copy();
    EXPECT_EQ(copy->AsPsurface()->trimP, nullptr);
    s.trimP.reset();
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Cannot copy trim data in psurface yet!"});
}

TEST(Psurface, CopyHasItsOwnBodyWithoutVisibility) {
    mapSurface s(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 1.0f, 2, 2);
    s.MakeBody();
    fakeDisplay d;
    s.ProjectBody(d);
    std::unique_ptr<shape> copy = s.Copy();
    psurface& c = *copy->AsPsurface();
    ASSERT_NE(c.bodyP, nullptr);
    EXPECT_NE(c.bodyP.get(), s.bodyP.get());
    EXPECT_EQ(c.bodyP->dpyP, nullptr);
    EXPECT_TRUE(c.bodyP->showing);
    EXPECT_EQ(c.bodyP->points[8].z, 2.0f);
    s.MakeBody();
    EXPECT_EQ(c.bodyP->points[8].z, 2.0f);
}

TEST(Psurface, ListingWithoutBodyEndsWithNullBody) {
    mapSurface s(test::Paraboloid(), 0.0f, 1.5f, -1.0f, 1.0f, 3, 2);
    EXPECT_EQ(test::Tail(s, "  dom2d"),
              "  dom2d : (u0,u1) x (v0,v1)\n"
              "          0 , 1.5 ) , (-1 , 1 )\n"
              "  res2d (ures,vres) :  3 , 2\n"
              "  spcng :  unifrm\n"
              "  trimP :  NULL\n"
              "  bodyP :  NULL\n");
}

TEST(Psurface, ListingOfABodyShowsItsFlagsPointsAndNormals) {
    mapSurface s(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 1.0f, 1, 1);
    s.MakeBody();
    const std::string tail = test::Tail(s, "  bodyP");
    EXPECT_EQ(tail.substr(0, tail.find("    points")),
              "  bodyP :  \n    showing :  FALSE\n    wasMoved:  FALSE\n\n    kind    :  smooth\n"
              "    numRows :  2\n    numCols :  2\n");
    EXPECT_NE(tail.find("    vertex normals :      0,0,1\n"), std::string::npos);
    EXPECT_NE(tail.find("      1,1,2\n    facet normals :\n"), std::string::npos);
    EXPECT_EQ(tail.substr(tail.size() - 22), "\n\n    dpyP    :  NULL\n");
}

TEST(Psurface, DrawsSmoothStripsAndWireframeLines) {
    mapSurface s(test::Paraboloid(), 0.0f, 1.0f, 0.0f, 1.0f, 3, 2);
    fakeDisplay d;
    test::recordingContext smooth(d, true);
    smooth.shadingMode = 2;
    s.Draw(smooth);
    std::string log;
    for (const std::string& line : smooth.log) log += line + ";";
    EXPECT_EQ(log, "Push;NoTexture;Source;ElementsWithNormals;ElementsWithNormals;Pop;");
    test::recordingContext wire(d);
    wire.shadingMode = 0;
    s.Draw(wire);
    int rows = 0, columns = 0;
    for (const std::string& line : wire.log) {
        rows += line.rfind("DrawArrays strip", 0) == 0;
        columns += line == "Begin strip";
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 4);
    // Strip of rows 0 and 1: p[1][c] and p[0][c] alternately.
    const std::int32_t* strip = s.bodyP->StripIndices(0);
    EXPECT_EQ(std::vector<int>(strip, strip + 8), (std::vector<int>{4, 0, 5, 1, 6, 2, 7, 3}));
}

TEST(Psurface, CommonRecordPartSitsAtItsOffsetsAndRestoresWithoutBody) {
    scriptedDialogue dialogue;
    mapSurface s(test::Paraboloid(), 0.5f, -1.0f, 2.0f, 3.0f, 7, 9);
    s.MakeBody();
    const std::string bytes = test::Record(s);
    EXPECT_EQ(test::Float(bytes, 1 + 188), 0.5f);
    EXPECT_EQ(test::Float(bytes, 1 + 192), -1.0f);
    EXPECT_EQ(test::Float(bytes, 1 + 200), 3.0f);
    EXPECT_EQ(test::Word(bytes, 1 + 204), 7);
    EXPECT_EQ(test::Word(bytes, 1 + 208), 9);
    EXPECT_EQ(test::Word(bytes, 1 + 212), kSurfUnifrm);
    EXPECT_EQ(test::Word(bytes, 1 + 216), 0);
    EXPECT_NE(test::Word(bytes, 1 + 220), 0);
    EXPECT_EQ(test::Word(bytes, 1 + 224), -1);  // no description
    ASSERT_EQ(bytes.size(), 1u + 224 + 4);

    mapSurface back(test::Paraboloid(), 0, 1, 0, 1, 1, 1);
    std::istringstream in(bytes.substr(1));
    imageReader reader(in);
    ASSERT_TRUE(back.Restore(reader));
    EXPECT_FALSE(back.HasBody());
    EXPECT_EQ(back.ures, 7);
    EXPECT_EQ(back.u1, -1.0f);

    // Announced trim data: read and dropped; missing trim data fails the restore.
    std::string trimmed = bytes;
    test::PutWord(trimmed, 1 + 216, 1);
    std::istringstream in2(trimmed.substr(1) + std::string(16, '\0'));
    imageReader reader2(in2);
    ASSERT_TRUE(back.Restore(reader2));
    EXPECT_EQ(back.trimP, nullptr);
    std::istringstream in3(trimmed.substr(1) + std::string(15, '\0'));
    imageReader reader3(in3);
    EXPECT_FALSE(back.Restore(reader3));
    EXPECT_EQ(
        dialogue.Messages(),
        (std::vector<std::string>{"Cannot read trim data in psurface yet!",
                                  "Error restoring trimData!", "Error restoring body in test!"}));

    // A resolution beyond the bound is refused with the raw image.
    std::string huge = bytes;
    test::PutWord(huge, 1 + 204, kMaxSurfaceRes + 1);
    std::istringstream in4(huge.substr(1));
    imageReader reader4(in4);
    EXPECT_FALSE(back.Restore(reader4));
}

}  // namespace
}  // namespace tarn
