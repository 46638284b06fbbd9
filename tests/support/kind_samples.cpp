#include "tests/support/kind_samples.h"

#include "robots/robot.h"
#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/discrete/lbld_points.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/discrete/sweeps.h"
#include "shapes/dummy_shape.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "shapes/surfaces/rvsurf.h"
#include "shapes/surfaces/tcsurf.h"

namespace tarn::test {
namespace {

// The first corner is not repeated at the end. FacetShapeP gets a bare pointer and a count of 4,
// so that count has to follow the number of corners.
const std::vector<point3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// One bicubic Bezier patch over the unit square, with its net.
std::unique_ptr<shape> BezierPatch() {
    std::vector<point3> net;
    // Sixteen points, row after row, with c running fastest. The heights keep the net from being
    // flat: r = 1, c = 2 is point 6, at (2/3, 1/3, 2), as 5 % 3 = 2.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) net.push_back({c / 3.0f, r / 3.0f, float((r + 2 * c) % 3)});
    return BezierPatchesP(1, 1, std::move(net), 5, 4);
}

// A rational biquadratic 3 x 2 net.
std::unique_ptr<shape> RationalSurface() {
    rbsurfFlags f;
    f.formNo = 2;
    f.polynomial = 0;
    std::vector<point3> p;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) p.push_back({float(i), float(j), float(i * j)});
    // Six knots for three points give degree 2 one way; four knots for two points give degree 1
    // the other. The six weights match the six points in number, and go with polynomial being
    // cleared.
    return RbsurfP(f, 2, 1, 2, 1, {0, 0, 0, 1, 1, 1}, {0, 0, 2, 2}, {1, 0.5f, 1, 2, 1, 1}, p);
}

// A frame, a hue and a description, then the body where the kind makes one.
std::unique_ptr<shape> Dressed(std::unique_ptr<shape> s, bool makeBody = true) {
    // Elements 12 and 13 are the x and y translation. The frame is assigned, not composed, so it
    // replaces whatever frame the factory gave the shape.
    frame f = kIdentityFrame;
    f[12] = 1.5f;
    f[13] = -2;
    s->frameOf = f;
    s->hue = MakeColour(10, 200, 30);
    s->SetDescription("sample");
    if (makeBody) s->MakeBody();
    return s;
}

std::unique_ptr<shape> Labelled() {
    pointLabel tip;
    tip.px = 1;
    tip.txt = "tip";
    tip.size = 12;
    pointLabel blank;  // a label without a text
    blank.px = 0;
    return Dressed(
        std::make_unique<lbldPoints>(true, std::vector<point3>{{0, 0, 0}, {1, 2, 3}, {4, 5, 6}},
                                     std::vector<pointLabel>{tip, blank}),
        false);
}

// Labels without texts, last in the record: their text records are 4 bytes each.
std::unique_ptr<shape> BlankLabels() {
    pointLabel blank;
    blank.px = 0;
    return Dressed(std::make_unique<lbldPoints>(false, std::vector<point3>{{1, 1, 1}},
                                                std::vector<pointLabel>{blank, blank, blank}),
                   false);
}

std::unique_ptr<shape> Spline() {
    // Each coordinate has 8 coefficients, 4 for each of the 2 spans. Read as rising powers of a
    // local parameter, the spans are (t, t^2, 3) and (1 + t + t^2 / 2, 1 + 2t, 3), which meet at
    // (1, 1, 3) with the same slope (1, 2, 0).
    auto s = PmsplineP(4, 1, 2, {0, 1, 2}, {0, 1, 0, 0, 1, 1, 0.5f, 0}, {0, 0, 1, 0, 1, 2, 0, 0},
                       {3, 0, 0, 0, 3, 0, 0, 0});
    // Has to happen before the std::move below, which leaves s null.
    s->auxP = std::make_unique<std::vector<point3>>(8, point3{1, 2, 3});
    s->SetDomain(0, 2);
    return Dressed(std::move(s), false);
}

// Six knots for three control points make the degree 2, and the tripled end knots make the curve
// start at (1, 0, 0) and end at (0, 1, 0). The last argument is the normal of the plane z = 0 that
// holds the points.
std::unique_ptr<shape> RationalCircle() {
    rbsFlags f;
    f.polynomial = 0;
    return Dressed(RbsplineP(f, 2, 2, {0, 0, 0, 1, 1, 1}, {1, 0.5f, 1},
                             {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1}));
}

std::unique_ptr<shape> Sweep() {
    // kSquare is constant and open, so a copy takes the first corner again as a fifth point.
    std::vector<point3> closed = kSquare;
    closed.push_back(kSquare.front());
    const polyCurve square(closed);
    return Dressed(ExtrudePolyline(square, {0, 0, 2}, true, true), false);
}

// A robot that has walked a step along a closed path, its joints away from their start.
std::unique_ptr<shape> WalkingRobot() {
    // Dressed would overwrite the robot's frame, so the hue and description are set here instead.
    // The path is a triangle, 3 + 3 + 4.24 long; it is handed over before the reset and the step,
    // and the body is made after them.
    auto r = std::make_unique<robot>(2.0f);
    r->SetPath(std::make_unique<pwlPath>(std::make_unique<pwlCurve>(
        std::vector<point3>{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 0, 0}})));
    r->ResetRobot();
    r->Walk(1);
    r->SetHue(MakeColour(10, 200, 30));
    r->SetDescription("sample");
    r->MakeBody();
    return r;
}

}  // namespace

const std::vector<kindSample>& EveryKindSample() {
    static const std::vector<kindSample> samples = {
        {"dummy_shape", "dummy shape", kindCode::dummyShape,
         [] { return Dressed(std::make_unique<dummyShape>()); }},
        {"dpoints", "dpoints", kindCode::dpoints,
         [] {
             return Dressed(std::make_unique<dpoints>(
                                std::vector<point3>{{0, 0, 0}, {1.5f, -2, 0.25f}, {3, 3, 3}}),
                            false);
         }},
        {"lbld_points", "lbldPoints", kindCode::lbldPoints, Labelled},
        {"lbld_points_blank", "lbldPoints", kindCode::lbldPoints, BlankLabels},
        {"frm_obj", "frmObj", kindCode::frmObj,
         [] { return Dressed(std::make_unique<frmObj>(kIdentityFrame, 3.0f)); }},
        {"poly_curve", "polyCurve", kindCode::polyCurve,
         [] { return Dressed(std::make_unique<polyCurve>(kSquare), false); }},
        {"pwl_curve", "pwlCurve", kindCode::pwlCurve,
         [] {
             return Dressed(
                 std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}),
                 false);
         }},
        {"multi_curve", "multiCurve", kindCode::multiCurve,
         [] {
             return Dressed(std::make_unique<multiCurve>(
                                std::vector<point3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}),
                            false);
         }},
        {"dcircle", "dcircle", kindCode::dcircle,
         [] { return Dressed(std::make_unique<dcircle>(2.0f, 5)); }},
        {"ellipse", "ellipse", kindCode::ellipse,
         [] { return Dressed(std::make_unique<ellipse>(3.0f, 2.0f)); }},
        {"circle_arc", "circle", kindCode::circle, [] { return Dressed(MakeArc(2, 0, 1, 7)); }},
        {"pmspline", "pmspline", kindCode::pmspline, Spline},
        {"rational_circle", "rbspline", kindCode::rbspline, RationalCircle},
        {"clamped_bspline", "rbspline", kindCode::rbspline,
         [] { return Dressed(ClampedBsplineP(kSquare, 6), false); }},
        {"block", "block", kindCode::block,
         [] { return Dressed(std::make_unique<block>(1, 2, 3)); }},
        {"facet", "facet", kindCode::facet, [] { return Dressed(FacetShapeP(4, kSquare.data())); }},
        {"gen_dsurf", "genDsurf", kindCode::genDsurf, Sweep},
        {"dsphere", "dsphere", kindCode::dsphere,
         [] { return Dressed(std::make_unique<dsphere>(1.0f, 5)); }},
        {"dcone", "dcone", kindCode::dcone,
         [] { return Dressed(std::make_unique<dcone>(1.0f, 2.0f, 6, true)); }},
        {"dcylinder", "dcylinder", kindCode::dcylinder,
         [] { return Dressed(std::make_unique<dcylinder>(1.0f, 2.0f, 7, false)); }},
        {"tcsurf", "tcsurf", kindCode::tcsurf,
         [] {
             auto c = std::make_unique<ellipse>(2.0f, 1.0f);
             c->Translate({0, 0, 1});
             return Dressed(std::make_unique<tcsurf>(0.5f, 0.0f, 2.0f, std::move(c)), false);
         }},
        {"cylinder", "cylinder", kindCode::cylinder,
         [] { return Dressed(std::make_unique<cylinder>(1.5f, 2.0f), false); }},
        {"rvsurf", "rvsurf", kindCode::rvsurf,
         [] {
             return Dressed(std::make_unique<rvsurf>(MakeArc(1, 0.2f, 2.5f, 6), 0.0f, 4.0f, false),
                            false);
         }},
        {"sphere", "sphere", kindCode::sphere,
         [] { return Dressed(std::make_unique<sphere>(1.25f), false); }},
        // Surface bodies are never stored: the samples go without, so their records read back
        // to the same bytes.
        {"bezier_pmsurf", "pmsurf", kindCode::pmsurf, [] { return Dressed(BezierPatch(), false); }},
        {"rational_rbsurf", "rbsurf", kindCode::rbsurf,
         [] { return Dressed(RationalSurface(), false); }},
        {"block_arm", "blockArm", kindCode::blockArm,
         [] {
             const float angles[4] = {5, 20, -35, 60};
             auto arm = std::make_unique<blockArm>(0.5f, 3, 0.4f, 2, 0.3f, 1, angles);
             arm->Transform(kIdentityFrame);
             arm->Translate({1.5f, -2, 0});
             arm->SetJoint(2, 10);
             return Dressed(std::move(arm));
         }},
        {"robot", "robot", kindCode::robot,
         [] {
             auto r = std::make_unique<robot>(6.0f);
             r->Translate({1.5f, -2, 0});
             r->nSteps = 8;
             return Dressed(std::move(r));
         }},
        {"walking_robot", "robot", kindCode::robot, WalkingRobot},
    };
    return samples;
}

}  // namespace tarn::test
