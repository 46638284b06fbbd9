// Each record kind read into the shape it describes, compared field by field with the values
// written in the record, and each record's failure texts.
#include <gmock/gmock.h>

#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/lbld_points.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"
#include "tests/files/read_fixture.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A record of the keyword under the name s, black, in its own frame.
std::string Record(const std::string& keyword, const std::string& data) {
    // The data must bring its own line ends. With empty data the text stops right after the head,
    // which is how the failure cases leave out a record's first data line. Further records
    // appended to the result need a full head and a name other than s.
    return keyword + "\ns\n0 0 0\n*\n" + data;
}

// Compares exactly, without a tolerance. That suits coordinates copied from the file, here small
// whole numbers that a float holds exactly; evaluated curve points are compared with EXPECT_NEAR
// or EXPECT_FLOAT_EQ instead.
MATCHER_P3(IsPoint, x, y, z, "") { return arg.x == x && arg.y == y && arg.z == z; }

TEST_F(readTest, LabelsRecordGivesPointsWithTheirLabels) {
    // The data line gives the show flag, the label size and the number of points. Each point then
    // takes two lines, its coordinates and its label, and the label keeps its blanks.
    Read(Record("LABELS", "1 12 2\n1 2 3\nfirst\n4,5,6\nsecond label\n"));
    auto* s = Named<lbldPoints>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->showPts);
    EXPECT_THAT(s->bodyP->points, ElementsAre(IsPoint(1, 2, 3), IsPoint(4, 5, 6)));
    ASSERT_EQ(s->bodyP->labels.size(), 2u);
    const pointLabel& l = s->bodyP->labels[1];
    // px is the index of the labelled point, so the second label has 1.
    EXPECT_EQ(l.px, 1);
    EXPECT_EQ(l.txt, "second label");
    // The record has no values for offset, style and the two colours, so these are what the reader
    // fills in: zeros, black and white.
    EXPECT_EQ(l.offset, 0);
    EXPECT_EQ(l.style, 0);
    EXPECT_EQ(l.size, 12);
    EXPECT_EQ(l.tfgc, MakeColour(0, 0, 0));
    EXPECT_EQ(l.tbkgc, MakeColour(255, 255, 255));
    EXPECT_EQ(s->bodyP->labels[0].txt, "first");
}

TEST_F(readTest, PolylineRecordsKeepTheirPoints) {
    // Three records in one text, so each must take exactly its counted lines for the next keyword
    // to be found. The count of MULTICURVE is of segments, each with six numbers on one line.
    Read(Record("POLYCURVE", "3\n0 0 0\n1 0 0\n1 1 0\n") +
         "MULTICURVE\nm\n0 0 0\n*\n2\n0 0 0 1 0 0\n0 1 0 1 1 0\n" +
         "FACET\nf\n0 0 0\n*\n4\n0 0 0\n1 0 0\n0 1 0\n0 0 0\n");
    auto* p = Named<polyCurve>("s");
    ASSERT_NE(p, nullptr);
    EXPECT_THAT(p->bodyP->points,
                ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 0, 0), IsPoint(1, 1, 0)));
    EXPECT_FALSE(p->closed);
    auto* m = Named<multiCurve>("m");
    ASSERT_NE(m, nullptr);
    EXPECT_THAT(m->bodyP->points, ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 0, 0), IsPoint(0, 1, 0),
                                              IsPoint(1, 1, 0)));
    // Two segments give four points, and each pair of indices is one segment: 0 and 1, then 2 and
    // 3. No point is shared.
    EXPECT_THAT(m->bodyP->pindices, ElementsAre(0, 1, 2, 3));
    auto* f = Named<facet>("f");
    ASSERT_NE(f, nullptr);
    // The fourth point repeats the first and is counted too.
    EXPECT_EQ(f->Count(), 4);
    EXPECT_THAT(f->points[2], IsPoint(0, 1, 0));
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

TEST_F(readTest, BlockAndDiscreteQuadricsTakeTheirParameters) {
    // The radius line of the circle shows that text after the needed number is ignored. The cone's
    // "1, 2" shows that a comma followed by a blank separates two numbers and puts no empty one
    // between them.
    Read(Record("BLOCK", "1 2 3\n") + "DCIRCLE\nc\n0 0 0\n*\n2.5 and more\n6\n" +
         "DSPHERE\nsp\n0 0 0\n*\n1.5\n8\n" + "DCONE\nco\n0 0 0\n*\n1, 2\n5\n1\n" +
         "DCYLINDER\ncy\n0 0 0\n*\n3 4\n7\n2\n");
    auto* b = Named<block>("s");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::vector<float>({b->a, b->b, b->c}), std::vector<float>({1, 2, 3}));
    auto* c = Named<dcircle>("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->r, 2.5f);
    EXPECT_EQ(c->res, 6);
    auto* sp = Named<dsphere>("sp");
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->r, 1.5f);
    EXPECT_EQ(sp->res, 8);
    auto* co = Named<dcone>("co");
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->params.r, 1.0f);
    EXPECT_EQ(co->params.h, 2.0f);
    EXPECT_EQ(co->params.res, 5);
    EXPECT_TRUE(co->params.solid);
    auto* cy = Named<dcylinder>("cy");
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(cy->params.r, 3.0f);
    EXPECT_EQ(cy->params.h, 4.0f);
    EXPECT_EQ(cy->params.res, 7);
    EXPECT_FALSE(cy->params.solid);  // solid only for 1
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

// The smallest resolution of each kind is the fewest sides that enclose a volume (the refused
// ones below it are among the failures of EachRecordFailureShowsItsText).
TEST_F(readTest, TheSmallestResolutionOfEachQuadricIsRead) {
    Read(Record("DSPHERE", "1\n4\n") + "DCONE\nco\n0 0 0\n*\n1 2\n3\n0\n" +
         "DCYLINDER\ncy\n0 0 0\n*\n1 2\n3\n1\n");
    auto* sp = Named<dsphere>("s");
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->res, 4);
    auto* co = Named<dcone>("co");
    ASSERT_NE(co, nullptr);
    EXPECT_EQ(co->params.res, 3);
    auto* cy = Named<dcylinder>("cy");
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(cy->params.res, 3);
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

TEST_F(readTest, TrailingCommaGivesTheMissingZero) {
    // The comma opens a third field, which is empty and read as 0. Without it the line has two
    // values and the record is refused, as the case "1 2" in the table of failures shows.
    Read(Record("BLOCK", "1 2,\n"));
    auto* b = Named<block>("s");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::vector<float>({b->a, b->b, b->c}), std::vector<float>({1, 2, 0}));
}

TEST_F(readTest, EllipseAndCircleRecords) {
    Read(Record("ELLIPSE", "2 1\n") + "CIRCLE\nc\n0 0 0\n*\n3\n");
    auto* e = Named<ellipse>("s");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->a, 2.0f);
    EXPECT_EQ(e->b, 1.0f);
    auto* c = Named<circle>("c");
    ASSERT_NE(c, nullptr);
    // A circle is kept as an ellipse with both half axes equal to the one radius in the record.
    EXPECT_EQ(c->a, 3.0f);
    EXPECT_EQ(c->b, 3.0f);
}

// Two straight segments: x = t on [0, 1], then x = 1 + 2 (t - 1) on [1, 2]; the break points
// spread over two lines.
TEST_F(readTest, ParametricSplineRecordTakesBreaksCoefficientsAndDomain) {
    Read(Record("PMSPLINE",
                "3 0 0 2\n0\n1 2\n"
                "0 0 0\n1 0 0\n0 0 0\n0 0 0\n"
                "1 0 0\n2 1 0\n0 0 0\n0 0 0\n"
                "*\n"));
    auto* s = Named<pmspline>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ctyp, 3);
    EXPECT_EQ(s->ndim, 0) << "the planar field as read";
    EXPECT_EQ(s->nseg, 2);
    EXPECT_THAT(s->T, ElementsAre(0, 1, 2));
    EXPECT_THAT(s->X, ElementsAre(0, 1, 0, 0, 1, 2, 0, 0));
    EXPECT_THAT(s->Y, ElementsAre(0, 0, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(s->auxP, nullptr);
    EXPECT_EQ(s->lb, 0.0f);
    EXPECT_EQ(s->ub, 2.0f);
    point3 end;
    s->Eval(2, end);
    EXPECT_NEAR(end.x, 3.0f, 1e-5);
    EXPECT_NEAR(end.y, 1.0f, 1e-5);
}

TEST_F(readTest, ParametricSplineAuxiliaryPointsOnlyForTypeFour) {
    // The plus sign at the end announces that auxiliary points follow.
    const std::string segment = "1\n0 1\n0 0 0\n1 0 0\n0 0 0\n0 0 0\n+\n";
    const std::string aux = "0 0 0\n1 0 0\n2 0 0\n3 0 0\n";
    Read(Record("PMSPLINE", "4 0 2 " + segment + aux) + "PMSPLINE\nt\n0 0 0\n*\n3 0 0 " + segment +
         aux);
    auto* four = Named<pmspline>("s");
    ASSERT_NE(four, nullptr);
    ASSERT_NE(four->auxP, nullptr);
    EXPECT_EQ(four->ndim, 2);
    EXPECT_THAT(*four->auxP, ElementsAre(IsPoint(0, 0, 0), IsPoint(1, 0, 0), IsPoint(2, 0, 0),
                                         IsPoint(3, 0, 0)));
    auto* three = Named<pmspline>("t");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->auxP, nullptr);
    // Auxiliary points on a curve of type 3 bring a warning only: the shape is added without them,
    // and the file still counts as read.
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Shape named s added to world!",
                                                 "Wrong ctyp in parametric spline case!",
                                                 "Shape named t added to world!", kAllRead));
}

// A quadratic Bezier arc as a rational B-spline: knots 0 0 0 1 1 1, weights over two lines.
TEST_F(readTest, RationalBsplineRecordTakesItsArrays) {
    // K = 2 and M = 2 in the first line set the lengths of the arrays: K + M + 2 = 6 knots, K + 1
    // = 3 weights and as many points. The normal comes last.
    Read(Record("RBSPLINE", "0 2 2 1 0 0 0\n0 0 0 1 1 1\n1 0.5\n1\n1 0 0\n1 1 0\n0 1 0\n0 0 1\n"));
    auto* s = Named<rbspline>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->K, 2);
    EXPECT_EQ(s->M, 2);
    EXPECT_EQ(s->props.planar, 1);
    EXPECT_EQ(s->props.polynomial, 0);
    EXPECT_THAT(s->kntsP, ElementsAre(0, 0, 0, 1, 1, 1));
    EXPECT_THAT(s->wghtsP, ElementsAre(1, 0.5f, 1));
    EXPECT_THAT(s->cptsP, ElementsAre(IsPoint(1, 0, 0), IsPoint(1, 1, 0), IsPoint(0, 1, 0)));
    EXPECT_THAT(s->nrml, IsPoint(0, 0, 1));
    // The domain is taken from the knots, from knot M, which is 0, to knot K + 1, which is 1.
    EXPECT_EQ(s->lb, 0.0f);
    EXPECT_EQ(s->ub, 1.0f);
    // The middle: (0.25 P0 + 0.5 * 0.5 P1 + 0.25 P2) / (0.25 + 0.5 * 0.5 + 0.25).
    point3 mid;
    s->Eval(0.5f, mid);
    // P0 and P1 have x = 1, and P1 and P2 have y = 1, so both coordinates come to 0.5 / 0.75,
    // about 0.667.
    EXPECT_FLOAT_EQ(mid.x, (0.25f * 1 + 0.25f * 1) / 0.75f);
    EXPECT_FLOAT_EQ(mid.y, (0.25f * 1 + 0.25f * 1) / 0.75f);
}

TEST_F(readTest, BsplineRecordsMakeTheThreeCubicForms) {
    const std::string six = "0 0 0\n1 0 0\n2 1 0\n3 1 0\n4 0 0\n5 0 0\n";
    // After the count of points come two optional numbers. The first selects the form: left out
    // for clamped, 1 for open, 2 for closed. The second is kept as props.planar and is 0 when left
    // out.
    Read(Record("BSPLINE", "6\n" + six) + "BSPLINE\nu\n0 0 0\n*\n6 1\n" + six +
         "BSPLINE\nc\n0 0 0\n*\n6 2 2\n" + six);
    auto* clamped = Named<rbspline>("s");
    ASSERT_NE(clamped, nullptr);
    EXPECT_EQ(clamped->K, 5);
    EXPECT_EQ(clamped->M, 3);
    EXPECT_EQ(clamped->res, 8);
    // Six points of degree 3 need 5 + 3 + 2 = 10 knots. The end knots stand four times, which is
    // what makes the curve reach its end points.
    EXPECT_THAT(clamped->kntsP, ElementsAre(0, 0, 0, 0, 1, 2, 3, 3, 3, 3));
    EXPECT_EQ(clamped->props.planar, 0);
    point3 end;
    clamped->Eval(clamped->ub, end);
    EXPECT_NEAR(end.x, 5.0f, 1e-5);  // a clamped curve ends on its last point
    EXPECT_NEAR(end.y, 0.0f, 1e-5);

    auto* open = Named<rbspline>("u");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->props.formNo, 6);
    // The open form does not reach its end points; its domain covers three spans, from 3 to 6.
    EXPECT_EQ(open->lb, 3.0f);
    EXPECT_EQ(open->ub, 6.0f);

    auto* closed = Named<rbspline>("c");
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(closed->IsClosed());
    ASSERT_EQ(closed->cptsP.size(), 7u);  // six points and the repeat of the first
    EXPECT_THAT(closed->cptsP.back(), IsPoint(0, 0, 0));
    EXPECT_EQ(closed->props.planar, 2);
    // The record has no normal. All six points lie in the plane z = 0, and the normal found is
    // that of this plane.
    EXPECT_THAT(closed->nrml, IsPoint(0, 0, 1));
    point3 a, b;
    closed->Eval(closed->lb, a);
    closed->Eval(closed->ub, b);
    // The curve meets itself: both ends of the domain give the same point.
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
}

TEST_F(readTest, BsplineWithThreePointsGivesTheAlertAndFails) {
    // Kept out of the table below because its text comes as a message, so the failed report is the
    // only status, while the table expects two.
    Read(Record("BSPLINE", "3\n0 0 0\n1 0 0\n2 0 0\n"));
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Cubic B-spline has less than 4 control points!"));
    EXPECT_THAT(dialogue.Statuses(), ElementsAre(kFailed));
    EXPECT_EQ(w.CountShapes(), 0);
}

// Every failure of every record kind: the record's one text, then the failed report.
TEST_F(readTest, EachRecordFailureShowsItsText) {
    const std::string p3 = "0 0 0\n1 0 0\n1 1 0\n";
    const struct {
        const char* keyword;
        std::string data;
        const char* text;
    } cases[] = {
        {"LABELS", "", "Error reading data for dpoints!"},
        {"LABELS", "1 10\n", "Invalid data for dpoints!"},
        {"LABELS", "1 10 -1\n", "Invalid data for dpoints!"},
        {"LABELS", "1 10 2\n0 0 0\na\n", "Error reading points for dpoints!"},
        {"LABELS", "1 10 1\n0 0\n", "Invalid points for dpoints!"},
        {"LABELS", "1 10 1\n0 0 0\n", "Error reading label for dpoints!"},
        {"POLYCURVE", "", "Error reading data for polyCurve!"},
        {"POLYCURVE", "0\n", "Invalid count for points in polyCurve!"},
        {"POLYCURVE", "abc\n", "Invalid count for points in polyCurve!"},
        {"POLYCURVE", "-3\n", "Invalid count for points in polyCurve!"},
        {"POLYCURVE", "4\n" + p3, "Error reading point for polyCurve!"},
        {"POLYCURVE", "1\n1 2\n", "Invalid point for polyCurve!"},
        {"MULTICURVE", "", "Error reading data for multiCurve!"},
        {"MULTICURVE", "0\n", "Invalid count for points in multiCurve!"},
        {"MULTICURVE", "2\n0 0 0 1 1 1\n", "Error reading point for multiCurve!"},
        {"MULTICURVE", "1\n0 0 0 1 1\n", "Invalid segment for multiCurve!"},
        {"DCIRCLE", "", "Error reading radius for discrete circle!"},
        {"DCIRCLE", "1\n", "Error reading resolution for discrete circle!"},
        {"DCIRCLE", "1\n1\n", "Invalid resolution for discrete dcircle!"},
        {"BLOCK", "", "Error reading data for block!"},
        {"BLOCK", "1 2\n", "Invalid parameters for block!"},
        {"FACET", "", "Error reading data for facet!"},
        {"FACET", "0\n", "Invalid count for points in facet!"},
        {"FACET", "4\n" + p3, "Error reading point for facet!"},
        {"FACET", "1\nx\n", "Invalid point for facet!"},
        {"DSPHERE", "", "Error reading radius for discrete sphere!"},
        {"DSPHERE", "1\n", "Error reading resolution for discrete sphere!"},
        {"DSPHERE", "1\n3\n", "Invalid resolution for discrete sphere!"},
        {"DSPHERE", "1\n100000\n", "Invalid resolution for discrete sphere!"},
        {"DCONE", "", "Error reading radius/height for discrete cone!"},
        {"DCONE", "1\n", "Bad radius/height parameters for discrete cone!"},
        {"DCONE", "1 2\n", "Error reading resolution for discrete cone!"},
        {"DCONE", "1 2\n1\n", "Invalid resolution for discrete cone!"},
        {"DCONE", "1 2\n2\n1\n", "Invalid resolution for discrete cone!"},  // a flat cone
        {"DCONE", "1 2\n8\n", "Error reading solid flag for discrete cone!"},
        {"DCYLINDER", "", "Error reading radius/height for discrete cylinder!"},
        {"DCYLINDER", "1\n", "Bad radius/height parameters for discrete cylinder!"},
        {"DCYLINDER", "1 2\n", "Error reading resolution for discrete cylinder!"},
        {"DCYLINDER", "1 2\n-4\n", "Invalid resolution for discrete cylinder!"},
        {"DCYLINDER", "1 2\n2\n0\n", "Invalid resolution for discrete cylinder!"},
        {"DCYLINDER", "1 2\n8\n", "Error reading solid flag for discrete cylinder!"},
        {"ELLIPSE", "", "Error reading data for ellipse!"},
        {"ELLIPSE", "1\n", "Invalid parameters for ellipse!"},
        {"CIRCLE", "", "Error reading radius for circle!"},
        {"PMSPLINE", "", "Error reading parametric spline parameters!"},
        {"PMSPLINE", "3 0 0\n", "Invalid parameters for parametric spline!"},
        {"PMSPLINE", "3 0 0 -1\n", "Invalid parameters for parametric spline!"},
        {"PMSPLINE", "3 0 0 2\n0 1\n", "Error reading break points of parametric spline!"},
        {"PMSPLINE", "3 0 0 1\n0 1\n0 0 0\n1 0\n", "Invalid coefficients for parametric spline!"},
        {"PMSPLINE", "3 0 0 1\n0 1\n" + p3, "Invalid coefficients for parametric spline!"},
        {"PMSPLINE", "3 0 0 1\n0 1\n" + p3 + "0 0 0\n", "Invalid auxP for parametric spline!"},
        {"PMSPLINE", "4 0 0 1\n0 1\n" + p3 + "0 0 0\n+\n" + p3,
         "Invalid control points for parametric spline!"},
        {"PMSPLINE", "9 0 0 1\n0 1\n" + p3 + "0 0 0\n*\n",
         "Invalid ctype for this parametric spline!"},
        {"RBSPLINE", "", "Error reading rational B-spline parameters!"},
        {"RBSPLINE", "0 2 2 1 0 0\n", "Invalid parameters for rational B-spline!"},
        {"RBSPLINE", "0 1 2 0 0 1 0\n", "Invalid parameters for rational B-spline!"},
        {"RBSPLINE", "0 2 -1 0 0 1 0\n", "Invalid parameters for rational B-spline!"},
        {"RBSPLINE", "0 60 3 0 0 1 0\n", "Rbspline arrays too small!"},
        {"RBSPLINE", "0 2 2 0 0 1 0\n0 0 0 1 1\n", "Error reading knots of rational B-spline!"},
        {"RBSPLINE", "0 2 2 0 0 1 0\n0 0 0 1 1 1\n1 1\n",
         "Error reading weights of rational B-spline!"},
        {"RBSPLINE", "0 2 2 0 0 1 0\n0 0 0 1 1 1\n1 1 1\n0 0 0\n1 1\n",
         "Invalid control points for rational B-spline!"},
        {"RBSPLINE", "0 2 2 0 0 1 0\n0 0 0 1 1 1\n1 1 1\n" + p3,
         "Error reading normal for rational B-spline!"},
        {"RBSPLINE", "0 2 2 0 0 1 0\n0 0 0 1 1 1\n1 1 1\n" + p3 + "0 0\n",
         "Invalid normal for rational B-spline!"},
        {"BSPLINE", "", "Error reading B-spline parameters!"},
        {"BSPLINE", "   \n", "Invalid parameters for B-spline!"},
        {"BSPLINE", "-4\n", "Invalid parameters for B-spline!"},
        {"BSPLINE", "4 3\n", "Invalid type for B-spline!"},
        {"BSPLINE", "4\n" + p3, "Error reading control points for B-spline!"},
        {"BSPLINE", "4\n0 0\n", "Invalid control points for B-spline!"},
    };
    for (const auto& c : cases) {
        world fresh;
        dialogue.Clear();
        std::istringstream in(Record(c.keyword, c.data));
        ReadShapeStream(in, "t.dat", fresh);
        EXPECT_THAT(dialogue.Statuses(), ElementsAre(c.text, kFailed))
            << c.keyword << " with " << c.data;
        EXPECT_EQ(fresh.CountShapes(), 0) << c.keyword << " with " << c.data;
    }
}

}  // namespace
}  // namespace tarn
