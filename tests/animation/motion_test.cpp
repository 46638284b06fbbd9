// Frame motions and path motions: the tick rule, the paths' stepping and turning, copies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/motions.h"
#include "animation/paths.h"
#include "geometry/frame.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/dummy_shape.h"
#include "shapes/motion_timer.h"
#include "shapes/world.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

constexpr float kDegree = 0.017453f;

frame Translation(float x, float y, float z) {
    frame f;
    SetOrigin(f, {x, y, z});
    return f;
}

void ExpectNear(const vector3& actual, const vector3& expected, float tol,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

std::unique_ptr<pwlPath> PathThrough(std::vector<point3> points, int res) {
    auto curve = std::make_unique<pwlCurve>(std::move(points));
    curve->SetPathRes(res);
    return std::make_unique<pwlPath>(std::move(curve));
}

// --- the tick rule ---

// A motion drifting by (1, 0, 0) a move: the shape's x is the number of moves made. A motion
// skips maxDelay ticks between two moves, so it moves on one tick out of maxDelay + 1.
TEST(MotionTick, MovesOnOneTickOutOfMaxDelayPlusOne) {
    struct row {
        int maxDelay, delay;
        bool active;
        std::vector<int> moveTicks;  // ticks 1..30 on which the shape moves
    };
    const row rows[] = {
        {10, 0, true, {1, 12, 23}},
        {5, 5, true, {6, 12, 18, 24, 30}},
        {1, 0, true, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}},
        {2, 1, true, {2, 5, 8, 11, 14, 17, 20, 23, 26, 29}},
        {0, 0, true, {}},   // below one: every tick, filled below
        {-3, 0, true, {}},  // likewise
        {10, 0, false, {}},
    };
    for (const row& r : rows) {
        std::vector<int> expected = r.moveTicks;
        if (r.active && r.maxDelay < 1)
            for (int t = 1; t <= 30; ++t) expected.push_back(t);
        dummyShape s;
        frameMotion m(Translation(1, 0, 0));
        m.maxDelay = r.maxDelay;
        m.delay = r.delay;
        m.active = r.active;
        std::vector<int> moved;
        for (int t = 1; t <= 30; ++t) {
            const float before = s.frameOf[12];
            m.Tick(s);
            if (s.frameOf[12] != before) moved.push_back(t);
        }
        EXPECT_EQ(moved, expected) << "maxDelay " << r.maxDelay << " delay " << r.delay;
        EXPECT_EQ(m.moves, expected.size());
    }
}

// A hidden shape's motion waits; shown again it goes on from where it was.
TEST(MotionTick, HiddenShapesWaitAndResume) {
    dummyShape s;
    s.SetMotion(std::make_unique<frameMotion>(Translation(1, 0, 0)));
    s.motionP->maxDelay = 0;  // a move on every tick
    std::vector<shape*> shapes{&s};
    AdvanceMotions(shapes, 3);
    s.SetVisible(false);
    AdvanceMotions(shapes, 5);
    EXPECT_FLOAT_EQ(s.frameOf[12], 3);
    s.SetVisible(true);
    AdvanceMotions(shapes, 2);
    EXPECT_FLOAT_EQ(s.frameOf[12], 5);
}

// A move that would take a frame out of range (not finite, or an origin beyond 1e30) is not
// made: the motion stops with its status text, and the shapes stay where they were.
TEST(MotionTick, AMoveOutOfRangeIsNotMade) {
    frame grow;  // scales the x axis by 1e20: the second move overflows it
    grow[0] = 1e20f;
    const struct {
        const char* what;
        frame increment;
        float childX;  // a child's origin x (the parent starts at the origin)
        int moves;     // moves made before the one refused
    } cases[] = {
        {"drifting past 1e30", Translation(3e29f, 0, 0), 0, 3},
        {"a child drifting past 1e30", Translation(3e29f, 0, 0), 3.5e29f, 2},
        {"an axis growing past the floats", grow, 0, 1},
        {"a step straight to infinity", Translation(3e38f, 3e38f, 0), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptedDialogue dialogue;
        world w;
        std::unique_ptr<shape> parent = std::make_unique<dummyShape>();
        std::unique_ptr<shape> child = std::make_unique<dummyShape>();
        child->frameOf[12] = c.childX;
        shape* p = parent.get();
        shape* k = child.get();
        ASSERT_EQ(w.AddToWorld(parent, "parent"), kAdded);
        w.SetCurrent(p);
        ASSERT_EQ(w.AddToWorld(child, "child"), kAdded);
        ASSERT_EQ(k->nodeP->parent, p->nodeP);
        p->SetMotion(std::make_unique<frameMotion>(c.increment));
        p->motionP->maxDelay = 0;  // a move on every tick
        std::vector<shape*> shapes{p};
        AdvanceMotions(shapes, c.moves);
        const frame parentBefore = p->frameOf, childBefore = k->frameOf;
        EXPECT_TRUE(p->motionP->active);
        AdvanceMotions(shapes, 5);
        EXPECT_FALSE(p->motionP->active);
        EXPECT_EQ(dialogue.LastStatus(), kMotionOutOfRange);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(p->frameOf[i], parentBefore[i]);
            EXPECT_EQ(k->frameOf[i], childBefore[i]);
        }
    }
}

// --- paths ---

// One lap of a closed square takes resolution moves; the shape turns a quarter at each corner,
// about +z whichever way round the square runs, and is back where it started.
TEST(PathMotion, ClosedSquareReturnsToItsStartAfterOneRound) {
    const std::vector<point3> anticlockwise{
        {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, -5, 0}, {5, -5, 0}};
    const std::vector<point3> clockwise{{5, -5, 0}, {-5, -5, 0}, {-5, 5, 0}, {5, 5, 0}, {5, -5, 0}};
    struct row {
        const char* name;
        std::vector<point3> square;
        point3 afterQuarter;    // the second corner
        vector3 xAfterQuarter;  // the shape's x axis there, turned by the first corner
    };
    const row rows[] = {
        {"anticlockwise", anticlockwise, {5, 5, 0}, {0, 1, 0}},
        {"clockwise", clockwise, {-5, -5, 0}, {0, -1, 0}},
    };
    for (const row& r : rows) {
        dummyShape s;
        s.SetMotion(std::make_unique<pathMotion>(PathThrough(r.square, 128)));
        ExpectNear(Origin(s.frameOf), {5, -5, 0}, 0, std::string(r.name) + " start");
        s.motionP->maxDelay = 0;  // a move on every tick
        for (int i = 0; i < 32; ++i) s.motionP->Tick(s);
        ExpectNear(Origin(s.frameOf), r.afterQuarter, 1e-5f, std::string(r.name) + " quarter");
        ExpectNear(XAxis(s.frameOf), r.xAfterQuarter, 1e-5f, std::string(r.name) + " x");
        ExpectNear(ZAxis(s.frameOf), {0, 0, 1}, 1e-5f, std::string(r.name) + " z stays up");
        for (int i = 32; i < 128; ++i) s.motionP->Tick(s);
        ExpectNear(Origin(s.frameOf), {5, -5, 0}, 1e-5f, std::string(r.name) + " lap");
        ExpectNear(XAxis(s.frameOf), {1, 0, 0}, 1e-5f, std::string(r.name) + " lap x");
        ExpectNear(YAxis(s.frameOf), {0, 1, 0}, 1e-5f, std::string(r.name) + " lap y");
    }
}

// An open path stops at its end and the shape keeps its last orientation there.
TEST(PathMotion, OpenPathStopsAtItsEnd) {
    dummyShape s;
    s.SetMotion(std::make_unique<pathMotion>(PathThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 4)));
    s.motionP->maxDelay = 0;  // a move on every tick
    for (int i = 0; i < 4; ++i) s.motionP->Tick(s);
    ExpectNear(Origin(s.frameOf), {10, 10, 0}, 1e-5f, "end");
    ExpectNear(XAxis(s.frameOf), {0, 1, 0}, 1e-5f, "turned at the corner");
    for (int i = 0; i < 10; ++i) s.motionP->Tick(s);
    ExpectNear(Origin(s.frameOf), {10, 10, 0}, 1e-5f, "still at the end");
    ExpectNear(XAxis(s.frameOf), {0, 1, 0}, 1e-5f, "still turned");
    EXPECT_FLOAT_EQ(GetPath(s.motionP.get())->curT, 2);
}

// A circle of radius 3 about (1, 2, 0): every move keeps the shape on the circle with its x
// axis along the circle's tangent, and a lap of 36 moves brings it back.
TEST(PathMotion, SmoothPathOnACircleKeepsTheShapeOnTheCircle) {
    auto c = MakeCircle(3, 36);
    c->frameOf = Translation(1, 2, 0);
    dummyShape s;
    s.SetMotion(std::make_unique<pathMotion>(std::make_unique<smoothPath>(std::move(c))));
    ExpectNear(Origin(s.frameOf), {4, 2, 0}, 1e-5f, "start");
    s.motionP->maxDelay = 0;  // a move on every tick
    for (int i = 1; i <= 50; ++i) {
        s.motionP->Tick(s);
        const point3 p = Origin(s.frameOf);
        const vector3 radial{p.x - 1, p.y - 2, p.z};
        ASSERT_NEAR(Length(radial), 3, 1e-4f) << "move " << i;
        ASSERT_NEAR(p.z, 0, 1e-6f) << "move " << i;
        // The shape's x axis started radial, (1, 0, 0): turning with the tangent keeps it so.
        ASSERT_NEAR(Dot(XAxis(s.frameOf), radial), 3, 1e-3f) << "move " << i;
        if (i == 36) ExpectNear(p, {4, 2, 0}, 1e-4f, "one lap");
    }
}

// The initial frames of the two paths, worked by hand.
TEST(PathFrames, StartFrames) {
    // First segment along (0, 3, 4)/5: y is the level direction (-0.6, 0, 0) made unit.
    pwlPath tilted(std::make_unique<pwlCurve>(std::vector<point3>{{1, 1, 1}, {1, 4, 5}}));
    ExpectNear(tilted.curPt, {1, 1, 1}, 0, "pwl start");
    ExpectNear(Column0(tilted.curRm), {0, 0.6f, 0.8f}, 1e-6f, "pwl x");
    ExpectNear(Column2(tilted.curRm), {0, -0.8f, 0.6f}, 1e-6f, "pwl z");
    // Straight up: the level direction vanishes and y is (1, 0, 0).
    pwlPath up(std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {0, 0, 2}}));
    ExpectNear(Column0(up.curRm), {0, 0, 1}, 0, "vertical x");
    ExpectNear(Column2(up.curRm), {0, 1, 0}, 0, "vertical z");
    // A circle starts at (r, 0, 0) heading (0, 1, 0) with y towards the centre.
    smoothPath round(MakeCircle(2, 12));
    ExpectNear(round.curPt, {2, 0, 0}, 1e-6f, "circle start");
    ExpectNear(Column0(round.curRm), {0, 1, 0}, 1e-5f, "circle x");
    ExpectNear(Column2(round.curRm), {0, 0, 1}, 1e-5f, "circle z");
}

// --- what a move reaches ---

TEST(MotionReach, FrameMotionsMoveTheSubtreePathMotionsOnlyTheShape) {
    scriptedDialogue dialogue;
    world w;
    for (bool framed : {true, false}) {
        w.ClearWorld();
        std::unique_ptr<shape> parent = std::make_unique<dummyShape>();
        std::unique_ptr<shape> child = std::make_unique<dummyShape>();
        shape* p = parent.get();
        shape* c = child.get();
        ASSERT_EQ(w.AddToWorld(parent, "parent"), kAdded);
        ASSERT_EQ(w.MakeChild(*p, child, "child"), kAdded);
        if (framed)
            p->SetMotion(std::make_unique<frameMotion>(Translation(0, 0, 1)));
        else
            p->SetMotion(std::make_unique<pathMotion>(PathThrough({{0, 0, 0}, {4, 0, 0}}, 4)));
        p->motionP->maxDelay = 0;  // a move on every tick
        w.MotionTick(2);
        EXPECT_FLOAT_EQ(c->frameOf[14], framed ? 2 : 0) << "child, frame motion " << framed;
        EXPECT_FLOAT_EQ(p->frameOf[framed ? 14 : 12], 2) << "parent, frame motion " << framed;
    }
}

// --- copies ---

TEST(MotionCopy, FrameMotionsCopyWholePathMotionsStartStopped) {
    frameMotion spin(Translation(0, 1, 0));
    spin.maxDelay = 7;
    spin.delay = 3;
    spin.active = false;
    auto spinCopy = spin.Copy();
    ASSERT_NE(spinCopy->AsFrameMotion(), nullptr);
    EXPECT_EQ(spinCopy->AsFrameMotion()->incFrame[13], 1);
    EXPECT_EQ(std::vector<int>({spinCopy->active, spinCopy->maxDelay, spinCopy->delay}),
              std::vector<int>({false, 7, 3}));

    pathMotion ride(PathThrough({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 16));
    ride.delay = 4;
    auto rideCopy = ride.Copy();
    ASSERT_NE(rideCopy->AsPathMotion(), nullptr);
    EXPECT_EQ(std::vector<int>({rideCopy->active, rideCopy->maxDelay, rideCopy->delay}),
              std::vector<int>({false, 1000, 0}));
    pathObject* copied = GetPath(rideCopy.get());
    EXPECT_NE(&copied->Curve(), &ride.path->Curve()) << "the copy owns its own curve";
    EXPECT_EQ(copied->GetRes(), 16);
    ride.path->SetRes(3);
    EXPECT_EQ(copied->GetRes(), 16);
}

// --- messages ---

TEST(PathMessages, ZeroTangentAndMissingPolyline) {
    scriptedDialogue dialogue;
    // A repeated point: the move onto it has no tangent, keeps the old x axis and goes on.
    dummyShape s;
    s.SetMotion(
        std::make_unique<pathMotion>(PathThrough({{0, 0, 0}, {0, 2, 0}, {0, 2, 0}, {2, 2, 0}}, 6)));
    s.motionP->maxDelay = 0;  // a move on every tick
    for (int i = 0; i < 2; ++i) s.motionP->Tick(s);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Zero tangent in NextPosition!"});
    ExpectNear(Origin(s.frameOf), {0, 2, 0}, 1e-6f, "on the repeated point");
    ExpectNear(XAxis(s.frameOf), {1, 0, 0}, 0, "orientation kept");
    for (int i = 2; i < 5; ++i) s.motionP->Tick(s);
    ExpectNear(Origin(s.frameOf), {1, 2, 0}, 1e-6f, "the motion goes on");

    dialogue.Clear();
    pwlPath none(std::make_unique<pwlCurve>(std::vector<point3>{}));
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Impossible case in pwlPath constructor!"});
    ExpectNear(none.curPt, {0, 0, 0}, 0, "origin");
    ExpectNear(Column0(none.curRm), {1, 0, 0}, 0, "identity");
}

// A path stuck on one point (every point the same) has no tangent on any move: it is told at
// the first move of the run, not at every tick.
TEST(PathMessages, ARunOfZeroTangentsIsToldOnce) {
    scriptedDialogue dialogue;
    dummyShape s;
    s.SetMotion(std::make_unique<pathMotion>(PathThrough({{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 8)));
    s.motionP->maxDelay = 0;
    for (int i = 0; i < 20; ++i) s.motionP->Tick(s);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Zero tangent in NextPosition!"});
    ExpectNear(Origin(s.frameOf), {1, 1, 0}, 1e-6f, "on the point");
}

}  // namespace
}  // namespace tarn
