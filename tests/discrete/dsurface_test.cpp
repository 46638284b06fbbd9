// Facing, edge visibility, 2-D drawing and picking of discrete surfaces, on the fake display:
// screen pixel (100 x, 400 - 100 y), depth -z.
#include "shapes/discrete/dsurface.h"

#include <gtest/gtest.h>

#include <string>

#include "body_fakes.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/gen_dsurf.h"
#include "shapes/discrete/grid_body.h"
#include "shapes/pick_record.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using testing::fakeBodyDisplay;
using recordingDevice = test::recordingDevice;

// Projects discrete surfaces on a display with simple arithmetic and checks which facets face the
// viewer, which edges show as a result, and what drawing and picking make of it. The masks turn a
// body's flags into strings with one character per facet or edge, so a failure shows the whole
// pattern. Moving a projected body just marks it, and the next DrawGdi projects it again.
// Successive picks compete for one shared record until it is reset.
std::string FacingMask(const dsfBody& b) {
    std::string mask;
    for (int i = 0; i < b.NumFacets(); ++i) mask += b.Faces(i) ? '1' : '0';
    return mask;
}

// An edge counts as visible when at least one of its facets faces: a block showing three facets
// has 9 of its 12 edges visible, the other three lying between hidden facets.
std::string EdgeMask(const dsfBody& b) {
    std::string mask;
    for (int i = 0; i < b.NumEdges(); ++i) mask += b.EdgeVisible(i) ? '1' : '0';
    return mask;
}

// The half turn sends (x, y) to (-x, -y) and the origin (1, 1, 0) moves it back, giving (1 - x, 1
// - y). The unit block fills the same cube again, with facets 2 and 4 trading sides.
frame TurnedHalfAboutZ() {
    frame f;
    FrameFromAxes({-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 1, 0}, f);
    return f;
}

TEST(ReProjectBody, FacingAndEdgesOfAUnitBlockSeenFromPlusX) {
    struct viewCase {
        const char* name;
        bool perspective;
        vector3 direction;
        point3 eye;
        bool turned;
        const char* facing;
        const char* edges;
    };
    // Facet 2 looks along +x, facet 4 along -x. In the first row the other four are edge-on and
    // still count as facing; with the eye at x = 10 facet 2 alone does.
    const viewCase cases[] = {
        {"orthographic, edge-on facets face",
         false,
         {-1, 0, 0},
         {},
         false,
         "111101",
         "111111111111"},
        {"orthographic, oblique", false, {-1, -0.5f, -0.25f}, {}, false, "001101", "011001111111"},
        {"perspective eye on +x", true, {}, {10, 0.5f, 0.5f}, false, "001000", "010001100100"},
        {"orthographic, block turned half about z",
         false,
         {-1, 0, 0},
         {},
         true,
         "110111",
         "111111111111"},
        {"perspective, block turned half about z",
         true,
         {},
         {10, 0.5f, 0.5f},
         true,
         "000010",
         "000110010001"},
    };
    for (const viewCase& c : cases) {
        SCOPED_TRACE(c.name);
        block box(1, 1, 1);
        if (c.turned) box.SetFrame(TurnedHalfAboutZ());
        box.MakeBody();
        fakeBodyDisplay d;
        d.perspective = c.perspective;
        d.direction = c.direction;
        d.eye = c.eye;
        box.ProjectBody(d);
        EXPECT_EQ(FacingMask(*box.bodyP), c.facing);
        EXPECT_EQ(EdgeMask(*box.bodyP), c.edges);
        EXPECT_TRUE(box.IsProjected());
    }
}

TEST(ReProjectBody, AllFacetsFacingAwayShowNothing) {
    std::unique_ptr<dsfBody> grid = MakeOpenGridBody(2, 3);
    for (int c = 0; c < 3; ++c)
        grid->points[c] = {float(c), 0, 0}, grid->points[3 + c] = {float(c), 1, 0};
    for (vector3& n : grid->normals) n = {0, 0, 1};
    genDsurf sheet(std::move(grid), "sheet");
    fakeBodyDisplay d;
    d.direction = {0, 0, 1};  // seen from below
    sheet.ProjectBody(d);
    EXPECT_FALSE(sheet.bodyP->showing);
    EXPECT_EQ(EdgeMask(*sheet.bodyP), "0000000");
    recordingDevice device;
    sheet.DrawGdi(device, d);
    EXPECT_TRUE(d.clipped.empty());
}

TEST(ReProjectBody, WithoutDisplayDataAlertsAndChangesNothing) {
    scriptedDialogue dialogue;
    block box(1, 1, 1);
    box.MakeBody();
    // Set by hand, as no ProjectBody call has created display data. The failed attempt still
    // clears it, so the body does not count as moved afterwards.
    box.bodyP->wasMoved = true;
    fakeBodyDisplay d;
    box.ReProject(d);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"NULL dpyP in dsfBody::ReProjectBody!"});
    EXPECT_FALSE(box.bodyP->showing);
    EXPECT_FALSE(box.bodyP->wasMoved);
}

TEST(DsurfaceGdi, DrawsVisibleEdgesAndReprojectsAfterAMove) {
    block box(1, 1, 1);
    box.lnStyle = 2;
    box.lnWidth = 3;
    box.MakeBody();
    fakeBodyDisplay d;
    d.perspective = true;
    d.eye = {10, 0.5f, 0.5f};
    box.ProjectBody(d);
    recordingDevice device;
    box.DrawGdi(device, d);
    ASSERT_EQ(d.clipped.size(), 4u);  // the four sides of the x = 1 facet
    ASSERT_EQ(device.pens.size(), 1u);
    EXPECT_EQ(device.pens[0].style, 2);
    EXPECT_EQ(device.pens[0].width, 3);
    // The move marks the body; the new facing is worked out in the next DrawGdi. Four edges are
    // drawn again, but different ones: by now facet 4 looks at the eye.
    box.SetFrame(TurnedHalfAboutZ());
    EXPECT_TRUE(box.bodyP->wasMoved);
    d.clipped.clear();
    box.DrawGdi(device, d);
    EXPECT_FALSE(box.bodyP->wasMoved);
    EXPECT_EQ(EdgeMask(*box.bodyP), "000110010001");
    EXPECT_EQ(d.clipped.size(), 4u);
    box.visible = false;
    d.clipped.clear();
    box.DrawGdi(device, d);
    EXPECT_TRUE(d.clipped.empty());
    box.ShowGdi(device, d);
    EXPECT_EQ(d.clipped.size(), 4u);
}

TEST(DsurfaceGdi, OutlineDrawsOneNormalPerFacetFromItsCentroid) {
    block box(2, 2, 2);
    fakeBodyDisplay d;
    recordingDevice device;
    box.DrawOutline(device, d);
    ASSERT_EQ(d.clipped.size(), 6u);
    EXPECT_EQ(device.pens.back().colour, static_cast<int>(kHighlightColour));
    // Lines come in facet order, so entry 5 is the top: from its centroid (1, 1, 2) straight up by
    // kOutlineNormalLength.
    const auto& top = d.clipped[5];
    EXPECT_FLOAT_EQ(top.a.x, 1);
    EXPECT_FLOAT_EQ(top.a.z, 2);
    EXPECT_FLOAT_EQ(top.b.z, 2 + kOutlineNormalLength);
}

class PickTest : public ::testing::Test {
protected:
    void SetUp() override {
        box.MakeBody();
        d.direction = {0.1f, 0.1f, -1};  // from above, leaning: the -x and -y sides face too
    }
    void PickAt(int x, int y, int mode, dsurface& s) {
        pick.pixelX = x;
        pick.pixelY = y;
        pick.mode = mode;
        s.Pick(d, pick);
    }
    block box{1, 1, 1};
    fakeBodyDisplay d;
    pickRecord pick;
};

TEST_F(PickTest, VertexPickTakesOnlyPointsOfFacingFacets) {
    PickAt(102, 301, kPickVertex, box);  // over (1, 1): p2 below is hidden, p6 on top
    EXPECT_EQ(pick.shapeP, &box);
    EXPECT_EQ(pick.kind, 4);
    EXPECT_EQ(pick.index, 6);
    EXPECT_FLOAT_EQ(pick.vertexDist2, 5);
}

TEST_F(PickTest, EdgePickTakesTheNearestVisibleEdgeAndItsNearestPoint) {
    PickAt(100, 340, kPickSegment, box);  // on the top edge p5 - p6
    EXPECT_EQ(pick.shapeP, &box);
    EXPECT_EQ(pick.segmentSubIndex, 9);
    EXPECT_FLOAT_EQ(pick.segmentDist, 0);
    EXPECT_FLOAT_EQ(pick.segmentEnd[0].y, 0);
    EXPECT_FLOAT_EQ(pick.segmentEnd[1].y, 1);
    EXPECT_EQ(pick.index, 6);
}

TEST_F(PickTest, FacePickTakesTheNearestFacetUnderTheCursor) {
    block higher(1, 1, 1);
    higher.Translate({0, 0, 2});
    PickAt(50, 350, kPickSurface, box);
    EXPECT_EQ(pick.shapeP, &box);
    EXPECT_EQ(pick.faceIndex, 5);
    EXPECT_TRUE(pick.surfaceHit);
    PickAt(50, 350, kPickSurfaceOrSegment, higher);
    EXPECT_EQ(pick.shapeP, &higher);
    EXPECT_FLOAT_EQ(pick.faceDepth, -3);
    PickAt(50, 350, kPickSurface, box);  // farther: stays with the higher block
    EXPECT_EQ(pick.shapeP, &higher);
}

TEST_F(PickTest, FacePickOutsideEveryFacetPicksNothing) {
    PickAt(150, 350, kPickSurface, box);
    EXPECT_EQ(pick.shapeP, nullptr);
    EXPECT_FALSE(pick.surfaceHit);
}

TEST_F(PickTest, FacePickAlertsOnVerticesThatCannotBeProjected) {
    struct alertCase {
        const char* name;
        bool rejectLow;
        const char* alert;
    };
    const alertCase cases[] = {
        {"first vertex", true, "Unimplemented case #1 in dsurface::PickFace!"},
        {"further vertex", false, "Unimplemented case #2 in dsurface::PickFace!"},
    };
    for (const alertCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        const bool low = c.rejectLow;
        // The predicate stays in d after this pass ends, so low is captured by value. It refuses
        // the corners at z = 0 or those at z = 1; an upright facet has both, so its first or a
        // later corner fails.
        d.accept = [low](const point3& p) { return low ? p.z > 0.5f : p.z < 0.5f; };
        PickAt(50, 350, kPickSurface, box);
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{c.alert});
    }
}

}  // namespace
}  // namespace tarn
