// Path evaluation of the piecewise-linear curve in both parameterisations, at the ends and in
// the middle of segments.
#include "shapes/discrete/pwl_curve.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarn {
namespace {

// Builds an L-shaped path whose segments are 3 and 4 units long, so its total length is 7. By arc
// length the parameter runs from 0 to 7, by index from 0 to 2. The unequal segment lengths make a
// mix-up of the two parameterisations show up as a wrong point.
std::unique_ptr<pwlCurve> Path(bool arcLength) {
    auto c = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    c->arcLenParam = arcLength;
    return c;
}

void ExpectPoint(const point3& p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, 0);
}

// The tangents are whole segment vectors, not unit vectors, and they are the same in both
// parameterisations: (3, 0) on the first segment and (0, 4) on the second.
struct evalCase {
    const char* name;
    bool arcLength;
    float t;
    float px, py;  // PointAt and PointAndTangentAt
    float tx, ty;  // TangentAt and PointAndTangentAt
};

// Arc length 5 leaves 2 of the 4 units of the second segment, giving (3, 2); index 1.5 is half of
// that same segment and gives the same point. At the inner vertex, t = 3, the tangent is still (3,
// 0), so the vertex counts as the end of the first segment. Parameters outside the domain give the
// nearest end point with the tangent of its segment.
const evalCase kEvals[] = {
    {"arc: before the start", true, -1, 0, 0, 3, 0},
    {"arc: start", true, 0, 0, 0, 3, 0},
    {"arc: mid first segment", true, 1.5f, 1.5f, 0, 3, 0},
    {"arc: at the vertex", true, 3, 3, 0, 3, 0},
    {"arc: mid second segment", true, 5, 3, 2, 0, 4},
    {"arc: end", true, 7, 3, 4, 0, 4},
    {"arc: beyond the end", true, 9, 3, 4, 0, 4},
    {"index: before the start", false, -1, 0, 0, 3, 0},
    {"index: mid first segment", false, 0.5f, 1.5f, 0, 3, 0},
    {"index: mid second segment", false, 1.5f, 3, 2, 0, 4},
    {"index: end", false, 2, 3, 4, 0, 4},
    {"index: beyond the end", false, 5, 3, 4, 0, 4},
};

TEST(PwlCurvePath, PointsAndTangentsAtParameters) {
    for (const evalCase& c : kEvals) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<pwlCurve> owned = Path(c.arcLength);
        const pwlCurve& path = *owned;
        ExpectPoint(path.PointAt(c.t), c.px, c.py);
        const vector3 t = path.TangentAt(c.t);
        EXPECT_FLOAT_EQ(t.x, c.tx);
        EXPECT_FLOAT_EQ(t.y, c.ty);
        point3 p;
        vector3 tangent, normal;
        path.PointTangentNormalAt(c.t, p, tangent, normal);
        ExpectPoint(p, c.px, c.py);
        EXPECT_FLOAT_EQ(tangent.x, c.tx);
        EXPECT_FLOAT_EQ(tangent.y, c.ty);
        // The normal is the tangent turned a quarter turn counter-clockwise in the x-y plane, with
        // its length kept: (3, 0) becomes (0, 3).
        EXPECT_FLOAT_EQ(normal.x, -c.ty);
        EXPECT_FLOAT_EQ(normal.y, c.tx);
    }
}

TEST(PwlCurvePath, DomainsFollowTheParameterisation) {
    // Both bounds start at -1, which neither expected value equals, so an output left unwritten
    // fails the test.
    float lb = -1, ub = -1;
    Path(true)->GetDomain(lb, ub);
    EXPECT_EQ(lb, 0);
    EXPECT_FLOAT_EQ(ub, 7);
    EXPECT_FLOAT_EQ(Path(false)->DomainLength(), 2);
    EXPECT_FLOAT_EQ(Path(false)->BodyLength(), 7);
    // A named curve is needed here because the new path resolution has to be read back from the
    // same object; the calls above each use a temporary.
    const std::unique_ptr<pwlCurve> c = Path(false);
    EXPECT_EQ(c->GetPathRes(), 64);
    c->SetPathRes(10);
    EXPECT_EQ(c->GetPathRes(), 10);
}

TEST(PwlCurvePath, SegmentsAndFractionsByArcLength) {
    const std::unique_ptr<pwlCurve> owned = Path(true);
    const pwlCurve& path = *owned;
    struct {
        float s;
        int segment;
        float fraction;
    } cases[] = {
        {-2, 0, 0}, {0, 0, 0}, {1.5f, 0, 0.5f}, {3, 0, 1}, {4, 1, 0.25f}, {7, 1, 1}, {8, 1, 1},
    };
    for (const auto& c : cases) {
        // Neither -5 is a possible answer, so outputs that are not written are noticed. Length 4
        // lies 1 unit into the second segment of 4, hence segment 1 and fraction 0.25, while
        // length 3 stays on segment 0 with fraction 1.
        int segment = -5;
        float fraction = -5;
        path.SegmentAndFraction(c.s, segment, fraction);
        EXPECT_EQ(segment, c.segment) << c.s;
        EXPECT_FLOAT_EQ(fraction, c.fraction) << c.s;
        EXPECT_EQ(path.SegmentAtLength(c.s), c.segment) << c.s;
    }
}

TEST(PwlCurvePath, OnePointPathsHaveZeroTangents) {
    // A single point has no segment, which is reported as index -1 with fraction 0, while
    // evaluation still returns the point itself for any parameter tried here.
    pwlCurve single({{2, 1, 0}});
    single.arcLenParam = true;
    EXPECT_EQ(single.SegmentAtLength(1), -1);
    int segment = 0;
    float fraction = 1;
    single.SegmentAndFraction(1, segment, fraction);
    EXPECT_EQ(segment, -1);
    EXPECT_EQ(fraction, 0);
    ExpectPoint(single.PointAt(3), 2, 1);
    point3 p;
    // Starting from non-zero vectors proves that the call writes zeros and does not merely leave
    // its outputs alone.
    vector3 tangent{1, 1, 1}, normal{1, 1, 1};
    single.PointTangentNormalAt(0.5f, p, tangent, normal);
    ExpectPoint(p, 2, 1);
    EXPECT_EQ(Length(tangent), 0);
    EXPECT_EQ(Length(normal), 0);
    EXPECT_EQ(Length(single.TangentAt(0.5f)), 0);
}

}  // namespace
}  // namespace tarn
