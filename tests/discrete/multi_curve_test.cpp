// Multi-curves and the drawn coordinate frame: pieces drawn in 2-D and with OpenGL, picking
// across the gap between two drawn segments, containment with holes, listings.
#include "shapes/discrete/multi_curve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shapes/discrete/frm_obj.h"
#include "shapes/pick_record.h"
#include "tests/support/fake_display.h"
#include "tests/support/listing.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_device.h"

namespace tarn {
namespace {

using test::Tail;

// Three separate segments along y = 1: (1,1)-(2,1), (3,1)-(4,1), (5,1)-(6,1).
multiCurve ThreeSegments() {
    return multiCurve(
        std::vector<point3>{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}});
}

// An outer square from (0,0) to (4,4) with a square hole from (1,1) to (2,2).
std::unique_ptr<multiBody> SquareWithHole() {
    auto body = std::make_unique<multiBody>();
    // Each square repeats its first point to close itself, so it takes five entries, and the
    // second square starts at point 5.
    body->points = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0},
                    {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}, {1, 1, 0}};
    // A piece is a kind with its first and last index, both included. For a polyline the indices
    // name points directly.
    body->lines = {{kPolylinePiece, 0, 4}, {kPolylinePiece, 5, 9}};
    return body;
}

TEST(MultiCurve, SegmentsFromPointPairsDrawSeparately) {
    multiCurve m = ThreeSegments();
    test::linearDisplay d;
    test::recordingDevice device;
    m.DrawGdi(device, d);
    ASSERT_EQ(d.clipped.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.clipped[i].op, 'S');
        // The display scales x by 0.1, so segment i runs from 0.1(2i + 1) to 0.1(2i + 2); the
        // first one goes from 0.1 to 0.2.
        EXPECT_FLOAT_EQ(d.clipped[i].a.x, 0.1f * float(2 * i + 1));
        EXPECT_FLOAT_EQ(d.clipped[i].b.x, 0.1f * float(2 * i + 2));
    }
    test::recordingContext context(d);
    m.Draw(context);
    EXPECT_EQ(context.log[5], "DrawElements lines 6");
    // The context must be given the body's own index array, not a copy of it.
    EXPECT_EQ(context.lastIndices, m.bodyP->pindices.data());
    // The single multiline piece covers entries 0 to 5 of pindices, which are taken in pairs as
    // three segments.
    EXPECT_EQ(Tail(m, "  bodyP :"),
              "  bodyP :      wasMoved:  FALSE\n    numPoints   :  6\n      1,1,0\n      2,1,0\n"
              "      3,1,0\n      4,1,0\n      5,1,0\n      6,1,0\n\n    numPindices :  6\n"
              "      0,1,2,3,4,5,\n    numLines    :  1\n      kind,begpx,endpx\n"
              "      multiline,0,5\n\n");
}

TEST(MultiCurve, PolylinePiecesDrawAsChains) {
    multiCurve m(SquareWithHole());
    test::linearDisplay d;
    test::recordingDevice device;
    m.ShowGdi(device, d);
    std::string ops;
    for (const auto& call : d.clipped) ops += call.op;
    // Each five-point chain is one move and four lines. A second M shows that the pen is lifted
    // between the squares.
    EXPECT_EQ(ops, "MLLLLMLLLL");
    test::recordingContext context(d);
    m.DrawForPick(context, 3);
    // Both strips are drawn under the one pick number 3. The two figures of a strip are its first
    // point and its point count.
    EXPECT_EQ(context.log,
              (std::vector<std::string>{"Push", "Pick 3", "Width 2", "DrawArrays strip 0 5",
                                        "DrawArrays strip 5 5", "Pop"}));
}

TEST(MultiCurve, WithoutPiecesDrawsNothingAndListsNone) {
    // The body has points but neither indices nor pieces, and it is the pieces that decide what
    // gets drawn.
    auto body = std::make_unique<multiBody>();
    body->points = {{1, 1, 0}, {2, 2, 0}};
    multiCurve m(std::move(body));
    test::linearDisplay d;
    test::recordingDevice device;
    m.ShowGdi(device, d);
    EXPECT_TRUE(d.clipped.empty());
    test::recordingContext context(d);
    m.Draw(context);
    // State calls may still be logged; only entries containing Draw are ruled out.
    for (const std::string& call : context.log) EXPECT_EQ(call.find("Draw"), std::string::npos);
    EXPECT_NE(Tail(m, "    numPindices")
                  .find("    numPindices :  0\n      \n"
                        "    numLines    :  0\n      kind,begpx,endpx\n\n"),
              std::string::npos);
    EXPECT_FALSE(m.Contains(1, 1));
}

TEST(MultiCurve, ContainsInsideTheFirstPieceOutsideItsHoles) {
    multiCurve m(SquareWithHole());
    // The first piece is the outer boundary and the second cuts a hole: (3, 3) lies in the outer
    // square but clear of the hole.
    EXPECT_TRUE(m.Contains(3, 3));
    EXPECT_FALSE(m.Contains(1.5f, 1.5f));  // in the hole
    EXPECT_FALSE(m.Contains(5, 1));
    EXPECT_FALSE(ThreeSegments().Contains(1.5f, 1));  // a multiline piece holds no area
}

class MultiCurvePick : public ::testing::Test {
protected:
    void Click(int mode, float x, float y) {
        pick = pickRecord{};
        pick.mode = mode;
        pick.pixelX = int(10 * x);
        pick.pixelY = int(100 - 10 * y);
    }
    pickRecord pick;
    test::linearDisplay d;
};

TEST_F(MultiCurvePick, TheGapBetweenTwoSegmentsStillPicks) {
    multiCurve m = ThreeSegments();
    Click(kPickSegment, 2.4f, 1.5f);
    m.Pick(d, pick);
    EXPECT_EQ(pick.shapeP, &m);
    EXPECT_EQ(pick.segmentIndex, 0);
    EXPECT_EQ(pick.segmentSubIndex, 2);  // the pair (pindices[1], pindices[2])
    EXPECT_FLOAT_EQ(pick.segmentEnd[0].x, 2);
    EXPECT_FLOAT_EQ(pick.segmentEnd[1].x, 3);
    EXPECT_EQ(pick.index, 1);
}

TEST_F(MultiCurvePick, RecordsThePieceAndThePointsOfThatPiece) {
    multiCurve m(SquareWithHole());
    Click(kPickSegment, 1.5f, 1.2f);  // nearest the hole's lower side
    m.Pick(d, pick);
    EXPECT_EQ(pick.segmentIndex, 1);
    EXPECT_EQ(pick.segmentSubIndex, 6);
    EXPECT_EQ(pick.index, 5);
}

TEST(FrmObj, AxesOfSizeThree) {
    frmObj f(kIdentityFrame, 3);
    EXPECT_FALSE(f.HasBody());
    f.MakeBody();
    ASSERT_EQ(f.bodyP->NumPoints(), 12);
    // The lengths scale with the size: at size 3 the z label starts at 1.1 * 3 = 3.3, and point 10
    // lies at 0.08 * 3 = 0.24 and 0.9 * 3 = 2.7.
    EXPECT_FLOAT_EQ(f.bodyP->points[1].x, 3);
    EXPECT_FLOAT_EQ(f.bodyP->points[3].z, 3.3f);
    EXPECT_FLOAT_EQ(f.bodyP->points[10].x, 0.24f);
    EXPECT_FLOAT_EQ(f.bodyP->points[10].z, 2.7f);
    EXPECT_EQ(f.bodyP->pindices.size(), 18u);
    ASSERT_EQ(f.bodyP->lines.size(), 1u);
    EXPECT_EQ(f.bodyP->lines[0].kind, kMultilinePiece);
    // The end is inclusive, so 18 indices end at 17; taken in pairs they make nine segments.
    EXPECT_EQ(f.bodyP->lines[0].endpx, 17);

    f.size = 1;
    // A changed size reaches the points only through EvalGeom. It must recompute them in place:
    // the index count stays at 18 and does not grow with a second call.
    f.EvalGeom();
    EXPECT_FLOAT_EQ(f.bodyP->points[3].z, 1.1f);
    EXPECT_EQ(f.bodyP->pindices.size(), 18u);
    EXPECT_EQ(f.Kind(), 2);
    EXPECT_TRUE(f.IsFrameObject());
    EXPECT_EQ(Tail(f, "  frame:"),
              "  frame:\n  1,0,0,0\n  0,1,0,0\n  0,0,1,0\n  0,0,0,1\n  size : 1\n");
}

TEST(FrmObj, IsNeverPickedAndCopiesShowTheirOwnFrame) {
    frmObj f(kIdentityFrame, 3);
    f.MakeBody();
    test::linearDisplay d;
    pickRecord pick;
    for (int mode : {kPickVertex, kPickSegment, kPickSurfaceOrSegment}) {
        pick = pickRecord{};
        pick.mode = mode;
        f.Pick(d, pick);
        EXPECT_EQ(pick.shapeP, nullptr);
    }
    const std::unique_ptr<shape> copy = f.Copy();
    auto* c = static_cast<frmObj*>(copy.get());
    EXPECT_EQ(&c->Frame(), &c->frameOf);
    EXPECT_FLOAT_EQ(c->size, 3);
    EXPECT_EQ(c->bodyP->NumPoints(), 12);
    EXPECT_FALSE(c->IsPickable());
}

TEST(FrmObj, DrawnWhileLitOnlyWithTheFlag) {
    frmObj f(kIdentityFrame, 3);
    f.MakeBody();
    test::linearDisplay d;
    test::recordingContext lit(d, true);
    f.Draw(lit);
    EXPECT_TRUE(lit.log.empty());
    f.showShaded = true;
    f.Draw(lit);
    // The first Draw logged nothing, so the same context can be reused and this list holds the
    // second call alone. Lighting is switched off just for the lines and restored before Pop.
    EXPECT_EQ(lit.log, (std::vector<std::string>{"Push", "Unlit on", "Colour 16777215", "Width 1",
                                                 "Stipple 1 0", "DrawElements lines 18",
                                                 "Unlit off", "Pop"}));
}

}  // namespace
}  // namespace tarn
