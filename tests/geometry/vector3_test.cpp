/*
 * Checks the vector algebra and the polyline helpers on values that can be worked out by hand.
 * Much of it turns on a small tolerance, tried from both sides: differences of 5e-7 count as equal
 * and differences of 2e-6 do not. Results of arithmetic are compared to within float rounding,
 * while values that should have been copied are compared exactly.
 */
#include "geometry/vector3.h"

#include <gtest/gtest.h>

namespace tarn {
namespace {

void ExpectVector(const vector3& expected, const vector3& actual) {
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.z, actual.z);
}

TEST(Vector3Test, CrossFollowsTheRightHandRule) {
    ExpectVector(kZAxis, Cross(kXAxis, kYAxis));
    ExpectVector(kXAxis, Cross(kYAxis, kZAxis));
    // The components are 2 x 6 - 3 x 5, 3 x 4 - 1 x 6 and 1 x 5 - 2 x 4.
    ExpectVector({-3, 6, -3}, Cross({1, 2, 3}, {4, 5, 6}));
}

TEST(Vector3Test, NormalizeReportsVectorsShorterThanTheTolerance) {
    vector3 out;
    EXPECT_TRUE(Normalize({3, 0, 4}, out));
    ExpectVector({0.6f, 0, 0.8f}, out);

    // Its length is about 7e-7. Normalize then returns false and hands the vector back unscaled,
    // so a caller that ignores the result may go on with a vector of almost no length. NormalizeOr
    // also returns false but writes the z axis.
    const vector3 tiny{5e-7f, 0, 5e-7f};
    EXPECT_FALSE(Normalize(tiny, out));
    ExpectVector(tiny, out);
    EXPECT_FALSE(NormalizeOr(tiny, out));
    ExpectVector(kZAxis, out);

    // Input and output may be the same object, so the length has to be taken before a component is
    // overwritten.
    vector3 inPlace{0, -2, 0};
    EXPECT_TRUE(NormalizeOr(inPlace, inPlace));
    ExpectVector({0, -1, 0}, inPlace);
}

TEST(Vector3Test, RemovingComponentsLeavesTheOrthogonalRest) {
    ExpectVector({0, 2, 3}, RemoveComponent({1, 2, 3}, kXAxis));
    // Taking out x and then y leaves the part along the normal of their plane.
    ExpectVector({0, 0, 3}, RemoveComponents({1, 2, 3}, kXAxis, kYAxis));
}

TEST(Vector3Test, AveragesAndInterpolation) {
    ExpectVector({1, 2, 0.5f}, Average4({0, 0, 0}, {2, 0, 0}, {2, 4, 0}, {0, 4, 2}));
    // A quarter of the way: 2 + 0.25 x 2 = 2.5 and 0 - 0.25 x 4 = -1.
    ExpectVector({2.5f, -1, 4}, Lerp({2, 0, 4}, {4, -4, 4}, 0.25f));
    ExpectVector({4, -4, 4}, Lerp({2, 0, 4}, {4, -4, 4}, 1));
}

TEST(Vector3Test, EqualityAndFullTurnUseTheTolerance) {
    EXPECT_TRUE(FloatsEqual(1, 1 + 5e-7f));
    EXPECT_FALSE(FloatsEqual(1, 1 + 2e-6f));
    EXPECT_TRUE(PointsEqual({1, 2, 3}, {1 + 5e-7f, 2 - 5e-7f, 3}));
    EXPECT_FALSE(PointsEqual({1, 2, 3}, {1, 2, 3 + 2e-6f}));
    EXPECT_TRUE(IsFullTurn(0, kTwoPi));
    EXPECT_TRUE(IsFullTurn(kTwoPi, 0));
    // The two ends add up to slightly less than a full turn, within the tolerance; 6.2831 is short
    // by about 8.5e-5 and fails. Direction does not matter.
    EXPECT_TRUE(IsFullTurn(-3.1415925f, 3.1415925f));
    EXPECT_FALSE(IsFullTurn(0, 6.2831));
}

// A last point close enough to the first is overwritten with it, so the ends then match exactly.
// Otherwise it keeps its own coordinates and the result is false.
TEST(Vector3Test, ClosePolylineSnapsOnlyWithinTheTolerance) {
    point3 near[3] = {{1, 2, 3}, {5, 5, 5}, {1 + 5e-7f, 2 + 5e-7f, 3 + 5e-7f}};
    EXPECT_TRUE(ClosePolyline(3, near));
    EXPECT_EQ(1, near[2].x);
    EXPECT_EQ(2, near[2].y);
    EXPECT_EQ(3, near[2].z);

    const point3 last{1 + 2e-6f, 2 + 2e-6f, 3 + 2e-6f};
    point3 far[3] = {{1, 2, 3}, {5, 5, 5}, last};
    EXPECT_FALSE(ClosePolyline(3, far));
    EXPECT_EQ(last.x, far[2].x);
    EXPECT_EQ(last.y, far[2].y);
    EXPECT_EQ(last.z, far[2].z);

    // No points count as closed, and the null pointer is not read.
    EXPECT_TRUE(ClosePolyline(0, nullptr));
}

TEST(Vector3Test, PolylineLengthSumsTheSegments) {
    // The segments are 5 and 12 long. Fewer than two points have no segment and give 0.
    const point3 pts[3] = {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    EXPECT_FLOAT_EQ(17, PolylineLength(3, pts));
    EXPECT_EQ(0, PolylineLength(1, pts));
    EXPECT_EQ(0, PolylineLength(0, pts));
}

}  // namespace
}  // namespace tarn
