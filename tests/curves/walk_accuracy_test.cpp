// Display walks of every curve kind at the resolutions the program allows: each point lies on
// the curve at its exact parameter lb + (ub - lb) i / n, however many points come before it,
// and the last point is the one at the domain's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// 37 points along x from 0 to 36 on a gentle wave: curves about 36 long.
std::vector<point3> Wave() {
    std::vector<point3> pts;
    for (int i = 0; i <= 36; ++i)
        pts.push_back({float(i), 2 * std::sin(0.4f * float(i)), 0.5f * std::cos(0.3f * float(i))});
    return pts;
}

// The polyline through Wave() as a degree-1 B-spline: knots 0, 0, 1, ..., 35, 36, 36.
std::unique_ptr<pcurve> Polyline() {
    std::vector<float> knots = {0};
    for (int i = 0; i <= 36; ++i) knots.push_back(float(i));
    knots.push_back(36);
    return RbsplineP(rbsFlags{}, 36, 1, std::move(knots), {}, Wave(), {0, 0, 0});
}

// The rational quadratic circle of radius 6 on [0, 1].
std::unique_ptr<pcurve> RationalCircle() {
    const float h = std::sqrt(0.5f);
    std::vector<point3> cpts = {{6, 0, 0},   {6, 6, 0},  {0, 6, 0},  {-6, 6, 0}, {-6, 0, 0},
                                {-6, -6, 0}, {0, -6, 0}, {6, -6, 0}, {6, 0, 0}};
    rbsFlags f;
    f.polynomial = 0;
    return RbsplineP(f, 8, 2, {0, 0, 0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1, 1, 1},
                     {1, h, 1, h, 1, h, 1, h, 1}, std::move(cpts), {0, 0, 1});
}

// A cubic spline of 36 unit segments, continuous at its breaks: x = t and
// y = 0.1 s - 0.05 s^2 - 0.05 s^3 (zero at both ends) on every segment.
std::unique_ptr<pcurve> CubicSpline() {
    std::vector<float> T, X, Y, Z;
    for (int i = 0; i <= 36; ++i) T.push_back(float(i));
    for (int i = 0; i < 36; ++i) {
        X.insert(X.end(), {float(i), 1, 0, 0});
        Y.insert(Y.end(), {0, 0.1f, -0.05f, -0.05f});
        Z.insert(Z.end(), {0, 0, 0, 0});
    }
    std::unique_ptr<pmspline> s =
        PmsplineP(3, 0, 3, std::move(T), std::move(X), std::move(Y), std::move(Z));
    if (s) s->SetDomain(0, 36);
    return s;
}

std::unique_ptr<pcurve> Arc(float t0, float t1) {
    auto e = std::make_unique<ellipse>(6.0f, 5.0f);
    e->SetDomain(t0, t1);
    return e;
}

struct walkCase {
    const char* name;
    std::function<std::unique_ptr<pcurve>()> make;
    bool lastIsEvaluatedAtUb;  // the walk evaluates its last point at ub itself
};

TEST(CurveWalks, EveryPointLiesOnTheCurveAtItsExactParameter) {
    scriptedDialogue dialogue;
    const walkCase cases[] = {
        {"ellipse arc", [] { return Arc(0.2f, 6.0f); }, true},
        {"ellipse arc backwards", [] { return Arc(6.0f, 0.2f); }, true},
        {"ellipse full turn", [] { return Arc(0, kTwoPi); }, false},
        {"uniform cubic B-spline", [] { return UniformBsplineP(Wave(), 8); }, false},
        {"clamped cubic B-spline", [] { return ClampedBsplineP(Wave(), 8); }, false},
        {"degree 1 B-spline", Polyline, false},
        {"rational circle", RationalCircle, false},
        {"cubic spline", CubicSpline, false},
    };
    for (const walkCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<pcurve> curve = c.make();
        ASSERT_NE(curve, nullptr);
        const double lb = curve->lb, ub = curve->ub;
        auto exact = [&](int i, int n) {
            point3 p;
            curve->Eval(static_cast<float>(lb + (ub - lb) * i / n), p);
            return p;
        };
        // The tolerance: 1e-5 of the diagonal of the curve's bounding box.
        point3 lo = exact(0, 1), hi = lo;
        for (int i = 0; i <= 1000; ++i) {
            const point3 p = exact(i, 1000);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        const float tolerance = 1e-5f * Length(Subtract(hi, lo));
        for (int n : {1, 7, 1000, 1000000, kMaxCurveRes}) {
            curve->SetCurveRes(n);
            curve->MakeBody();
            const std::vector<point3>& pts = curve->bodyP->points;
            ASSERT_EQ(pts.size(), std::size_t(n) + 1);
            // Every point of the shorter walks; of the walks of a million points and more,
            // every 16th and the last 64, where the drift of a running parameter is largest.
            const int stride = n >= 1000000 ? 16 : 1;
            float worst = 0;
            int worstAt = 0;
            for (int i = 0; i <= n; i += i + 64 > n ? 1 : stride) {
                const float d = Length(Subtract(pts[i], exact(i, n)));
                if (d > worst) worst = d, worstAt = i;
            }
            EXPECT_LE(worst, tolerance) << "n " << n << " at point " << worstAt;
            point3 end;
            curve->Eval(curve->ub, end);
            EXPECT_LE(Length(Subtract(pts.back(), end)), tolerance) << "n " << n;
            if (c.lastIsEvaluatedAtUb) {
                EXPECT_EQ(pts.back().x, end.x) << "n " << n;
                EXPECT_EQ(pts.back().y, end.y) << "n " << n;
            }
        }
    }
    EXPECT_TRUE(dialogue.Messages().empty());
}

}  // namespace
}  // namespace tarn
