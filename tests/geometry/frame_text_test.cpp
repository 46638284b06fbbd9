#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/frame.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using texts = std::vector<std::string>;

// Prompts are compared as whole strings, so the double space in the first one counts.
const char* const kFirst = "Enter cols of frame.  First column: ";
const char* const kSecond = "Second column of frame: ";
const char* const kThird = "Third column of frame: ";
const char* const kFourth = "Fourth column of frame: ";

// Gives the frame by its columns: x fills elements 0 to 2, y 4 to 6, z 8 to 10 and the origin 12
// to 14. The fourth element of each axis is 0 and that of the origin is 1. The tests below that
// write f[12] are therefore setting the origin's x.
void ExpectAxes(const frame& f, const vector3& x, const vector3& y, const vector3& z,
                const point3& origin) {
    const frame expected{
        {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
    // Normalising divides by a square root, so the elements are compared with a small tolerance
    // instead of exactly.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected[i], f[i], 1e-6f) << "index " << i;
}

// The answers are neither unit length nor orthogonal. 2,0,0 shrinks to the x axis; 1 1 0 loses its
// x part and becomes 0,1,0; 5,5,5 loses its x and y parts and 0,0,5 shrinks to the z axis. The
// origin is taken as typed. Commas and blanks both separate numbers.
TEST(EnterFrameColumnsTest, OffersTheAxesAndNormalisesTheAnswers) {
    scriptedDialogue dialogue;
    dialogue.Answer("2,0,0").Answer("1 1 0").Answer("5,5,5").Answer("1,2,3");
    frame f;
    ASSERT_TRUE(EnterFrameColumns(f));
    ExpectAxes(f, kXAxis, kYAxis, kZAxis, {1, 2, 3});
    EXPECT_EQ((texts{kFirst, kSecond, kThird, kFourth}), dialogue.Questions());
    // The defaults are the columns of a newly made frame, which is the identity, written with
    // three decimals.
    EXPECT_EQ(
        (texts{"1.000,0.000,0.000", "0.000,1.000,0.000", "0.000,0.000,1.000", "0.000,0.000,0.000"}),
        dialogue.Defaults());
    EXPECT_TRUE(dialogue.Messages().empty());
}

// 2,0,0 is parallel to the first column and leaves nothing once that part is removed. 0,0,0 and
// -1,2,0 fail as third columns because neither has a part outside the x-y plane. 0,0,-1 is
// accepted although it makes the frame left-handed, so handedness is not forced.
TEST(EnterFrameColumnsTest, AColumnAlongTheAxesBeforeItIsAskedAgain) {
    scriptedDialogue dialogue;
    dialogue.Answer("1,0,0").Answer("2,0,0").Answer("0,3,0");
    dialogue.Answer("0,0,0").Answer("-1,2,0").Answer("0,0,-1").KeepDefault();
    frame f;
    ASSERT_TRUE(EnterFrameColumns(f));
    ExpectAxes(f, kXAxis, kYAxis, {0, 0, -1}, kOrigin);
    EXPECT_EQ((texts{kFirst, kSecond, kSecond, kThird, kThird, kThird, kFourth}),
              dialogue.Questions());
    EXPECT_EQ("2.000,0.000,0.000", dialogue.Defaults()[2]);  // the rejected answer
    EXPECT_EQ((texts{"Invalid input!", "Invalid input!", "Invalid input!"}), dialogue.Messages());
    // Seven answers for seven questions: a question skipped or asked too often would show here.
    EXPECT_EQ(0u, dialogue.Pending());
}

// The first column has no earlier axis to be compared with, so it fails only by having no length.
// After 0,1,0 and -1,0,0 the default third column 0,0,1 is still independent of both and can be
// kept.
TEST(EnterFrameColumnsTest, AZeroFirstColumnIsRejected) {
    scriptedDialogue dialogue;
    dialogue.Answer("0,0,0").Answer("0,1,0").Answer("-1,0,0").KeepDefault().KeepDefault();
    frame f;
    ASSERT_TRUE(EnterFrameColumns(f));
    ExpectAxes(f, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, kOrigin);
    EXPECT_EQ((texts{"Invalid input!"}), dialogue.Messages());
    // The second asking offers the rejected zeros, not the x axis the frame started with.
    EXPECT_EQ("0.000,0.000,0.000", dialogue.Defaults()[1]);
}

// Each round keeps the defaults of the columns before the cancelled one. With cancelled = 2, two
// columns are kept, the third question is cancelled and three questions have been asked.
TEST(EnterFrameColumnsTest, CancellingAnyColumnLeavesTheFrame) {
    for (int cancelled = 0; cancelled < 4; ++cancelled) {
        // A new dialogue each round, so the count of questions starts from zero.
        scriptedDialogue dialogue;
        for (int i = 0; i < cancelled; ++i) dialogue.KeepDefault();
        dialogue.Cancel();
        frame f;
        // A mark that a newly made frame would not hold, to show that the caller's frame is left
        // as it was.
        f[12] = 9;
        EXPECT_FALSE(EnterFrameColumns(f)) << cancelled;
        EXPECT_EQ(9, f[12]);
        EXPECT_EQ(size_t(cancelled + 1), dialogue.Questions().size());
    }
}

TEST(EnterRpyFrameTest, ReadsDegreesAndAPosition) {
    scriptedDialogue dialogue;
    dialogue.Answer("0 90 0 1 2 3");
    frame f;
    ASSERT_TRUE(EnterRpyFrame("New r-p-y frame (angles in degrees): ", f));
    // Pitch alone is the turn about y by p = 90 x 0.017453, just short of a right angle: the x
    // axis goes to (cos p, 0, -sin p) and the z axis to (sin p, 0, cos p); the origin moves to
    // (1, 2, 3).
    const double p = 90 * double(0.017453f);
    const float expected[16] = {float(std::cos(p)), 0, float(-std::sin(p)), 0, 0, 1, 0, 0,
                                float(std::sin(p)), 0, float(std::cos(p)),  0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected[i], f[i], 1e-6) << "index " << i;
    EXPECT_GT(f[0], 1e-5f);  // not quite a right angle
    EXPECT_EQ((texts{"New r-p-y frame (angles in degrees): "}), dialogue.Questions());
    EXPECT_EQ((texts{"0 0 0 0 0 0"}), dialogue.Defaults());
}

// Five numbers are too few, and a sixth word that is not a number does not help. Both times the
// typed text comes back unchanged as the next default, so that the user can correct it instead of
// typing it again.
TEST(EnterRpyFrameTest, FewerThanSixNumbersAreAskedAgain) {
    scriptedDialogue dialogue;
    dialogue.Answer("10 20 30 1 2").Answer("10 20 30 1 2 x").Answer("10 20 30 1 2 3");
    frame f;
    ASSERT_TRUE(EnterRpyFrame("Frame: ", f));
    EXPECT_EQ((texts{"Invalid input!", "Invalid input!"}), dialogue.Messages());
    EXPECT_EQ((texts{"0 0 0 0 0 0", "10 20 30 1 2", "10 20 30 1 2 x"}), dialogue.Defaults());
    // Reads the angles back out of the frame to show which number went where: 30 is the yaw, about
    // 0.5236 radians. The angle has passed through sines and cosines and needs a tolerance, while
    // the position is stored as typed.
    const rpy r = RpyFromFrame(f);
    EXPECT_NEAR(30 * 0.017453f, r.yaw, 1e-5f);
    EXPECT_EQ(3, r.z);
}

// An empty answer counts as giving up, like a cancel: it brings no message and no second question,
// unlike an answer with too few numbers.
TEST(EnterRpyFrameTest, CancelledOrEmptyAnswersGiveFalse) {
    for (bool cancel : {true, false}) {
        scriptedDialogue dialogue;
        if (cancel) {
            dialogue.Cancel();
        } else {
            dialogue.Answer("");
        }
        frame f;
        f[12] = 9;
        EXPECT_FALSE(EnterRpyFrame("Frame: ", f));
        EXPECT_EQ(9, f[12]);
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

TEST(AskVector3Test, ForwardsTheComponents) {
    scriptedDialogue dialogue;
    dialogue.Answer("4 5,6");
    // The components differ from each other, so a swapped pair would show in the default as well
    // as in the result.
    vector3 v{1, 0.5f, -2};
    ASSERT_TRUE(AskVector3("Vector: ", v));
    EXPECT_EQ((texts{"1.000,0.500,-2.000"}), dialogue.Defaults());
    EXPECT_EQ(4, v.x);
    EXPECT_EQ(5, v.y);
    EXPECT_EQ(6, v.z);
}

TEST(FormatTest, VectorsAndRollPitchYaw) {
    EXPECT_EQ("1.000,0.000,0.000", FormatVector(kXAxis));
    EXPECT_EQ("-1.500,2.250,1000.000", FormatVector({-1.5f, 2.25f, 1000}));
    EXPECT_EQ("90 0 -45 1.0 -2.3 1000.0",
              FormatRpy(90 * kDegToRad, 0, -0.7853982f, 1, -2.34f, 1000));
    EXPECT_EQ("0 0 0 0.0 0.0 0.0", FormatRpy(0, 0, 0, 0, 0, 0));

    char text[kRpyTextSize];
    FormatRpy(0.5f, 1, 0, 1, 2, 3, text);
    // 0.5 radians is 28.65 degrees and 1 radian is 57.3, so the angles are rounded, not cut off.
    EXPECT_STREQ("29 57 0 1.0 2.0 3.0", text);
    FormatVector({0.25f, 0, 1}, text);
    EXPECT_STREQ("0.250,0.000,1.000", text);
}

// 3e38 has 39 digits before the point, so with three decimals each component takes 43 characters
// and the vector 131 with its commas. The string form grows to hold them; the buffer form cuts the
// text and keeps the last place for the terminating zero, which is why strlen gives the size less
// one.
TEST(FormatTest, HugeValuesAreCutToTheCallersBuffer) {
    const float huge = 3e38f;
    EXPECT_GT(FormatVector({huge, huge, huge}).size(), size_t(kVectorTextSize));
    char vectorText[kVectorTextSize];
    FormatVector({huge, huge, huge}, vectorText);
    EXPECT_EQ(size_t(kVectorTextSize - 1), std::strlen(vectorText));

    char rpyText[kRpyTextSize];
    FormatRpy(1e30f, 1e30f, 1e30f, huge, huge, huge, rpyText);
    EXPECT_EQ(size_t(kRpyTextSize - 1), std::strlen(rpyText));
}

TEST(PrintTest, FramesAndMatricesRowByRow) {
    // Three rows of four, the last number of each row being a coordinate of the origin. The frame
    // itself is stored by columns, so printing has to turn it back into rows, and it adds the
    // fourth row 0,0,0,1.
    const float rows[12] = {1, 0.5f, 0, 10, -0.25f, 1, 0, 1e+06f, 0, 0, 1, 1.5e-07f};
    frame f;
    FrameFromRows(rows, f);
    std::ostringstream out;
    // The 6 is the number of blanks before each row. Numbers use the stream's default six
    // significant digits, which is why a million appears as 1e+06.
    PrintFrame(f, 6, out);
    EXPECT_EQ(
        "      1,0.5,0,10\n"
        "      -0.25,1,0,1e+06\n"
        "      0,0,1,1.5e-07\n"
        "      0,0,0,1\n",
        out.str());

    std::ostringstream matrix;
    PrintMatrix3(matrix3{{1, 2, 3, 4, 5, 6, 7, 8, 9.5f}}, 2, matrix);
    EXPECT_EQ("  1,2,3\n  4,5,6\n  7,8,9.5\n", matrix.str());

    std::ostringstream unindented;
    PrintMatrix3(matrix3{}, 0, unindented);
    EXPECT_EQ("1,0,0\n0,1,0\n0,0,1\n", unindented.str());
}

TEST(ArcSegmentsTest, SegmentsOfArcs) {
    struct arcCase {
        const char* name;
        float a, b;
        int n, segments;
    };
    const arcCase kCases[] = {
        {"full turn of 4", 0, kTwoPi, 4, 4},
        {"full turn of 16", 0, kTwoPi, 16, 16},
        {"full turn of 24", 0, kTwoPi, 24, 24},
        {"full turn of 36", 0, kTwoPi, 36, 36},
        {"full turn of 100", -3.1415925f, 3.1415925f, 100, 100},
        {"full turn backwards", kTwoPi, 0, 32, 32},
        {"half turn", 0, 3.1415925f, 24, 12},
        {"quarter turn", 1, 1 + 1.5707963f, 64, 16},
        {"part of a segment is floored", 0, 1.5f, 10, 2},
        {"part of a segment backwards is floored too", 0, -1.5f, 10, 2},
        {"half turn backwards", 0, -3.1416f, 12, 6},
        {"half turn forwards", 0, 3.1416f, 12, 6},
        {"quarter turn backwards", 1 + 1.5707963f, 1, 64, 16},
        {"just under a segment backwards", 0, -0.5f, 12, 1},
        {"tiny arc", 0, 1e-3f, 24, 1},
        {"no arc", 2, 2, 24, 1},
    };
    for (const arcCase& c : kCases) EXPECT_EQ(c.segments, ArcSegments(c.a, c.b, c.n)) << c.name;
}

}  // namespace
}  // namespace tarn
