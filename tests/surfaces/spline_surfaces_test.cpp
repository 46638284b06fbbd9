// Spline and B-spline surfaces against known answers: Bezier patch corners and de Casteljau
// points, the bilinear unit square and its reversed normal, polynomial partials worked by hand,
// the clamping messages, the grid walk against single-point evaluation, a random bicubic
// B-spline surface against an independent evaluation of its defining sum, the 1 x 1 degree
// surface as bilinear interpolation, normals of every grid body, and refused surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "tests/support/fake_display.h"
#include "tests/support/recording_device.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Compares component by component, not by distance. A tol of 0 demands equal values, which suits
// results that are exact in binary.
void ExpectNear(const vector3& a, const vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A small deterministic generator for reproducible "random" surfaces.
struct lcg {
    // The fixed seed makes each new lcg repeat the same sequence, so adding or reordering draws
    // changes the surfaces built from it.
    std::uint32_t state = 12345;
    float Next(float lo, float hi) {
        // Unsigned arithmetic wraps modulo 2^32, which is the modulus of the generator.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves a 24-bit integer, which a float holds exactly; dividing
        // by 2^24 = 16777216 maps it to 0 up to just below 1.
        return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// A 4 x 4 net over the unit square with a bump: G[r][c] = (c / 3, r / 3, z_rc).
std::vector<point3> BumpNet() {
    const float z[4][4] = {
        {0, 0.5f, 0.2f, 0}, {0.3f, 1, 1.5f, 0.1f}, {0, 2, 0.7f, 0.4f}, {0.2f, 0, 0.6f, 1}};
    std::vector<point3> net;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) net.push_back({c / 3.0f, r / 3.0f, z[r][c]});
    return net;
}

// de Casteljau on the net: along u within each row, then along v.
point3 DeCasteljau(const std::vector<point3>& net, int cols, int i0, int j0, float s, float t) {
    // i0 and j0 are the column and row of the patch's first net point, cols is the row length of
    // the whole net, and s and t are local to the patch, from 0 to 1.
    auto lerp = [](const point3& a, const point3& b, float x) {
        return point3{a.x + (b.x - a.x) * x, a.y + (b.y - a.y) * x, a.z + (b.z - a.z) * x};
    };
    point3 rows[4];
    for (int r = 0; r < 4; ++r) {
        point3 p[4];
        // With cols = 7 and i0 = j0 = 3, the first point read is net[3 * 7 + 3] = net[24].
        for (int c = 0; c < 4; ++c) p[c] = net[(j0 + r) * cols + i0 + c];
        // Each pass blends neighbours in place and leaves one point fewer. Going upwards is safe
        // because p[c + 1] still holds the value of the previous pass when p[c] is replaced.
        for (int k = 3; k > 0; --k)
            for (int c = 0; c < k; ++c) p[c] = lerp(p[c], p[c + 1], s);
        rows[r] = p[0];
    }
    // The four row results are now the control points of a cubic in v, reduced in the same way.
    for (int k = 3; k > 0; --k)
        for (int r = 0; r < k; ++r) rows[r] = lerp(rows[r], rows[r + 1], t);
    return rows[0];
}

TEST(Pmsurf, OneBezierPatchHasTheNetCornersAndTheDeCasteljauPoints) {
    scriptedDialogue dialogue;
    const std::vector<point3> net = BumpNet();
    auto s = BezierPatchesP(1, 1, net, 8, 8);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ctyp, 4);
    EXPECT_EQ(s->ptype, 1);
    point3 p;
    s->Eval(0, 0, p);
    // A Bezier patch passes through its corner control points, so the corners need no evaluation
    // to know the answer.
    ExpectNear(p, net[0], 1e-6f);
    s->Eval(1, 1, p);  // the far edge of the only segment, evaluated at s = t = 1
    ExpectNear(p, net[15], 1e-6f);
    s->Eval(1, 0, p);  // u runs along the rows of the net
    ExpectNear(p, net[3], 1e-6f);
    for (auto st : {std::pair{0.5f, 0.5f}, std::pair{0.25f, 0.8f}, std::pair{0.9f, 0.1f}}) {
        s->Eval(st.first, st.second, p);
        ExpectNear(p, DeCasteljau(net, 4, 0, 0, st.first, st.second), 1e-5f);
    }
    // Tangents at a corner: three times the first differences of the net.
    vector3 su, sv;
    s->UPartial(0, 0, su);
    s->VPartial(0, 0, sv);
    ExpectNear(su, Scale(3, Subtract(net[1], net[0])), 1e-5f);
    // net[4] is the first point of the second row, one step along v.
    ExpectNear(sv, Scale(3, Subtract(net[4], net[0])), 1e-5f);
    EXPECT_TRUE(s->HasCtlPts());
    // Parameters exactly on the ends of the domain must not count as clamped, so no status text
    // may appear.
    EXPECT_TRUE(dialogue.Statuses().empty());
}

TEST(Pmsurf, TwoByThreeBezierPatchesJoinAtTheirSharedNetPoints) {
    lcg random;
    std::vector<point3> net;
    // Cubic patches share their border points: 2 patches along u need 3 * 2 + 1 = 7 columns and 3
    // along v need 3 * 3 + 1 = 10 rows.
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 7; ++c) net.push_back({float(c), float(r), random.Next(-1, 1)});
    // The count along v comes first in this call, as the checks of M and N show.
    auto s = BezierPatchesP(3, 2, net, 4, 4);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->M, 2);
    EXPECT_EQ(s->N, 3);
    point3 p;
    for (auto uv : {std::pair{1.0f, 2.0f}, std::pair{1.5f, 0.25f}, std::pair{0.3f, 2.6f}}) {
        // The integer part selects the patch, capped at the last one. (1.0, 2.0) gives i = 1, j =
        // 2 with local parameters 0 and 0, which is net point 6 * 7 + 3 = 45; (0.3, 2.6) gives
        // patch (0, 2) at about (0.3, 0.6).
        const int i = std::min(int(uv.first), 1), j = std::min(int(uv.second), 2);
        s->Eval(uv.first, uv.second, p);
        ExpectNear(p, DeCasteljau(net, 7, 3 * i, 3 * j, uv.first - i, uv.second - j), 1e-5f);
    }
}

// ctyp 1 with a00 = 0, a10 = (1, 0, 0), a01 = (0, 1, 0): the unit square.
std::unique_ptr<pmsurf> UnitSquare() {
    // A patch has sixteen coefficients per coordinate, at index 4 * (power of t) + (power of s).
    // The vectors start at zero, so z stays 0 over the whole square.
    std::vector<float> x(16), y(16), z(16);
    x[1] = 1;  // coefficient of s
    y[4] = 1;  // coefficient of t
    return PmsurfP(1, 0, 1, 1, {0, 1}, {0, 1}, x, y, z);
}

TEST(Pmsurf, BilinearUnitSquareNormalTurnsWithTheUDirection) {
    auto s = UnitSquare();
    ASSERT_NE(s, nullptr);
    point3 p;
    s->Eval(0.25f, 0.75f, p);
    // The tolerance can be 0 because 0.25, 0.75 and the coefficients are exact in binary.
    ExpectNear(p, {0.25f, 0.75f, 0}, 0);
    vector3 n;
    ASSERT_TRUE(s->NormalAt(0.5f, 0.5f, n));
    ExpectNear(n, {0, 0, 1}, 0);
    // The body must exist before the domain is changed below: the later loops check that
    // SetDomain2d refills it, as MakeBody is not called again.
    s->MakeBody();
    for (const vector3& v : s->bodyP->vertexNormals) ExpectNear(v, {0, 0, 1}, 0);
    // Swapping u0 and u1 reverses the direction of travel along u. The point at (0.5, 0.5) is the
    // same, but S_u changes sign and with it the normal.
    s->SetDomain2d(1, 0, 0, 1);
    ASSERT_TRUE(s->NormalAt(0.5f, 0.5f, n));
    ExpectNear(n, {0, 0, -1}, 0);
    for (const vector3& v : s->bodyP->vertexNormals) ExpectNear(v, {0, 0, -1}, 0);
    for (const vector3& v : s->bodyP->facetNormals) ExpectNear(v, {0, 0, -1}, 0);
    EXPECT_EQ(s->bodyP->points[0].x, 1.0f);  // the grid starts at u0 = 1
}

// Second partials worked by hand: z = s^2 t^2 + 3 s t (biquadratic), on a patch from (1, 2).
TEST(Pmsurf, SecondPartialsAreThoseOfThePatchPolynomial) {
    std::vector<float> x(16), y(16), z(16);
    x[1] = 1;
    y[4] = 1;
    z[4 * 2 + 2] = 1;  // s^2 t^2
    z[4 * 1 + 1] = 3;  // s t
    auto s = PmsurfP(2, 0, 1, 1, {1, 3}, {2, 4}, x, y, z);
    ASSERT_NE(s, nullptr);
    const float u = 1.5f, v = 3.0f;  // s = 0.5, t = 1
    surfPartials all;
    ASSERT_TRUE(s->AllPartials(u, v, all));
    EXPECT_FLOAT_EQ(all.s.z, 0.25f + 1.5f);
    EXPECT_FLOAT_EQ(all.su.z, 2 * 0.5f * 1 + 3 * 1);      // 2 s t^2 + 3 t
    EXPECT_FLOAT_EQ(all.sv.z, 2 * 0.25f * 1 + 3 * 0.5f);  // 2 s^2 t + 3 s
    EXPECT_FLOAT_EQ(all.suu.z, 2.0f);                     // 2 t^2
    EXPECT_FLOAT_EQ(all.suv.z, 4 * 0.5f + 3);             // 4 s t + 3
    EXPECT_FLOAT_EQ(all.svv.z, 0.5f);                     // 2 s^2
    vector3 uu, vv;
    ASSERT_TRUE(s->UUPartial(u, v, uu));
    ASSERT_TRUE(s->VVPartial(u, v, vv));
    EXPECT_FLOAT_EQ(uu.z, 2.0f);
    EXPECT_FLOAT_EQ(vv.z, 0.5f);
    // The bilinear patch's only second partial is S_uv = a11.
    auto b = UnitSquare();
    surfPartials bilinear;
    ASSERT_TRUE(b->AllPartials(0.5f, 0.5f, bilinear));
    ExpectNear(bilinear.suu, {0, 0, 0}, 0);
    ExpectNear(bilinear.svv, {0, 0, 0}, 0);
}

struct clampCase {
    const char* op;
    float u, v;
    std::vector<std::string> statuses;
    point3 point;  // where the clamped parameters lie on the unit square
};

TEST(Pmsurf, ParametersOutsideTheBreakPointsAreClampedWithTheirMessages) {
    const std::function<void(const pmsurf&, float, float)> ops[] = {
        [](const pmsurf& s, float u, float v) {
            point3 p;
            s.Eval(u, v, p);
        },
        [](const pmsurf& s, float u, float v) {
            vector3 d;
            s.UPartial(u, v, d);
        },
        [](const pmsurf& s, float u, float v) {
            surfPartials d;
            s.UvPartials(u, v, d);
        },
    };
    const char* names[] = {"pmsurf Eval", "pmsurf::UPartial", "pmsurf::UvPartials"};
    auto s = UnitSquare();
    scriptedDialogue dialogue;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(names[k]);
        const std::string n = names[k];
        struct {
            float u, v;
            std::vector<std::string> statuses;
        } cases[] = {
            {1.5f, 0.5f, {"u was to right of interval in " + n + "!"}},
            {1.0000005f, 0.5f, {}},  // within 1e-6 of the last break point
            {-0.5f,
             2.0f,
             {"u was to left of interval in " + n + "!",
              "v was to right of interval in " + n + "!"}},
            {0.5f, -1.0f, {"v was to left of interval in " + n + "!"}},
        };
        for (const auto& c : cases) {
            dialogue.Clear();
            ops[k](*s, c.u, c.v);
            EXPECT_EQ(dialogue.Statuses(), c.statuses) << c.u << "," << c.v;
        }
    }
    // The point at u = TU[M] + 0.5 is the point at TU[M]; second partials clamp silently.
    point3 p;
    s->Eval(1.5f, 0.25f, p);
    ExpectNear(p, {1, 0.25f, 0}, 0);
    dialogue.Clear();
    surfPartials clamped;
    EXPECT_TRUE(s->AllPartials(3, -3, clamped));
    ExpectNear(clamped.s, {1, 0, 0}, 0);
    EXPECT_TRUE(dialogue.Statuses().empty());
}

// A 3 x 2 bicubic surface with uneven break points and random coefficients.
std::unique_ptr<pmsurf> RandomPatches(int ctyp) {
    lcg random;
    std::vector<float> c[3];
    for (auto& a : c)
        for (int k = 0; k < 16 * 6; ++k) a.push_back(random.Next(-1, 1));
    // The coefficients of neighbouring patches are unrelated, so the surface generally jumps at
    // the inner break points. Choosing the wrong patch there shows up as a large difference.
    return PmsurfP(ctyp, 0, 3, 2, {0, 0.5f, 1.25f, 2}, {-1, 0.2f, 1}, c[0], c[1], c[2]);
}

TEST(Pmsurf, GridWalkGivesTheSinglePointValuesAtTheGridParameters) {
    scriptedDialogue dialogue;
    for (int ctyp : {1, 2, 3}) {
        SCOPED_TRACE(ctyp);
        auto s = RandomPatches(ctyp);
        ASSERT_NE(s, nullptr);
        // The domains are the full range, the same range reversed in both directions, and one
        // reaching past the break points at all four ends, so the walk is tested ascending,
        // descending and clamped.
        for (auto domain : {std::vector<float>{0, 2, -1, 1}, std::vector<float>{2, 0, 1, -1},
                            std::vector<float>{-0.5f, 2.5f, -1.2f, 1.3f}}) {
            s->SetDomain2d(domain[0], domain[1], domain[2], domain[3]);
            s->SetRes2d(13, 7);
            s->MakeBody();
            const psfBody& b = *s->bodyP;
            // The parameters are summed step by step rather than computed as u0 + i * du. The two
            // forms round differently, and near a break point that could select another patch.
            const float du = (domain[1] - domain[0]) / 13, dv = (domain[3] - domain[2]) / 7;
            float v = domain[2];
            for (int j = 0; j <= 7; ++j, v += dv) {
                float u = domain[0];
                for (int i = 0; i <= 13; ++i, u += du) {
                    point3 p;
                    vector3 n;
                    s->Eval(u, v, p);
                    s->NormalAt(u, v, n);
                    ExpectNear(b.points[b.Point(j, i)], p, 1e-6f);
                    ExpectNear(b.vertexNormals[b.Point(j, i)], n, 1e-5f);
                }
            }
        }
    }
}

// --- B-spline surfaces ---

// N_{i,p}(t) by the recursive definition; the last non-empty span is closed on the right.
double Basis(const std::vector<double>& T, int i, int p, double t) {
    // Degree 0 is 1 on the half-open span T[i] <= t < T[i + 1], so at an inner knot exactly one
    // span counts.
    if (p == 0) {
        const int last = static_cast<int>(T.size()) - 1;
        if (T[i] <= t && t < T[i + 1]) return 1;
        // At the last knot no half-open span contains t. With knots 0, 0, 1, 1 and t = 1 this line
        // returns 1 for i = 1 alone; without it the weights would sum to 0 and Reference would
        // divide by zero.
        if (t == T[last] && T[i] < T[i + 1] && T[i + 1] == T[last]) return 1;
        return 0;
    }
    double a = 0, b = 0;
    // Repeated knots make the denominator zero; the term is then taken as 0, as the definition
    // requires.
    if (T[i + p] > T[i]) a = (t - T[i]) / (T[i + p] - T[i]) * Basis(T, i, p - 1, t);
    if (T[i + p + 1] > T[i + 1])
        b = (T[i + p + 1] - t) / (T[i + p + 1] - T[i + 1]) * Basis(T, i + 1, p - 1, t);
    return a + b;
}

struct netData {
    // K1 and K2 are the highest control point indices and M1 and M2 the degrees. U holds K1 + M1 +
    // 2 knots, V holds K2 + M2 + 2, and P holds (K1 + 1) * (K2 + 1) points, row by row along u.
    int K1, K2, M1, M2;
    std::vector<float> U, V, W;
    std::vector<point3> P;
    bool rational;
};

// The defining sum in double over every control point.
std::array<double, 3> Reference(const netData& d, double u, double v) {
    std::vector<double> U(d.U.begin(), d.U.end()), V(d.V.begin(), d.V.end());
    double x = 0, y = 0, z = 0, w = 0;
    for (int j = 0; j <= d.K2; ++j) {
        for (int i = 0; i <= d.K1; ++i) {
            const int k = j * (d.K1 + 1) + i;
            const double b =
                Basis(U, i, d.M1, u) * Basis(V, j, d.M2, v) * (d.rational ? d.W[k] : 1);
            x += b * d.P[k].x;
            y += b * d.P[k].y;
            z += b * d.P[k].z;
            w += b;
        }
    }
    return {x / w, y / w, z / w};
}

netData RandomBicubic(bool rational) {
    lcg random;
    netData d{
        5,  4,  3,       3, {0, 0, 0, 0, 0.3f, 0.55f, 1, 1, 1, 1}, {0, 0, 0, 0, 0.4f, 1, 1, 1, 1},
        {}, {}, rational};
    for (int k = 0; k < 30; ++k) {
        d.P.push_back({random.Next(-2, 2), random.Next(-2, 2), random.Next(-2, 2)});
        d.W.push_back(random.Next(0.5f, 2));
    }
    return d;
}

std::unique_ptr<rbsurf> Make(const netData& d) {
    rbsurfFlags f;
    // The weights are passed either way; this flag tells the surface whether it is polynomial.
    f.polynomial = d.rational ? 0 : 1;
    return RbsurfP(f, d.K1, d.K2, d.M1, d.M2, d.U, d.V, d.W, d.P);
}

TEST(Rbsurf, RandomBicubicMatchesAnIndependentEvaluationOfItsSum) {
    scriptedDialogue dialogue;
    for (bool rational : {false, true}) {
        SCOPED_TRACE(rational ? "rational" : "polynomial");
        const netData d = RandomBicubic(rational);
        auto s = Make(d);
        ASSERT_NE(s, nullptr);
        const float params[][2] = {{0, 0},           {1, 1},     {0.3f, 0.4f}, {0.123f, 0.77f},
                                   {0.999f, 0.001f}, {0.55f, 1}, {1, 0.25f},   {0.6f, 0.6f}};
        for (const auto& uv : params) {
            point3 p;
            s->Eval(uv[0], uv[1], p);
            const auto e = Reference(d, uv[0], uv[1]);
            EXPECT_NEAR(p.x, e[0], 2e-5) << uv[0] << "," << uv[1];
            EXPECT_NEAR(p.y, e[1], 2e-5);
            EXPECT_NEAR(p.z, e[2], 2e-5);
        }
        // Partials against central differences of the reference, away from the ends.
        const double h = 1e-4;
        for (const auto& uv : {std::array<double, 2>{0.123, 0.77}, {0.6, 0.6}, {0.45, 0.2}}) {
            const double u = uv[0], v = uv[1];
            surfPartials all;
            ASSERT_TRUE(s->AllPartials(float(u), float(v), all));
            auto diff = [&](double du1, double dv1, double du2, double dv2, double scale) {
                const auto a = Reference(d, u + du1, v + dv1), b = Reference(d, u + du2, v + dv2);
                return vector3{float((a[0] - b[0]) / scale), float((a[1] - b[1]) / scale),
                               float((a[2] - b[2]) / scale)};
            };
            ExpectNear(all.su, diff(h, 0, -h, 0, 2 * h), 2e-3f);
            ExpectNear(all.sv, diff(0, h, 0, -h, 2 * h), 2e-3f);
            const auto c = Reference(d, u, v);
            auto second = [&](double du, double dv) {
                const auto a = Reference(d, u + du, v + dv), b = Reference(d, u - du, v - dv);
                return vector3{float((a[0] + b[0] - 2 * c[0]) / (h * h)),
                               float((a[1] + b[1] - 2 * c[1]) / (h * h)),
                               float((a[2] + b[2] - 2 * c[2]) / (h * h))};
            };
            ExpectNear(all.suu, second(h, 0), 0.05f);
            ExpectNear(all.svv, second(0, h), 0.05f);
            const auto pp = Reference(d, u + h, v + h), pm = Reference(d, u + h, v - h);
            const auto mp = Reference(d, u - h, v + h), mm = Reference(d, u - h, v - h);
            const vector3 uv2{float((pp[0] - pm[0] - mp[0] + mm[0]) / (4 * h * h)),
                              float((pp[1] - pm[1] - mp[1] + mm[1]) / (4 * h * h)),
                              float((pp[2] - pm[2] - mp[2] + mm[2]) / (4 * h * h))};
            ExpectNear(all.suv, uv2, 0.05f);
        }
        // The grid gives the single-point values at the grid parameters.
        s->SetRes2d(9, 6);
        s->MakeBody();
        const psfBody& b = *s->bodyP;
        float v = 0;
        for (int j = 0; j <= 6; ++j, v += 1.0f / 6) {
            float u = 0;
            for (int i = 0; i <= 9; ++i, u += 1.0f / 9) {
                point3 p;
                s->Eval(u, v, p);
                ExpectNear(b.points[b.Point(j, i)], p, 2e-6f);
            }
        }
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

TEST(Rbsurf, DegreeOneByOneIsTheBilinearInterpolationOfItsCorners) {
    const std::vector<point3> corners = {{0, 0, 0}, {2, 0, 1}, {0, 3, -1}, {1, 1, 4}};
    auto s = RbsurfP({}, 1, 1, 1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, corners);
    ASSERT_NE(s, nullptr);
    for (auto uv : {std::pair{0.0f, 0.0f}, std::pair{1.0f, 1.0f}, std::pair{0.25f, 0.5f},
                    std::pair{1.0f, 0.3f}, std::pair{0.8f, 0.0f}}) {
        const float u = uv.first, v = uv.second;
        point3 p;
        s->Eval(u, v, p);
        auto mix = [&](float a, float b, float c, float d) {
            return (1 - u) * (1 - v) * a + u * (1 - v) * b + (1 - u) * v * c + u * v * d;
        };
        ExpectNear(p, {mix(0, 2, 0, 1), mix(0, 0, 3, 1), mix(0, 1, -1, 4)}, 1e-6f);
    }
}

TEST(Rbsurf, ParametersOutsideTheKnotsAreClampedAndHighOrdersRefused) {
    scriptedDialogue dialogue;
    const netData d = RandomBicubic(true);
    auto s = Make(d);
    point3 p, q;
    s->Eval(1.5f, 0.5f, p);
    EXPECT_EQ(dialogue.LastStatus(), "B-spline parameter out of bounds in EvalBspline!");
    s->Eval(1, 0.5f, q);
    // Clamping must give exactly the point at u = 1, hence the zero tolerance.
    ExpectNear(p, q, 0);
    dialogue.Clear();
    // An overshoot of about 5e-7 at either end is tolerated without a message.
    s->Eval(1.0000005f, -0.0000005f, p);
    EXPECT_TRUE(dialogue.Statuses().empty());
    // Room for orders 0 to 2 in each direction. Exceeding 2 in either direction alone is refused,
    // and each refused call shows its own message.
    vector3 out[3][3];
    EXPECT_FALSE(s->Partials(0.5f, 0.5f, 3, 0, out));
    EXPECT_FALSE(s->Partials(0.5f, 0.5f, 1, 3, out));
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>(2, "Cannot handle rbsurf partials of order higher than 2!"));
}

// Every grid body: unit normals on the side of S_u x S_v taken from the points themselves
// (negated with u1 < u0).
TEST(SurfaceGrids, NormalsAreUnitAndFaceTheSideOfTheOrientation) {
    scriptedDialogue dialogue;
    std::vector<std::unique_ptr<psurface>> surfaces;
    surfaces.push_back(RandomPatches(3));
    surfaces.push_back(BezierPatchesP(1, 1, BumpNet(), 8, 8));
    surfaces.push_back(Make(RandomBicubic(false)));
    surfaces.push_back(Make(RandomBicubic(true)));
    for (auto& s : surfaces) {
        for (bool reversed : {false, true}) {
            float a0, a1, b0, b1;
            s->GetDomain2d(a0, a1, b0, b1);
            // The forward pass runs first, so the domain read here is still the original one and
            // swapping its u ends reverses it.
            if (reversed) s->SetDomain2d(a1, a0, b0, b1);
            // Keep grid lines off the inner break points of RandomPatches: its patches need not
            // join, and the difference steps below would cross a jump.
            s->SetRes2d(10, 9);
            s->MakeBody();
            s->GetDomain2d(a0, a1, b0, b1);
            const psfBody& b = *s->bodyP;
            // h takes the sign of a1 - a0. On a reversed domain it is negative, so u + h still
            // lies further along the direction of travel and side turns over together with the
            // normals.
            const float h = 1e-3f * (a1 - a0), k = 1e-3f * (b1 - b0);
            const float du = (a1 - a0) / 10, dv = (b1 - b0) / 9;
            for (int j = 0; j <= 9; ++j) {
                for (int i = 0; i <= 10; ++i) {
                    const vector3 n = b.vertexNormals[b.Point(j, i)];
                    EXPECT_NEAR(Length(n), 1.0f, 1e-5f);
                    // On the border u - h or u + h would leave the domain, so only the length is
                    // checked there.
                    if (i == 0 || i == 10 || j == 0 || j == 9) continue;
                    const float u = a0 + du * i, v = b0 + dv * j;
                    point3 pu0, pu1, pv0, pv1;
                    s->Eval(u - h, v, pu0);
                    s->Eval(u + h, v, pu1);
                    s->Eval(u, v - k, pv0);
                    s->Eval(u, v + k, pv1);
                    // Steps in the direction of travel, from u0 towards u1 and v0 towards v1.
                    const vector3 side = Cross(Subtract(pu1, pu0), Subtract(pv1, pv0));
                    // Where the tangents are nearly parallel or vanish, side has no reliable
                    // direction. The limit is tiny because side scales with 4 * h * k, about 4e-6
                    // on a unit domain.
                    if (Length(side) > 1e-9f) {
                        EXPECT_GT(Dot(n, side), 0) << i << "," << j;
                    }
                }
            }
            for (const vector3& n : b.facetNormals) EXPECT_NEAR(Length(n), 1.0f, 1e-5f);
        }
    }
}

struct refusal {
    const char* name;
    std::function<bool()> make;  // whether a surface was made
    // An empty list means the surface is refused without any message.
    std::vector<std::string> messages;
};

TEST(SplineSurfaces, InvalidSurfacesAreRefusedWithTheirMessages) {
    std::vector<float> c16(16, 0.0f);
    std::vector<float> k41(42, 0.0f);
    for (int k = 0; k < 42; ++k) k41[k] = float(k);
    const refusal cases[] = {
        {"ctyp 9",
         [&] {
             return PmsurfP(9, 0, 1, 1, {0, 1}, {0, 1}, c16, c16, c16) != nullptr;
         },
         {"Bad ctyp in pmsurf!"}},
        {"ctyp 5",
         [&] {
             return PmsurfP(5, 0, 1, 1, {0, 1}, {0, 1}, c16, c16, c16) != nullptr;
         },
         {"Bad ctyp in pmsurf!"}},
        {"decreasing break points",
         [&] {
             return PmsurfP(3, 0, 1, 1, {1, 0}, {0, 1}, c16, c16, c16) != nullptr;
         },
         {}},
        {"coefficients missing",
         [&] {
             return PmsurfP(3, 0, 2, 1, {0, 1, 2}, {0, 1}, c16, c16, c16) != nullptr;
         },
         {}},
        {"K1 + M1 + 1 = 41",
         [&] {
             return RbsurfP({}, 38, 1, 2, 1, k41, {0, 0, 1, 1}, std::vector<float>(78, 1),
                            std::vector<point3>(78)) != nullptr;
         },
         {"Rbsurf arrays too small!"}},
        {"degree 5",
         [&] {
             std::vector<float> knots = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
             return RbsurfP({}, 5, 1, 5, 1, knots, {0, 0, 1, 1}, std::vector<float>(12, 1),
                            std::vector<point3>(12)) != nullptr;
         },
         {"Cannot handle rbsurf degrees higher than 3!"}},
        {"all knots equal",
         [&] {
             return RbsurfP({}, 1, 1, 1, 1, {1, 1, 1, 1}, {0, 0, 1, 1}, std::vector<float>(4, 1),
                            std::vector<point3>(4)) != nullptr;
         },
         {}},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        EXPECT_FALSE(c.make());
        EXPECT_EQ(dialogue.Messages(), c.messages);
    }
}

TEST(SplineSurfaces, ControlNetsAreMarkedWhenShown) {
    scriptedDialogue dialogue;
    auto s = BezierPatchesP(1, 1, BumpNet(), 2, 2);
    test::linearDisplay d;
    test::recordingDevice device;
    s->DrawCtlPts(device, d);
    int strokes = 0;
    for (const auto& op : device.ops) strokes += op.kind == 'L';
    EXPECT_EQ(strokes, 2 * 16);  // a cross at each of the 16 net points
    auto r = Make(RandomBicubic(false));
    EXPECT_TRUE(r->HasCtlPts());
    // A surface given by coefficients has no net to show.
    EXPECT_FALSE(UnitSquare()->HasCtlPts());
    r->ToggleCtlPts();
    EXPECT_TRUE(r->showCtl);
}

}  // namespace
}  // namespace tarn
