/*
 * Checks the geometry library's rigid 4x4 frames, stored as 16 floats by columns: the x, y and z
 * axes start at elements 0, 4 and 8, the origin at 12, and elements 3, 7, 11 and 15 form the
 * bottom row. The tests build frames from angles, rows, matrices or look directions, run one
 * operation on them, and pass the result to the Expect helpers, which record failures without
 * stopping the test. Expected values are either worked out by hand or come from an identity such
 * as inverse times frame. Tests share no state, and random input comes from a generator with a
 * fixed seed.
 */
#include "geometry/frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tarn {
namespace {

// Rounded to float, so the cosine of kPi / 2 is about -4e-8 rather than 0; quarter-turn results
// therefore need a tolerance.
constexpr float kPi = 3.14159265f;

void ExpectNear(const vector3& expected, const vector3& actual, float tolerance = 1e-6f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// A tolerance of 0 demands exact equality, which the layout test uses because its elements are
// only moved, never computed.
void ExpectFrameNear(const frame& expected, const frame& actual, float tolerance) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(expected[i], actual[i], tolerance) << "index " << i;
}

void ExpectOrthonormalRightHanded(const frame& f, float tolerance = 1e-5f) {
    const vector3 x = XAxis(f), y = YAxis(f), z = ZAxis(f);
    EXPECT_NEAR(1, Length(x), tolerance);
    EXPECT_NEAR(1, Length(y), tolerance);
    EXPECT_NEAR(1, Length(z), tolerance);
    EXPECT_NEAR(0, Dot(x, y), tolerance);
    EXPECT_NEAR(0, Dot(y, z), tolerance);
    EXPECT_NEAR(0, Dot(z, x), tolerance);
    // Lengths and dot products also accept a mirrored frame; only the cross product tells them
    // apart, giving -z when the axes are left-handed.
    ExpectNear(z, Cross(x, y), tolerance);
    // The bottom row is compared exactly: a rigid frame has 0, 0, 0, 1 written there, so no
    // rounding is tolerated.
    EXPECT_EQ(0, f[3]);
    EXPECT_EQ(0, f[7]);
    EXPECT_EQ(0, f[11]);
    EXPECT_EQ(1, f[15]);
}

// Random rigid frames from a fixed seed: pitch kept away from the singularity at +-90 degrees.
class randomFrames {
public:
    struct sample {
        rpy angles;
        frame f;
    };
    sample Next() {
        sample s;
        // Braces evaluate their elements from left to right, which fixes the order of the six
        // draws; as plain function arguments they could be drawn in another order. The pitch limit
        // 1.55 stays about 0.02 rad short of a quarter turn, beyond which roll and yaw can't be
        // recovered separately.
        s.angles = {Uniform(-kPi, kPi), Uniform(-1.55f, 1.55f), Uniform(-kPi, kPi),
                    Uniform(-10, 10),   Uniform(-10, 10),       Uniform(-10, 10)};
        const rpy& a = s.angles;
        FrameFromRpy(a.roll, a.pitch, a.yaw, a.x, a.y, a.z, s.f);
        return s;
    }
    float Uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }

private:
    // The engine's sequence is fixed by the standard, but the float distribution is not, so
    // samples can differ between standard libraries.
    std::mt19937 rng_{20240611};
};

TEST(FrameTest, RandomRigidFramesInvertAndRoundTripThroughRollPitchYaw) {
    randomFrames frames;
    for (int i = 0; i < 1000; ++i) {
        const randomFrames::sample s = frames.Next();
        SCOPED_TRACE(i);
        ExpectOrthonormalRightHanded(s.f);

        frame inverse, product;
        InvertRigid(s.f, inverse);
        // Both orders are checked, since the inverse has to cancel the frame from the left and
        // from the right.
        Compose(inverse, s.f, product);
        ExpectFrameNear(kIdentityFrame, product, 1e-5f);
        Compose(s.f, inverse, product);
        ExpectFrameNear(kIdentityFrame, product, 1e-5f);

        const rpy back = RpyFromFrame(s.f);
        EXPECT_NEAR(s.angles.roll, back.roll, 1e-4f);
        EXPECT_NEAR(s.angles.pitch, back.pitch, 1e-4f);
        EXPECT_NEAR(s.angles.yaw, back.yaw, 1e-4f);
        // Exact, unlike the angles: the offsets are expected to pass into the frame and back
        // without arithmetic.
        EXPECT_EQ(s.angles.x, back.x);
        EXPECT_EQ(s.angles.z, back.z);

        const point3 p{frames.Uniform(-5, 5), frames.Uniform(-5, 5), frames.Uniform(-5, 5)};
        ExpectNear(p, InverseApplyToPoint(s.f, ApplyToPoint(s.f, p)), 1e-5f);
    }
}

// Pins the signs and the order of the angles. In the last case roll takes y to +z, then pitch
// takes that to +x, giving y = (1,0,0); pitch before roll would leave y at (0,0,1).
TEST(FrameTest, RollPitchYawTurnTheAxesTheRightWay) {
    struct rpyCase {
        const char* name;
        float roll, pitch, yaw;
        vector3 x, y, z;
    };
    const float q = kPi / 2;
    const rpyCase kCases[] = {
        {"yaw turns x towards y", 0, 0, q, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"pitch turns x down", 0, q, 0, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        {"roll turns y up", q, 0, 0, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"roll then pitch", q, q, 0, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const rpyCase& c : kCases) {
        SCOPED_TRACE(c.name);
        frame f;
        FrameFromRpy(c.roll, c.pitch, c.yaw, 1, 2, 3, f);
        ExpectNear(c.x, XAxis(f));
        ExpectNear(c.y, YAxis(f));
        ExpectNear(c.z, ZAxis(f));
        ExpectNear({1, 2, 3}, Origin(f));
    }
}

TEST(FrameTest, RenormalizeRepairsDriftAroundTheZAxis) {
    randomFrames frames;
    for (int i = 0; i < 1000; ++i) {
        frame f = frames.Next().f;
        // Only the nine axis elements drift; 3, 7 and 11 are skipped because the bottom row has to
        // stay exact.
        for (int k : {0, 1, 2, 4, 5, 6, 8, 9, 10}) f[k] += frames.Uniform(-0.05f, 0.05f);
        const frame drifted = f;
        Renormalize(f);
        SCOPED_TRACE(i);
        ExpectOrthonormalRightHanded(f);
        // The z axis is the reference: it may change length but not direction, so x and y have to
        // absorb the correction. The origin column must come through bit for bit.
        vector3 z;
        Normalize(ZAxis(drifted), z);
        ExpectNear(z, ZAxis(f), 1e-6f);
        for (int k = 12; k < 16; ++k) EXPECT_EQ(drifted[k], f[k]);
    }
}

TEST(FrameTest, CounterRenormalizesBeforeTheTwelfthUpdate) {
    frame f;
    f[0] = 2;  // a drifted x axis that renormalisation shortens
    int counter = 0;
    for (int update = 1; update <= 11; ++update) {
        UpdateWithRenormalize(f, counter);
        EXPECT_EQ(2, f[0]) << "update " << update;
        EXPECT_EQ(update, counter);
    }
    // The twelfth call renormalises and leaves the counter at 1, not 0, so it already counts
    // towards the next round.
    UpdateWithRenormalize(f, counter);
    EXPECT_EQ(1, f[0]);
    EXPECT_EQ(1, counter);
}

struct lookCase {
    const char* name;
    vector3 dir, x, y, z;
};

// With a vertical direction, up and z are parallel and their cross product vanishes, so x needs a
// fixed choice. The zero direction falls back to (1,1,1) normalised, where the two functions
// differ: upright gives y a positive z component, horizontal negates both x and y.
TEST(FrameTest, LookFramesOnTheVerticalAndForTheZeroDirection) {
    const lookCase kUpright[] = {
        {"down", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"up", {0, 0, 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"zero",
         {0, 0, 0},
         {-0.70710677f, 0.70710677f, 0},
         {-0.4082483f, -0.4082483f, 0.8164966f},
         {0.57735026f, 0.57735026f, 0.57735026f}},
    };
    const lookCase kHorizontal[] = {
        {"down", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"up", {0, 0, 2}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"zero",
         {0, 0, 0},
         {0.70710677f, -0.70710677f, 0},
         {0.4082483f, 0.4082483f, -0.8164966f},
         {0.57735026f, 0.57735026f, 0.57735026f}},
    };
    frame f;
    for (const lookCase& c : kUpright) {
        SCOPED_TRACE(std::string("upright ") + c.name);
        LookFrameUpright(c.dir, {1, 2, 3}, f);
        ExpectNear(c.x, XAxis(f));
        ExpectNear(c.y, YAxis(f));
        ExpectNear(c.z, ZAxis(f));
        ExpectNear({1, 2, 3}, Origin(f));
        ExpectOrthonormalRightHanded(f);
    }
    for (const lookCase& c : kHorizontal) {
        SCOPED_TRACE(std::string("horizontal ") + c.name);
        LookFrameHorizontal(c.dir, {1, 2, 3}, f);
        ExpectNear(c.x, XAxis(f));
        ExpectNear(c.y, YAxis(f));
        ExpectNear(c.z, ZAxis(f));
        ExpectOrthonormalRightHanded(f);
    }
}

TEST(FrameTest, LookFramesInGeneralKeepTheDirectionAndAHorizontalXAxis) {
    // The last direction is short but not zero, so it must be normalised and not take the zero
    // fallback.
    for (const vector3& dir : {vector3{1, 2, 3}, vector3{-4, 0.5f, -1}, vector3{0, 1e-3f, 0}}) {
        vector3 z;
        Normalize(dir, z);
        frame upright, horizontal;
        LookFrameUpright(dir, {0, 0, 0}, upright);
        LookFrameHorizontal(dir, {0, 0, 0}, horizontal);
        ExpectNear(z, ZAxis(upright));
        ExpectNear(z, ZAxis(horizontal));
        EXPECT_EQ(0, upright[2]);
        EXPECT_EQ(0, horizontal[2]);
        EXPECT_GT(upright[6], 0);  // y leans towards world +z
        ExpectOrthonormalRightHanded(upright);
        ExpectOrthonormalRightHanded(horizontal);
    }
}

TEST(FrameTest, ComposeAppliesTheRightFactorFirst) {
    frame a, b, ab;
    FrameFromRpy(0.3f, -0.2f, 1.1f, 1, 2, 3, a);
    FrameFromRpy(-1.0f, 0.4f, 0.1f, -2, 0, 5, b);
    Compose(a, b, ab);
    const point3 p{0.5f, -1.5f, 2};
    ExpectNear(ApplyToPoint(a, ApplyToPoint(b, p)), ApplyToPoint(ab, p), 1e-5f);
    ExpectNear(ApplyToVector(a, ApplyToVector(b, p)), ApplyToVector(ab, p), 1e-5f);

    frame projection = kIdentityFrame;
    projection[11] = -1;  // w = -z, as a perspective projection has
    // Compose treats the bottom row as 0, 0, 0, 1 instead of multiplying it. A full 4x4 product
    // would give -1 - 1 = -2 in element 11, so projections can't be chained with it.
    Compose(projection, projection, ab);
    EXPECT_EQ(0, ab[11]);
    EXPECT_EQ(1, ab[15]);
}

TEST(FrameTest, LayoutOfRowsColumnsAndMatrices) {
    const float rows[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    frame f;
    FrameFromRows(rows, f);
    const frame expected{{1, 5, 9, 0, 2, 6, 10, 0, 3, 7, 11, 0, 4, 8, 12, 1}};
    ExpectFrameNear(expected, f, 0);

    Transpose4(f);
    const frame transposed{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 1}};
    ExpectFrameNear(transposed, f, 0);

    // matrix3 is stored by rows while a frame is stored by columns, so m[1] = 2 lands in element
    // 4.
    const matrix3 m{{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    FrameFromMatrix3(m, {-1, -2, -3}, f);
    const frame fromMatrix{{1, 4, 7, 0, 2, 5, 8, 0, 3, 6, 9, 0, -1, -2, -3, 1}};
    ExpectFrameNear(fromMatrix, f, 0);

    matrix3 columns;
    Matrix3FromColumns({1, 4, 7}, {2, 5, 8}, {3, 6, 9}, columns);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m[i], columns[i]);
    ExpectNear({1, 4, 7}, Column0(m));
    ExpectNear({3, 6, 9}, Column2(m));
    ExpectNear({1, 2, 3}, Column0(Transposed(m)));
    EXPECT_EQ(4, Transposed(m)[1]);

    vector3 products[3] = {{1, 0, 0}, {0, 0, 1}, {1, 1, 1}};
    // Input and output are the same array, so a row has to be read completely before its result is
    // written. The row (0,0,1) picks out the third row of m, and (1,1,1) sums the columns: 1 + 4 +
    // 7 = 12.
    RowsTimesMatrix3(products, m, products);
    ExpectNear({1, 2, 3}, products[0]);
    ExpectNear({7, 8, 9}, products[1]);
    ExpectNear({12, 15, 18}, products[2]);
}

TEST(FrameTest, HomogeneousApplicationUsesTheBottomRow) {
    frame f;
    FrameFromRpy(0, 0, 0, 1, 2, 3, f);
    f[11] = -1;  // w = -z
    // The point counts as having w = 1 and the result isn't divided: z = 4 + 3 = 7 and w = -4 + 1
    // = -3.
    const point4 p = ApplyHomogeneous(f, {1, 1, 4});
    EXPECT_FLOAT_EQ(2, p.x);
    EXPECT_FLOAT_EQ(3, p.y);
    EXPECT_FLOAT_EQ(7, p.z);
    EXPECT_FLOAT_EQ(-3, p.w);

    // The input w scales the translation: x = 1 + 2 * 1 = 3 and z = 4 + 2 * 3 = 10.
    const point4 q = ApplyToHomogeneous(f, {1, 1, 4, 2});
    EXPECT_FLOAT_EQ(3, q.x);
    EXPECT_FLOAT_EQ(5, q.y);
    EXPECT_FLOAT_EQ(10, q.z);
    EXPECT_FLOAT_EQ(2, q.w);

    const point4 o = OriginHomogeneous(f);
    EXPECT_EQ(3, o.z);
    EXPECT_EQ(1, o.w);
}

TEST(FrameTest, RotationsAboutOwnAxesKeepTheOtherAxisAndOrigin) {
    frame f;
    FrameFromRpy(0, 0, 0, 1, 2, 3, f);
    RotateAboutOwnX(f, kPi / 2);
    ExpectNear(kXAxis, XAxis(f));
    ExpectNear({0, 0, 1}, YAxis(f));
    ExpectNear({0, -1, 0}, ZAxis(f));

    FrameFromRpy(0, 0, 0, 1, 2, 3, f);
    // A positive angle here takes x to +z, the opposite sense to a positive pitch in FrameFromRpy,
    // which takes x to -z.
    RotateAboutOwnY(f, kPi / 2);
    ExpectNear({0, 0, 1}, XAxis(f));
    ExpectNear(kYAxis, YAxis(f));
    ExpectNear({-1, 0, 0}, ZAxis(f));
    ExpectNear({1, 2, 3}, Origin(f));
}

// The moves accumulate, so their order matters: after the world shift, 2 along own x adds (0,2,0)
// and 1 along own y adds (-1,0,0).
TEST(FrameTest, TranslationsMoveTheOriginAlongWorldOrOwnAxes) {
    frame f;
    FrameFromRpy(0, 0, kPi / 2, 1, 2, 3, f);  // x axis (0,1,0), y axis (-1,0,0)
    TranslateWorld(f, {1, 1, 1});
    ExpectNear({2, 3, 4}, Origin(f));
    TranslateAlongX(f, 2);
    ExpectNear({2, 5, 4}, Origin(f));
    TranslateAlongY(f, 1);
    ExpectNear({1, 5, 4}, Origin(f));
    TranslateAlongZ(f, -4);
    ExpectNear({1, 5, 0}, Origin(f));
}

// Each move edits the view matrix directly; inverting the result shows what it did to the camera.
// Dollying by 2 moves the camera by +2 along its own z axis.
TEST(FrameTest, CameraMovesWorkInViewingSpace) {
    frame camera;  // camera-to-world
    FrameFromRpy(0.4f, -0.3f, 2.0f, 5, -1, 2, camera);
    frame view;  // world-to-camera, as a display keeps it
    InvertRigid(camera, view);

    frame moved = view;
    DollyInverse(moved, 2);
    frame movedCamera;
    InvertRigid(moved, movedCamera);
    ExpectNear(Add(Origin(camera), Scale(2, ZAxis(camera))), Origin(movedCamera), 1e-5f);

    moved = view;
    TurnInverseY(moved, 0.25f);
    InvertRigid(moved, movedCamera);
    frame turned = camera;
    RotateAboutOwnY(turned, 0.25f);
    ExpectFrameNear(turned, movedCamera, 1e-5f);

    moved = view;
    TurnInverseX(moved, 0.25f);
    InvertRigid(moved, movedCamera);
    turned = camera;
    // The sign flips for x but not for y: TurnInverseX by 0.25 matches turning the camera by -0.25
    // about its own x axis.
    RotateAboutOwnX(turned, -0.25f);
    ExpectFrameNear(turned, movedCamera, 1e-5f);
}

}  // namespace
}  // namespace tarn
