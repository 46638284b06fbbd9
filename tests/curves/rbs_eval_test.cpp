/*
 * Checks the B-spline builders, then point evaluation, then derivatives. Build pairs the fields a
 * builder derives from the point count with the control points, and Data() presents them to
 * EvalRbs and RbsDerivs. Results are compared with closed forms, with difference quotients, or
 * between the fast and the general path. Refusals and replaced parameters are read from a
 * scriptedDialogue, which must be created before the call that reports.
 */
#include "shapes/curves/rbs_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shapes/curves/rbs_builders.h"
#include "shapes/curves/rbspline.h"
#include "tests/curves/rbs_fixtures.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using texts = std::vector<std::string>;

// The fewest points a cubic accepts, which leaves a single span: 0..1 when clamped, 3..4 when
// uniform.
const std::vector<point3> kFour = {{0, 0, 1}, {1, 2, 3}, {3, 1, 5}, {4, 4, 7}};

// tol is an absolute bound on each coordinate, not on the distance.
void ExpectNear(const vector3& a, const vector3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// --- builders ---
TEST(BsplineBuilders, KnotsFormsAndDomains) {
    struct row {
        builder kind;
        std::vector<float> knots;
        int formNo, closed, periodic;
        float lb, ub;
    };
    // Five points give K = 4 and K + M + 2 = 9 knots. The uniform domain runs from knot M to knot
    // K + 1, 3 to 5; the closed one has a span for each of its four distinct points, 3 to 7.
    const row rows[] = {
        {builder::clamped, {0, 0, 0, 0, 1, 2, 2, 2, 2}, 0, 0, 0, 0, 2},
        {builder::uniform, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 6, 0, 1, 3, 5},
        {builder::closed, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 6, 1, 1, 3, 7},
    };
    // The builders see only the number of points, so their positions can all be equal here.
    const std::vector<point3> five(5);
    for (const row& r : rows) {
        const builtSpline s = Build(r.kind, five);
        ASSERT_TRUE(s.ok);
        EXPECT_EQ(s.setup.knots, r.knots);
        EXPECT_EQ(s.setup.formNo, r.formNo);
        EXPECT_EQ(s.setup.K, 4);
        EXPECT_EQ(s.setup.M, 3);
        EXPECT_EQ(s.setup.closed, r.closed);
        EXPECT_EQ(s.setup.periodic, r.periodic);
        EXPECT_EQ(s.setup.polynomial, 1);
        EXPECT_EQ(s.setup.weights, std::vector<float>(5, 1.0f));
        EXPECT_EQ(s.setup.lb, r.lb);
        EXPECT_EQ(s.setup.ub, r.ub);
        EXPECT_EQ(s.setup.markClosed, r.kind == builder::closed);
    }
}

TEST(BsplineBuilders, RefuseTooFewOrTooManyPoints) {
    for (builder kind : {builder::clamped, builder::uniform, builder::closed}) {
        for (int n : {0, 3}) {
            scriptedDialogue dialogue;
            EXPECT_FALSE(Build(kind, std::vector<point3>(n)).ok);
            EXPECT_EQ(dialogue.Messages(), texts{"Cubic B-spline has less than 4 control points!"});
        }
        // A new log, so that the messages about too few points do not mix with this one. 37 points
        // mean K = 36, the largest cubic accepted.
        scriptedDialogue dialogue;
        EXPECT_TRUE(Build(kind, std::vector<point3>(37)).ok);
        EXPECT_FALSE(Build(kind, std::vector<point3>(38)).ok);
        EXPECT_EQ(dialogue.Messages(), texts{"Rbspline arrays too small!"});
    }
}

// --- points ---
TEST(EvalRbs, UniformCubicEndsAreTheMatrixAverages) {
    const builtSpline s = Build(builder::uniform, kFour);
    const point3* P = kFour.data();
    point3 start, end;
    ASSERT_TRUE(EvalRbs(s.Data(), 3, start));
    ASSERT_TRUE(EvalRbs(s.Data(), 4, end));
    // At a knot the fourth basis function is zero and the others weigh 1/6, 4/6 and 1/6, so the
    // start has x = (0 + 4 + 3) / 6.
    ExpectNear(start, Scale(1.0f / 6, Add(Add(P[0], Scale(4, P[1])), P[2])));
    ExpectNear(end, Scale(1.0f / 6, Add(Add(P[1], Scale(4, P[2])), P[3])));
}

TEST(EvalRbs, ClampedCubicInterpolatesItsEnds) {
    scriptedDialogue dialogue;
    const builtSpline s = Build(builder::clamped, kFour);
    point3 start, end;
    ASSERT_TRUE(EvalRbs(s.Data(), 0, start));
    ASSERT_TRUE(EvalRbs(s.Data(), 1, end));  // the right end: evaluated at 1 - 1e-6, silently
    ExpectNear(start, kFour[0]);
    // The parameter stops 1e-6 short of the end, where the slope is 3 * (P3 - P2) = (3, 9, 6), so
    // y is already about 9e-6 off. The default tolerance would leave hardly any room for rounding.
    ExpectNear(end, kFour[3], 1e-4f);
    EXPECT_TRUE(dialogue.Log().empty());
}

TEST(EvalRbs, ClosedCubicWrapsAndIgnoresItsLastPoint) {
    std::vector<point3> pts = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    const builtSpline s = Build(builder::closed, pts);
    point3 at3, at7, at5;
    ASSERT_TRUE(EvalRbs(s.Data(), 3, at3));
    ASSERT_TRUE(EvalRbs(s.Data(), 7, at7));
    ExpectNear(at3, at7);
    pts.back() = {50, 50, 50};
    const builtSpline moved = Build(builder::closed, pts);
    // Span 5 needs control points 2, 3, 4 and 5. The last two wrap to 0 and 1, so the moved point
    // in slot 4 must not be read.
    ASSERT_TRUE(EvalRbs(moved.Data(), 5.5f, at5));
    point3 same;
    ASSERT_TRUE(EvalRbs(s.Data(), 5.5f, same));
    EXPECT_EQ(at5.x, same.x);
    EXPECT_EQ(at5.y, same.y);
}

TEST(EvalRbs, PlanarTwoFastPathHasZeroZ) {
    builtSpline s = Build(builder::uniform, kFour);
    // The control points have z from 1 to 7, so a zero z can only come from this setting.
    s.setup.planar = 2;
    point3 p;
    ASSERT_TRUE(EvalRbs(s.Data(), 3.5f, p));
    EXPECT_EQ(p.z, 0);
    EXPECT_NE(p.x, 0);
}

TEST(EvalRbs, ZeroRationalDenominatorGivesTheOrigin) {
    scriptedDialogue dialogue;
    const float knots[] = {0, 0, 1, 1};
    const float weights[] = {1, -1};
    const point3 cpts[] = {{1, 2, 3}, {4, 5, 6}};
    // A rational line with K = 1 and M = 1. At 0.5 both basis values are 0.5, so the weights 1 and
    // -1 add up to a denominator of 0.5 - 0.5 = 0.
    const rbsData line{0, 1, 1, 0, 0, 0, knots, weights, cpts};
    point3 p{9, 9, 9};
    // The call still succeeds, and the 9s must be overwritten: a zero denominator is reported but
    // is not a refusal.
    ASSERT_TRUE(EvalRbs(line, 0.5f, p));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(dialogue.Messages(), texts{"Denominator was 0 in NextPoint!"});
}

TEST(EvalRbs, OutOfRangeMessages) {
    scriptedDialogue dialogue;
    const builtSpline s = Build(builder::clamped, kFour);
    point3 p, start;
    ASSERT_TRUE(EvalRbs(s.Data(), -1, p));
    ASSERT_TRUE(EvalRbs(s.Data(), 0, start));
    // -1 is replaced by the first knot, so both calls evaluate the same parameter and agree
    // exactly.
    EXPECT_EQ(p.x, start.x);
    ASSERT_TRUE(EvalRbs(s.Data(), 1.5f, p));
    EXPECT_EQ(dialogue.Statuses(), (texts{"t was to left of valid interval in EvalRbs!",
                                          "t was to right of valid interval in EvalRbs!"}));
}

// An image may carry a curve beyond the limits, which no evaluation may take on.
TEST(EvalRbs, CurvesBeyondTheLimitsAreRefused) {
    scriptedDialogue dialogue;
    std::vector<float> knots(45);
    for (int i = 0; i < 45; ++i) knots[i] = float(i);
    const std::vector<point3> cpts(41);
    // K = 40 and M = 3 call for 41 points and 45 knots, which the arrays supply in full, so the
    // refusal comes from the limits alone.
    const rbsData big{0, 40, 3, 0, 0, 1, knots.data(), nullptr, cpts.data()};
    point3 p;
    EXPECT_FALSE(EvalRbs(big, 20, p));
    EXPECT_EQ(dialogue.Messages(), texts{"rbspline arrays not large enough!"});
    // The limit depends on the degree too: the same K = 36 passes with M = 3 but not with M = 4.
    EXPECT_FALSE(RbsLimitsOk(36, 4, "too big"));
    EXPECT_TRUE(RbsLimitsOk(36, 3, "too big"));
}

// Knots whose spans of M..K are all empty (the rational cubic below: 5.25 three times), that
// fall, or that are not finite describe no curve: the builder refuses them, and evaluation
// refuses them too rather than divide zero by zero.
TEST(EvalRbs, KnotsWithoutAValidSpanAreRefusedAndNeverGiveNaN) {
    // With K = M = 3 the only valid span is knots[3] to knots[4]. The rows make it empty (5.25 to
    // 5.25), falling (3 to 2) and unordered (NaN).
    const std::vector<std::vector<float>> kBadKnots = {
        {2, 3.25f, 4.5f, 5.25f, 5.25f, 5.25f, 5.5f, 7},
        {0, 1, 2, 3, 2, 5, 6, 7},
        {0, 1, 2, 3, std::nanf(""), 5, 6, 7},
    };
    const std::vector<point3> cpts = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    const std::vector<float> weights = {1, 2, 2, 1};
    for (const std::vector<float>& knots : kBadKnots) {
        SCOPED_TRACE(::testing::PrintToString(knots));
        scriptedDialogue dialogue;
        rbsFlags f;
        f.polynomial = 0;
        EXPECT_EQ(RbsplineP(f, 3, 3, knots, weights, cpts, {0, 0, 1}), nullptr);
        EXPECT_EQ(dialogue.Messages(), texts{"Invalid knots for rbspline!"});

        const rbsData c{0, 3, 3, 0, 0, 0, knots.data(), weights.data(), cpts.data()};
        point3 p{-1, -1, -1};
        EXPECT_FALSE(EvalRbs(c, 5.25f, p));
        std::vector<point3> pts(5, point3{-1, -1, -1});
        EXPECT_FALSE(RbsPts(c, 2, 7, 4, OwnPoints(pts.data())));
        // The -1 marker must survive in each slot: a refused walk writes no points, not even those
        // before the bad span.
        for (const point3& q : pts) EXPECT_EQ(q.x, -1);
    }
    const std::vector<float> good = {0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_TRUE(RbsKnotsUsable(3, 3, good.data()));
}

// --- derivatives ---
TEST(RbsDerivs, UniformThirdDerivative) {
    const builtSpline s = Build(builder::uniform, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    vector3 d[4];
    ASSERT_TRUE(RbsDerivs(s.Data(), false, 3.5f, 3, d));
    // With unit knot spacing the third derivative is P3 - 3 P2 + 3 P1 - P0, in x 4 - 6 + 3 - 0 =
    // 1.
    ExpectNear(d[3], {1, 0, 0});
}

// The general path against central differences of the points; reversing negates odd orders.
TEST(RbsDerivs, ClampedDerivativesMatchDifferences) {
    const builtSpline s =
        Build(builder::clamped, {{0, 0, 0}, {1, 3, 0}, {2, -1, 1}, {4, 2, 2}, {5, 0, -1}});
    // The domain is 0 to 2 with a knot at 1, so t - h = 0.69 and t + h = 0.71 stay in one span and
    // the differences do not straddle a knot.
    const float t = 0.7f, h = 1e-2f;
    point3 pm, p0, pp;
    ASSERT_TRUE(EvalRbs(s.Data(), t - h, pm));
    ASSERT_TRUE(EvalRbs(s.Data(), t, p0));
    ASSERT_TRUE(EvalRbs(s.Data(), t + h, pp));
    vector3 d[3], r[3];
    ASSERT_TRUE(RbsDerivs(s.Data(), false, t, 2, d));
    ASSERT_TRUE(RbsDerivs(s.Data(), true, t, 2, r));
    ExpectNear(d[0], p0);
    ExpectNear(d[1], Scale(1 / (2 * h), Subtract(pp, pm)), 1e-2f);
    // Dividing by h * h = 1e-4 magnifies float rounding ten thousand times, hence the widest
    // tolerance of the three.
    ExpectNear(d[2], Scale(1 / (h * h), Add(Subtract(pp, Scale(2, p0)), pm)), 5e-2f);
    ExpectNear(r[1], Negate(d[1]));
    ExpectNear(r[2], d[2]);
}

TEST(RbsDerivs, CircleTangentAndCurvature) {
    scriptedDialogue dialogue;
    const unitCircle c;
    // One parameter inside each of the four arcs, away from the doubled knots at 0.25, 0.5 and
    // 0.75.
    for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) {
        vector3 d[3];
        ASSERT_TRUE(RbsDerivs(c.Data(), false, t, 2, d));
        // The circle is centred on the origin, so C . C = 1. Differentiating once gives C . C' =
        // 0, and again gives -C'' . C = C' . C', the next check.
        EXPECT_NEAR(Dot(d[0], d[1]), 0, 1e-4);
        // The second derivative has a component towards the centre of |C'|^2 (radius 1).
        EXPECT_NEAR(-Dot(d[2], d[0]), Dot(d[1], d[1]), 1e-3 * Dot(d[1], d[1]));
    }
    vector3 d[4];
    // The circle is rational, and order 3 is refused there, while the polynomial curves above
    // deliver it.
    EXPECT_FALSE(RbsDerivs(c.Data(), false, 0.5f, 3, d));
    EXPECT_EQ(dialogue.Messages(), texts{"Derivatives of order > 2 not yet implemented!"});
}

TEST(RbsDerivs, FastPathMatchesGeneralPath) {
    scriptedDialogue dialogue;
    builtSpline fast = Build(builder::uniform, kFour);
    builtSpline general = fast;
    // Clearing formNo sends the same knots and points through the general path. The copy owns its
    // vectors, so fast is untouched.
    general.setup.formNo = 0;
    for (float t : {3.0f, 3.25f, 3.9f}) {
        vector3 a[4], b[4];
        ASSERT_TRUE(RbsDerivs(fast.Data(), false, t, 3, a));
        ASSERT_TRUE(RbsDerivs(general.Data(), false, t, 3, b));
        for (int k = 0; k < 4; ++k) ExpectNear(a[k], b[k], 1e-4f);
    }
    vector3 d[4];
    // d has room for orders 0 to 3 only, so order 4 must be cut down before anything is written.
    // Unlike the rational refusal, the call succeeds.
    ASSERT_TRUE(RbsDerivs(fast.Data(), false, 3.5f, 4, d));
    EXPECT_EQ(dialogue.Messages(), texts{"d > 3  in rbspline::Derivs!"});
}

}  // namespace
}  // namespace tarn
