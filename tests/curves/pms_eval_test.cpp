/*
 * Checks loading, walking and single-point evaluation of parametric splines on one two-segment
 * fixture. LoadPms validates or converts the type code, PmsPts fills an array along a parameter
 * range, and the NextEvalPms and NextPmsDeriv family evaluate at one parameter. The jump between
 * the segments shows which one was used, and a scriptedDialogue created before the calls records
 * what they report.
 */
#include "shapes/curves/pms_eval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using texts = std::vector<std::string>;

// Two cubic segments on T = (0, 1, 2) with a jump at the break point, so the segment used is
// visible: x = s on segment 0, x = 10 + s^3 on segment 1; y = 2s, 3s; z = 5 and 7 (planar).
struct twoSegments {
    float T[3] = {0, 1, 2};
    // Each segment takes four coefficients, constant term first, in the local parameter s = t -
    // T[i]. At t = 1.5, segment 1 gives 10 + 0.5^3 = 10.125.
    float X[8] = {0, 1, 0, 0, 10, 0, 0, 1};
    float Y[8] = {0, 2, 0, 0, 0, 3, 0, 0};
    float Z[8] = {5, 1, 1, 1, 7, 1, 1, 1};
    // The data refers to this object's arrays, so the fixture must outlive it.
    pmsData Data(int ctyp = 3, int ndim = 2) const { return {ctyp, ndim, 2, T, X, Y, Z, false}; }
};

TEST(LoadPms, InvalidTypesAreRefusedWithTheMessage) {
    const twoSegments s;
    for (int ctyp : {0, 7, -1}) {
        scriptedDialogue dialogue;
        pmsData loaded;
        EXPECT_FALSE(LoadPms(s.Data(ctyp), loaded));
        EXPECT_EQ(dialogue.Messages(), texts{"Invalid ctype for this parametric spline!"});
        EXPECT_FALSE(PmsCtypValid(ctyp));
    }
}

TEST(LoadPms, TypesFourToSixLoadAsCubicWithTheMessage) {
    const twoSegments s;
    for (int ctyp : {4, 5, 6}) {
        scriptedDialogue dialogue;
        pmsData loaded;
        ASSERT_TRUE(LoadPms(s.Data(ctyp), loaded));
        EXPECT_EQ(loaded.ctyp, 3);
        EXPECT_EQ(dialogue.Messages(),
                  texts{"Non-implemented ctype for parametric spline set to 3!"});
    }
}

TEST(PmsPts, InvalidTypeIsNeverEvaluated) {
    scriptedDialogue dialogue;
    const twoSegments s;
    // 9 is a marker: x on this curve stays within 0..1 or 10..11, so an unchanged 9 shows that
    // nothing was written before the refusal.
    std::vector<point3> pts(3, point3{9, 9, 9});
    EXPECT_FALSE(PmsPts(s.Data(7), 0, 2, 2, OwnPoints(pts.data())));
    EXPECT_EQ(dialogue.Messages(), texts{"Invalid ctype for this parametric spline!"});
    for (const point3& p : pts) EXPECT_EQ(p.x, 9);
}

TEST(PmsPts, TypeFourDrawsWithoutMessages) {
    scriptedDialogue dialogue;
    const twoSegments s;
    std::vector<point3> pts(5);
    // Unlike LoadPms, the walk treats type 4 as cubic without a message: t = 2 is s = 1 on segment
    // 1, so x = 10 + 1.
    EXPECT_TRUE(PmsPts(s.Data(4), 0, 2, 4, OwnPoints(pts.data())));
    EXPECT_TRUE(dialogue.Log().empty());
    EXPECT_FLOAT_EQ(pts[4].x, 11);
}

// A single point at a break point uses the segment starting there; the walk reaches it in the
// segment that ends there.
TEST(PmsEval, BreakPointSegmentRules) {
    scriptedDialogue dialogue;
    const twoSegments s;
    point3 p;
    NextEvalPms(s.Data(), 1, p);
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.z, 7);
    std::vector<point3> pts(3);
    ASSERT_TRUE(PmsPts(s.Data(), 0, 2, 2, OwnPoints(pts.data())));
    // The same t = 1 that gave x = 10 above is here s = 1 on segment 0: x = 1, y = 2, z = 5.
    EXPECT_FLOAT_EQ(pts[1].x, 1);
    EXPECT_FLOAT_EQ(pts[1].y, 2);
    EXPECT_FLOAT_EQ(pts[1].z, 5);
    EXPECT_FLOAT_EQ(pts[2].x, 11);  // exactly at b
    EXPECT_TRUE(dialogue.Log().empty());
}

TEST(PmsEval, OutOfRangeParameters) {
    scriptedDialogue dialogue;
    const twoSegments s;
    point3 atEnd, beyond, before;
    NextEvalPms(s.Data(), 2, atEnd);
    EXPECT_TRUE(dialogue.Log().empty());
    EXPECT_NEAR(atEnd.x, 11, 1e-5);
    NextEvalPms(s.Data(), 2.5f, beyond);
    // Exact equality: a parameter past the end must be evaluated at the very value used for the
    // end itself.
    EXPECT_EQ(beyond.x, atEnd.x);
    NextEvalPms(s.Data(), -1, before);
    EXPECT_EQ(before.x, 0);
    EXPECT_EQ(dialogue.Statuses(), (texts{"t was to right of interval in NextEvalPms!",
                                          "t was to left of interval in NextEvalPms!"}));
    vector3 v;
    NextPmsDeriv(s.Data(), 3, v);
    // The derivative reports a right overshoot in the message box, while the point evaluation
    // above used the status line.
    EXPECT_EQ(dialogue.Messages(), texts{"t was to right of interval in NextPmsDeriv!"});
}

// x = 10 + s^3 on segment 1: at t = 1.5 (s = 0.5) the derivatives are 0.75, 3, 6.
TEST(PmsEval, DerivativesPlanarAndReversed) {
    const twoSegments s;
    pmsData d = s.Data(3, 2);
    vector3 derivs[4];
    NextPmsDerivs(d, 1.5f, 3, derivs);
    EXPECT_FLOAT_EQ(derivs[0].x, 10.125f);
    EXPECT_FLOAT_EQ(derivs[1].x, 0.75f);
    EXPECT_FLOAT_EQ(derivs[2].x, 3);
    EXPECT_FLOAT_EQ(derivs[3].x, 6);
    EXPECT_FLOAT_EQ(derivs[1].y, 3);
    EXPECT_EQ(derivs[0].z, 7);  // planar: the segment's constant
    EXPECT_EQ(derivs[1].z, 0);
    // Reversing keeps the parameter but flips the direction of travel. Each differentiation brings
    // a factor -1, so orders 1 and 3 change sign and order 2 does not.
    d.reversed = true;
    vector3 t1, t2, t3;
    NextPmsDeriv(d, 1.5f, t1);
    NextPmsSecondDeriv(d, 1.5f, t2);
    NextPmsThirdDeriv(d, 1.5f, t3);
    EXPECT_FLOAT_EQ(t1.x, -0.75f);
    EXPECT_FLOAT_EQ(t2.x, 3);
    EXPECT_FLOAT_EQ(t3.x, -6);
}

TEST(PmsEval, LinearTypeHasNoSecondDerivative) {
    const twoSegments s;
    vector3 derivs[3];
    // Type 1 must ignore the two higher coefficients. Read as a cubic, z would have the second
    // derivative 2 + 6 * 0.5 = 5 here instead of 0.
    NextPmsDerivs(s.Data(1, 3), 0.5f, 2, derivs);
    EXPECT_FLOAT_EQ(derivs[0].x, 0.5f);
    EXPECT_FLOAT_EQ(derivs[1].x, 1);
    EXPECT_EQ(derivs[2].x, 0);
    EXPECT_EQ(derivs[2].z, 0);
}

TEST(PmsPts, BackwardWalkFillsFromTheLastSlot) {
    const twoSegments s;
    std::vector<point3> pts(5);
    // The points still run from a to b: slot 0 holds t = 2, slot 1 holds t = 1.5 and slot 4 holds
    // t = 0.
    ASSERT_TRUE(PmsPts(s.Data(), 2, 0, 4, OwnPoints(pts.data())));
    EXPECT_FLOAT_EQ(pts[0].x, 11);
    EXPECT_FLOAT_EQ(pts[1].x, 10.125f);
    EXPECT_FLOAT_EQ(pts[4].x, 0);
}

}  // namespace
}  // namespace tarn
