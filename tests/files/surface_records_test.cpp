// The records of spline surfaces read into the surfaces they describe, field by field, and
// their failure texts.
#include <gmock/gmock.h>

#include <cmath>

#include "shapes/discrete/block.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shapes/surfaces/rvsurf.h"
#include "tests/files/read_fixture.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shape is named "s", which is what the tests look up, and it stands at 0 0 0. The data
// follows unchanged and must bring its own line ends: "sphere" with "2.5\n" gives a record of five
// lines.
std::string Record(const std::string& keyword, const std::string& data) {
    return keyword + "\ns\n0 0 0\n*\n" + data;
}

// n lines "x y z" from a function of the line number.
template <typename F>
std::string Lines(int n, F point) {
    // Line numbers start at 0 and the last line ends in a newline too, so further record text can
    // be appended directly.
    std::string text;
    for (int k = 0; k < n; ++k) text += point(k) + "\n";
    return text;
}

// One bilinear patch x = s, y = t, z = s t over [0, 2] x [0, 1]: the coefficient of s^k t^l
// at entry 4 l + k, so entries 1, 4 and 5; the v break points on two lines.
const std::string kBilinearPatch =
    "1 1 1 1\n0 2\n0\n1\n" + Lines(16, [](int k) {
        return std::string(k == 1 ? "1 " : "0 ") + (k == 4 ? "1 " : "0 ") + (k == 5 ? "1" : "0");
    });

TEST_F(readTest, SplineSurfaceRecordTakesBreaksAndCoefficients) {
    // The "*" after the coefficients is the marker for a record without auxiliary points, which is
    // why auxP is expected to be null below.
    Read(Record("PMSURF", kBilinearPatch + "*\n"));
    auto* s = Named<pmsurf>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ctyp, 1);
    EXPECT_EQ(s->ptype, 1);
    EXPECT_EQ(s->M, 1);
    EXPECT_EQ(s->N, 1);
    EXPECT_THAT(s->TU, ElementsAre(0, 2));
    EXPECT_THAT(s->TV, ElementsAre(0, 1));
    EXPECT_EQ(s->X[1], 1.0f);
    EXPECT_EQ(s->Y[4], 1.0f);
    EXPECT_EQ(s->Z[5], 1.0f);
    // The parameter range runs from the first to the last break point in each direction, here u
    // from 0 to 2 and v from 0 to 1.
    EXPECT_EQ(std::vector<float>({s->u0, s->u1, s->v0, s->v1}), std::vector<float>({0, 2, 0, 1}));
    EXPECT_EQ(s->auxP, nullptr);
    point3 p;
    // The point lies on the upper u bound, which still belongs to the patch: x = 2, y = 0.5 and z
    // = 2 * 0.5 = 1.
    s->Eval(2, 0.5f, p);
    EXPECT_NEAR(p.x, 2.0f, 1e-6);
    EXPECT_NEAR(p.y, 0.5f, 1e-6);
    EXPECT_NEAR(p.z, 1.0f, 1e-6);
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

// Without type 4 a marker that is not "*" brings no points: the next line is a keyword.
TEST_F(readTest, SplineSurfaceMarkerOfAnotherTypeReadsNoPoints) {
    // The block record stands right where points would follow. Had the reader taken its lines as
    // points, "b" would be missing from the world.
    Read(Record("PMSURF", kBilinearPatch + "+\n") + "BLOCK\nb\n0 0 0\n*\n1 1 1\n");
    EXPECT_NE(Named<pmsurf>("s"), nullptr);
    EXPECT_NE(Named<block>("b"), nullptr);
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

// Two patches side by side along u, 16 points each, point k of patch p at (p, k, 0): the net
// of 4 rows of 7 points shares column 3, where the second patch's points stand.
TEST_F(readTest, SplineSurfaceAuxiliaryPointsOfSeveralPatchesMakeOneNet) {
    // Each of the two patches has 16 coefficient lines, so 32 must come before the marker. They
    // are zero because this test looks at the auxiliary points alone.
    const std::string zeros = Lines(32, [](int) { return std::string("0 0 0"); });
    const std::string aux = Lines(
        32, [](int k) { return std::to_string(k / 16) + " " + std::to_string(k % 16) + " 0"; });
    // The header 4 1 2 1 sets type 4 with two patches along u and one along v, hence three u break
    // points and two v break points.
    Read(Record("PMSURF", "4 1 2 1\n0 1 2\n0 1\n" + zeros + "+\n" + aux));
    auto* s = Named<pmsurf>("s");
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->auxP, nullptr);
    // The net has 3 * 2 + 1 = 7 columns and 3 * 1 + 1 = 4 rows.
    ASSERT_EQ(s->auxP->size(), 28u);
    const std::vector<point3>& net = *s->auxP;
    const auto at = [&net](int row, int col) {
        // The net is stored row by row, so row 2, column 1 is entry 15.
        return net[static_cast<std::size_t>(row * 7 + col)];
    };
    // Within a patch, point k goes to row k / 4 and column k % 4, so row 0, column 2 holds point 2
    // of the first patch.
    EXPECT_EQ(at(0, 2).x, 0.0f);
    EXPECT_EQ(at(0, 2).y, 2.0f);
    EXPECT_EQ(at(0, 3).x, 1.0f);  // the shared column from the second patch, its point 0
    EXPECT_EQ(at(0, 3).y, 0.0f);
    // The last entry is row 3, column 3 of the second patch, its point 3 * 4 + 3 = 15.
    EXPECT_EQ(at(3, 6).x, 1.0f);
    EXPECT_EQ(at(3, 6).y, 15.0f);
    EXPECT_EQ(at(2, 1).y, 9.0f);  // first patch, row 2, column 1
}

// The bilinear B-spline patch on (0,0,0), (1,0,0), (0,1,0), (1,1,1): S(u, v) = (u, v, u v).
TEST_F(readTest, BsplineSurfaceRecordTakesKnotsWeightsAndNet) {
    // The v-knots are split over two lines and still read as 0 0 1 1, so numbers are counted and
    // not lines. With highest index 1 and degree 1 each way there are 1 + 1 + 2 = 4 knots per
    // direction and 2 * 2 = 4 weights and points.
    Read(Record("RBSURF",
                "0 1 1 1 1 0 0 1 0 0\n0 0 1 1\n0 0\n1 1\n1 1 1 1\n"
                "0 0 0\n1 0 0\n0 1 0\n1 1 1\n"));
    auto* s = Named<rbsurf>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::vector<int>({s->K1, s->K2, s->M1, s->M2}), std::vector<int>({1, 1, 1, 1}));
    EXPECT_EQ(s->props.polynomial, 1);
    EXPECT_THAT(s->U, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(s->V, ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(s->W, ElementsAre(1, 1, 1, 1));
    ASSERT_EQ(s->P.size(), 4u);
    EXPECT_EQ(s->P[3].z, 1.0f);
    point3 p;
    // Unequal parameters tell u from v: swapping them would give (0.25, 0.5) in x and y, while z =
    // 0.5 * 0.25 would stay the same.
    s->Eval(0.5f, 0.25f, p);
    EXPECT_NEAR(p.x, 0.5f, 1e-6);
    EXPECT_NEAR(p.y, 0.25f, 1e-6);
    EXPECT_NEAR(p.z, 0.125f, 1e-6);
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

// A flat net of points (c, r, 0): the patch reproduces the plane, S(u, v) = (3 u, 3 v, 0).
TEST_F(readTest, BezierRecordMakesAOnePatchSurfaceAtResolutionEight) {
    // This record has no header, break points or marker: sixteen points are the whole data, and
    // the type, patch counts and resolution checked below come from the reader.
    Read(Record("BZSURF", Lines(16, [](int k) {
                    return std::to_string(k % 4) + " " + std::to_string(k / 4) + " 0";
                })));
    auto* s = Named<pmsurf>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ctyp, 4);
    EXPECT_EQ(s->M, 1);
    EXPECT_EQ(s->N, 1);
    EXPECT_EQ(s->ures, 8);
    EXPECT_EQ(s->vres, 8);
    ASSERT_NE(s->auxP, nullptr);
    ASSERT_EQ(s->auxP->size(), 16u);
    // Entry 6 is row 6 / 4 = 1 and column 6 % 4 = 2, so it holds the point (2, 1, 0).
    EXPECT_EQ((*s->auxP)[6].x, 2.0f);
    EXPECT_EQ((*s->auxP)[6].y, 1.0f);
    point3 p;
    s->Eval(0.5f, 0.25f, p);
    EXPECT_NEAR(p.x, 1.5f, 1e-5);
    EXPECT_NEAR(p.y, 0.75f, 1e-5);
    EXPECT_NEAR(p.z, 0.0f, 1e-6);
}

TEST_F(readTest, SphereRecordTakesItsRadius) {
    // The two keywords differ in letter case, and both must be recognised. The second record also
    // shows that reading goes on after the radius line.
    Read(Record("sphere", "2.5\n") + "SPHEre\nt\n0 0 0\n*\n1\n");
    auto* s = Named<sphere>("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->r, 2.5f);
    point3 top;
    // The lower corner of the parameter range serves as a sample; its distance from the centre
    // must be the radius, whichever point of the sphere it is.
    s->Eval(s->u0, s->v0, top);
    EXPECT_NEAR(std::sqrt(top.x * top.x + top.y * top.y + top.z * top.z), 2.5f, 1e-5);
    EXPECT_NE(Named<sphere>("t"), nullptr);
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

TEST_F(readTest, EachSurfaceRecordFailureShowsItsText) {
    const std::string zeros16 = Lines(16, [](int) { return std::string("0 0 0"); });
    // Each data text stops at, or goes wrong in, the part its message names, with valid parts
    // before it. For control points a missing line gives "Error reading" and a line with too few
    // numbers "Invalid", whereas spline coefficients answer "Invalid" to both. Break points and
    // knots in falling order are told only once the record is complete, so those cases carry their
    // full data.
    const struct {
        const char* keyword;
        std::string data;
        const char* text;
    } cases[] = {
        {"SPHERE", "", "Error reading radius for sphere!"},
        {"PMSURF", "", "Error reading parametric spline surface params!"},
        {"PMSURF", "3 1 1\n", "Invalid parameters for parametric spline surface!"},
        {"PMSURF", "3 1 0 1\n", "Invalid parameters for parametric spline surface!"},
        {"PMSURF", "3 1 4096 4096\n", "Invalid parameters for parametric spline surface!"},
        {"PMSURF", "9 1 1 1\n", "Bad ctyp in pmsurf!"},
        {"PMSURF", "3 1 1 1\n0\n", "Error reading u-break pts in parametric spline surface!"},
        {"PMSURF", "3 1 1 1\n0 1\n0\n", "Error reading v-break pts in parametric spline surface!"},
        {"PMSURF", "3 1 1 1\n0 1\n0 1\n0 0 0\n",
         "Invalid coefficients for parametric spline surface!"},
        {"PMSURF", "3 1 1 1\n0 1\n0 1\n0 0\n",
         "Invalid coefficients for parametric spline surface!"},
        {"PMSURF", "3 1 1 1\n0 1\n0 1\n" + zeros16, "Invalid auxP for parametric spline surface!"},
        {"PMSURF", "4 1 1 1\n0 1\n0 1\n" + zeros16 + "+\n0 0 0\n",
         "Error reading bptsP for parametric spline surface!"},
        {"PMSURF", "4 1 1 1\n0 1\n0 1\n" + zeros16 + "+\n0 0\n",
         "Invalid bptsP for parametric spline surface!"},
        {"PMSURF", "3 1 1 1\n1 0\n0 1\n" + zeros16 + "*\n",
         "Invalid break points in parametric spline surface!"},
        {"RBSURF", "", "Error reading rational B-spline surface params!"},
        {"RBSURF", "0 1 1 1 1 0 0 1 0\n", "Invalid parameters for rational B-spline surface!"},
        {"RBSURF", "0 1 1 2 1 0 0 1 0 0\n", "Invalid parameters for rational B-spline surface!"},
        {"RBSURF", "0 1 -1 1 -1 0 0 1 0 0\n", "Invalid parameters for rational B-spline surface!"},
        {"RBSURF", "0 50 1 1 1 0 0 1 0 0\n", "Rbsurf arrays too small!"},
        {"RBSURF", "0 5 5 4 1 0 0 1 0 0\n", "Cannot handle rbsurf degrees higher than 3!"},
        {"RBSURF", "0 1 1 1 1 0 0 1 0 0\n0 0 1\n",
         "Error reading u-knots of rational B-spline surface!"},
        {"RBSURF", "0 1 1 1 1 0 0 1 0 0\n0 0 1 1\n0 0 1\n",
         "Error reading v-knots of rational B-spline surface!"},
        {"RBSURF", "0 1 1 1 1 0 0 1 0 0\n0 0 1 1\n0 0 1 1\n1 1 1\n",
         "Error reading weights of rational B-spline surface!"},
        {"RBSURF", "0 1 1 1 1 0 0 1 0 0\n0 0 1 1\n0 0 1 1\n1 1 1 1\n0 0 0\n",
         "Error reading ctrl pts in rational B-spline surface!"},
        {"RBSURF", "0 1 1 1 1 0 0 1 0 0\n0 0 1 1\n0 0 1 1\n1 1 1 1\n0 0\n",
         "Invalid ctrl points in rational B-spline surface!"},
        {"RBSURF",
         "0 1 1 1 1 0 0 1 0 0\n1 1 0 0\n0 0 1 1\n1 1 1 1\n" +
             Lines(4, [](int) { return std::string("0 0 0"); }),
         "Invalid knots in rational B-spline surface!"},
        {"BZSURF", "0 0 0\n", "Error reading control points for Bezier surface!"},
        {"BZSURF", "0 0 0\n0 0\n", "Invalid control points for Bezier surface!"},
    };
    for (const auto& c : cases) {
        // A new world for each case makes the final count of shapes speak for that record alone.
        world fresh;
        // The dialogue belongs to the fixture and would otherwise still hold the status lines of
        // the case before.
        dialogue.Clear();
        std::istringstream in(Record(c.keyword, c.data));
        ReadShapeStream(in, "t.dat", fresh);
        // Exactly two status lines are allowed, in this order: the specific text, then the general
        // failure. An extra line or the reverse order fails the case.
        EXPECT_THAT(dialogue.Statuses(), ElementsAre(c.text, kFailed))
            << c.keyword << " with " << c.data;
        EXPECT_THAT(dialogue.Messages(), IsEmpty()) << c.keyword << " with " << c.data;
        // A refused record must not leave a partly read shape behind in the world.
        EXPECT_EQ(fresh.CountShapes(), 0) << c.keyword << " with " << c.data;
    }
}

}  // namespace
}  // namespace tarn
