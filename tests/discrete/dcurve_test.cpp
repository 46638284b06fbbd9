// Polygonal curves: closing, discrete circle bodies, containment, listings, 2-D drawing and
// picking through a display, and OpenGL drawing under the shown-when-lit rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/pick_record.h"
#include "tests/support/fake_display.h"
#include "tests/support/listing.h"
#include "tests/support/recording_context.h"
#include "tests/support/recording_device.h"

namespace tarn {
namespace {

// Builds small curves by hand and checks their queries, text listings, drawing logs and picks.
// Drawing and picking go through a linear display, so expected coordinates and distances can be
// worked out on paper. A polyCurve or pwlCurve has its body as soon as it is given points, while a
// dcircle has none until MakeBody is called. The pick record outlives a pick, so the picking tests
// reset it before setting mode and cursor; otherwise an earlier candidate would still compete.
std::vector<point3> Square() { return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}; }

using test::Tail;

TEST(PolyCurve, ClosesOntoItsFirstPointWithinTheTolerance) {
    // The last point misses the first by 5e-7 in x, and the constructor moves it onto the first,
    // hence the exact comparison with 0 below. A gap of 0.01 is left as it is and that curve stays
    // open.
    polyCurve c({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.0000005f, 0, 0}});
    EXPECT_TRUE(c.IsClosed());
    EXPECT_EQ(c.bodyP->points[3].x, 0.0f);
    polyCurve open({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.01f, 0, 0}});
    EXPECT_FALSE(open.IsClosed());

    const std::unique_ptr<shape> copy = c.Copy();
    c.bodyP->points[1].x = 7;
    EXPECT_TRUE(copy->IsClosed());
    EXPECT_EQ(copy->AsDcurve()->bodyP->points[1].x, 1.0f);  // the copy has its own body
    EXPECT_EQ(copy->AsPolyCurve(), copy.get());
    EXPECT_EQ(copy->AsPwlCurve(), nullptr);
}

TEST(Dcircle, BodyIsARegularPolygonRepeatingItsFirstPoint) {
    dcircle c(2, 4);
    EXPECT_FALSE(c.HasBody());
    c.MakeBody();
    const point3 expected[] = {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {0, -2, 0}, {2, 0, 0}};
    ASSERT_EQ(c.bodyP->NumPoints(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(c.bodyP->points[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(c.bodyP->points[i].y, expected[i].y, 1e-5f) << i;
    }
    // Compared for equality, not nearness: the closing point must repeat the first exactly, and a
    // y worked out from the sine of a full turn could miss it by a rounding error.
    EXPECT_EQ(c.bodyP->points[4].y, c.bodyP->points[0].y);
    // The body ends where it began, yet a circle does not report itself closed, so Contains cannot
    // be used to ask whether a point is inside it.
    EXPECT_FALSE(c.IsClosed());
    EXPECT_FLOAT_EQ(c.BodyLength(), 4 * 2 * std::sqrt(2.0f));

    // Writing r and res does not touch the existing body, so RemakeBody has to follow; three sides
    // then give four points.
    c.r = 1;
    c.res = 3;
    EXPECT_TRUE(c.RemakeBody());
    EXPECT_EQ(c.bodyP->NumPoints(), 4);
    EXPECT_EQ(Tail(c, "  r  :"), "  r  : 1\n  res: 3\n");
}

TEST(Dcurve, ContainsOnlyInsideAClosedBody) {
    polyCurve closed(Square());
    // The query (0.9, 0.1) lies inside the triangle these points would form if joined up, so the
    // expected false comes from the curve being open.
    polyCurve open({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // MakeBody is not called, so this circle has no points at all; false is expected even at its
    // centre.
    dcircle circle(1, 16);
    struct {
        const char* name;
        const dcurve& c;
        float x, y;
        bool inside;
    } cases[] = {
        {"closed, inside", closed, 0.5f, 0.5f, true},
        {"closed, outside", closed, 1.5f, 0.5f, false},
        {"open", open, 0.9f, 0.1f, false},
        {"circle: not closed", circle, 0, 0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.c.Contains(c.x, c.y), c.inside) << c.name;
}

TEST(Dcurve, ListsItsBodyAndPathFields) {
    pwlCurve c({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    c.SetReproject(true);
    EXPECT_EQ(Tail(c, "  bodyP:"),
              "  bodyP:      wasMoved:  TRUE\n    numPoints   :  3\n      0,0,0\n      3,0,0\n"
              "      3,4,0\n\n\n  arcLenParam:  FALSE\n  res:  64\n");
    dcircle bodiless(1, 8);
    EXPECT_EQ(Tail(bodiless, "  bodyP:"), "  bodyP:  NULL\n\n  r  : 1\n  res: 8\n");
    EXPECT_EQ(Tail(polyCurve(Square()), "Shape type:").substr(0, 23), "Shape type:  polyCurve\n");
}

TEST(Dcurve, DrawsItsPolylineThroughTheDisplaysClippedLines) {
    polyCurve c({{1, 1, 0}, {2, 1, 0}, {2, 3, 0}});
    // The frame moves while the body's points stay: (1, 1) is drawn at x = 2, which the display
    // scales by a tenth to 0.2.
    c.frameOf[12] = 1;  // moved one unit along x
    c.SetLineWidth(2);
    test::linearDisplay d;
    test::recordingDevice device;
    c.DrawGdi(device, d);
    ASSERT_EQ(d.clipped.size(), 3u);
    EXPECT_EQ(device.log, std::vector<std::string>{"Pen 0 2 16777215"});
    const char ops[] = {'M', 'L', 'L'};
    const float xs[] = {0.2f, 0.3f, 0.3f}, ys[] = {0.1f, 0.1f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.clipped[i].op, ops[i]);
        EXPECT_FLOAT_EQ(d.clipped[i].a.x, xs[i]);
        EXPECT_FLOAT_EQ(d.clipped[i].a.y, ys[i]);
    }
    c.visible = false;
    c.DrawGdi(device, d);  // hidden: nothing
    EXPECT_EQ(d.clipped.size(), 3u);
    c.ShowGdi(device, d);  // always
    EXPECT_EQ(d.clipped.size(), 6u);
}

TEST(Dcurve, OpenGLDrawingFollowsTheShownWhenLitRule) {
    test::linearDisplay d;
    polyCurve closed(Square());
    closed.hue = 5;
    closed.SetLineStyle(1);
    {
        test::recordingContext unlit(d);
        // The body has five points but four are drawn, since a GL line loop joins its last point
        // to the first by itself.
        closed.Draw(unlit);
        EXPECT_EQ(unlit.log,
                  (std::vector<std::string>{"Push", "NoTexture", "Colour 5", "Width 1",
                                            "Stipple 1 1", "DrawArrays loop 0 4", "Pop"}));
        EXPECT_EQ(unlit.lastPoints, closed.bodyP->points.data());  // drawn from its own array
    }
    {
        test::recordingContext lit(d, true);
        closed.Draw(lit);  // lighting on, flag not set: skipped
        EXPECT_TRUE(lit.log.empty());
        closed.showShaded = true;
        closed.Draw(lit);
        EXPECT_EQ(lit.log, (std::vector<std::string>{"Push", "Unlit on", "Colour 5", "Width 1",
                                                     "Stipple 1 1", "DrawArrays loop 0 4",
                                                     "Unlit off", "Pop"}));
    }
    test::recordingContext pick(d, true);
    pwlCurve open({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    open.DrawForPick(pick, 7);
    EXPECT_EQ(pick.log, (std::vector<std::string>{"Push", "Pick 7", "Width 2",
                                                  "DrawArrays strip 0 3", "Pop"}));
    dcircle bodiless(1, 8);
    bodiless.Draw(pick);
    EXPECT_EQ(pick.log.size(), 5u);
}

class DcurvePick : public ::testing::Test {
protected:
    // The cursor at world (x, y) of the linear display.
    void Click(int mode, float x, float y) {
        pick = pickRecord{};
        pick.mode = mode;
        pick.pixelX = int(10 * x);
        pick.pixelY = int(100 - 10 * y);
    }
    test::linearDisplay d;
    pickRecord pick;
};

TEST_F(DcurvePick, SegmentModesRecordTheNearestSegmentAndItsNearestEnd) {
    pwlCurve c({{1, 1, 0}, {5, 1, 0}, {5, 5, 0}});
    for (int mode : {kPickSegment, kPickSurfaceOrSegment}) {
        Click(mode, 4.5f, 2);
        c.Pick(d, pick);
        EXPECT_EQ(pick.shapeP, &c);
        EXPECT_EQ(pick.kind, 2);
        EXPECT_EQ(pick.segmentIndex, 0);
        EXPECT_EQ(pick.segmentSubIndex, 1);  // the segment from point 1 to point 2
        EXPECT_FLOAT_EQ(pick.segmentEnd[0].x, 5);
        EXPECT_FLOAT_EQ(pick.segmentEnd[1].y, 5);
        EXPECT_EQ(pick.index, 1);  // (5, 1) is the nearest point
        EXPECT_FLOAT_EQ(pick.segmentDist, 25.0f);
    }
    Click(kPickSurfaceOrSegment, 4.5f, 2);
    pick.surfaceHit = true;
    c.Pick(d, pick);
    EXPECT_EQ(pick.shapeP, nullptr);
    Click(3, 4.5f, 2);
    c.Pick(d, pick);
    EXPECT_EQ(pick.shapeP, nullptr);
}

TEST_F(DcurvePick, VertexModeAndANearerCandidateWin) {
    polyCurve near({{1, 1, 0}, {5, 1, 0}});
    polyCurve far({{1, 3, 0}, {5, 3, 0}});
    Click(kPickVertex, 4.8f, 1.5f);
    far.Pick(d, pick);
    near.Pick(d, pick);
    EXPECT_EQ(pick.shapeP, &near);
    EXPECT_EQ(pick.index, 1);
    Click(kPickSegment, 3, 1.5f);
    near.Pick(d, pick);
    far.Pick(d, pick);  // farther: the record keeps the first
    EXPECT_EQ(pick.shapeP, &near);
}

}  // namespace
}  // namespace tarn
