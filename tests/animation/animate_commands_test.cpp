// The ANIMATE commands over a world without views: their questions, messages and results.
#include "animation/animate_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "animation/motions.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/dummy_shape.h"
#include "shapes/world.h"
#include "tests/shell/interaction_fixture.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

class animateCommands : public ::testing::Test {
protected:
    animateCommands() {
        // Every list answers with the next queued name (or nothing when none is queued).
        w.SetListChooser([this](const std::string& title, const world::choiceNamer&,
                                const world::choiceCommand& command) {
            lists.push_back(title);
            if (choices.empty()) return command(nullptr);
            const std::string name = choices.front();
            choices.erase(choices.begin());
            command(name.c_str());
        });
    }
    // The record as a new session has it.
    void ResetState() {
        state.mover = nullptr;
        state.moverName.clear();
        state.animationMode = false;
    }

    shape* Add(std::unique_ptr<shape> s, const std::string& name) {
        // The raw pointer is taken first because s may be empty once AddToWorld has taken the
        // shape over. Tests then use the pointer while the world holds the shape.
        shape* added = s.get();
        EXPECT_EQ(w.AddToWorld(s, name), kAdded);
        return added;
    }
    shape* AddBox(const std::string& name) { return Add(std::make_unique<block>(1, 1, 1), name); }

    scriptedDialogue dialogue;
    fakeViews views;
    interaction modes{views};
    animateState state{modes};
    world w;
    std::vector<std::string> lists;
    std::vector<std::string> choices;
};

// Each command refused for want of a mover, a motion or a path motion, with its text.
TEST_F(animateCommands, RefusalsAndTheirTexts) {
    const std::string needShape = "Need to select a shape first!";
    const std::string needMotion = "Need to select a shape with a motion first!";
    const std::string needPath = "Need to select a shape with a path motion first!";
    struct row {
        const char* name;
        void (*command)(animateState&, world&);
        int mover;  // 0 none, 1 a box without motion, 2 a box with a frame motion
        std::vector<std::string> statuses, messages;
    };
    const row rows[] = {
        {"Frame", CreateFrameMotion, 0, {needShape}, {}},
        {"Path Create", CreatePathMotion, 0, {needShape}, {}},
        {"Path Select", SelectPathMotion, 0, {needShape}, {}},
        {"Start", StartMotion, 0, {needMotion}, {}},
        {"Stop", StopMotion, 0, {needMotion}, {}},
        {"Speed", SetMotionSpeed, 0, {needMotion}, {}},
        {"Res", SetPathResolution, 0, {needMotion}, {}},
        {"H/Sh Path", ToggleShowPath, 0, {needMotion}, {}},
        {"Start, no motion",
         StartMotion,
         1,
         {},
         {"Can only start moving an object that has a motion!"}},
        {"Stop, no motion",
         StopMotion,
         1,
         {},
         {"Can only stop moving an object that has a motion!"}},
        {"Speed, no motion", SetMotionSpeed, 1, {needMotion}, {}},
        {"Res, frame motion", SetPathResolution, 2, {needPath}, {}},
        {"H/Sh Path, frame motion", ToggleShowPath, 2, {needPath}, {}},
        {"Sel Shape, none chosen", SelectShapeToMove, 0, {"No new object was selected!"}, {}},
        {"SelMoving, none chosen",
         SelectMovingShape,
         0,
         {"No shape with motion was selected!"},
         {}},
    };
    for (const row& r : rows) {
        w.ClearWorld();
        ResetState();
        shape* box = AddBox("box");
        if (r.mover == 2) box->SetMotion(std::make_unique<frameMotion>(frame{}));
        if (r.mover > 0) SetMover(state, box);
        dialogue.Clear();
        r.command(state, w);
        EXPECT_EQ(dialogue.Statuses(), r.statuses) << r.name;
        EXPECT_EQ(dialogue.Messages(), r.messages) << r.name;
    }
}

// The mover is forgotten once it has left, removed or cleared away, and a shape made later at
// its address under another name is not taken for it.
TEST_F(animateCommands, MoverIsForgottenWhenItLeavesTheWorld) {
    for (bool clear : {false, true}) {
        shape* box = AddBox("box");
        choices = {"box"};
        SelectShapeToMove(state, w);
        EXPECT_EQ(lists.back(), "OBJECTS");
        EXPECT_EQ(Mover(state, w), box);
        if (clear)
            w.ClearWorld();
        else
            ASSERT_EQ(w.RemoveShape(box, true), kRemoved);
        EXPECT_EQ(Mover(state, w), nullptr) << "clear " << clear;
    }
    shape* kept = AddBox("kept");
    SetMover(state, kept);
    kept->nodeP->name = "renamed";  // as a new shape at the same address would be named
    EXPECT_EQ(Mover(state, w), nullptr);
    kept->nodeP->name = "kept";
    SetMover(state, kept);
    AddBox("other");
    ASSERT_EQ(w.RemoveShape(w.FindInWorld("other"), true), kRemoved);
    EXPECT_EQ(Mover(state, w), kept) << "another shape leaving keeps the mover";
}

// "Frame" asks before replacing a motion, insists on six numbers, and turns degrees into the
// increment frame.
TEST_F(animateCommands, FrameMotionFromRollPitchYaw) {
    shape* box = AddBox("box");
    box->SetMotion(std::make_unique<frameMotion>(frame{}));
    motion* old = box->motionP.get();
    SetMover(state, box);
    dialogue.No();
    CreateFrameMotion(state, w);
    EXPECT_EQ(box->motionP.get(), old) << "NO keeps the old motion";

    // Fewer than six numbers, or one that is not finite, are asked again.
    dialogue.Yes().Answer("1 2 3").Answer("0 0 0 1e400 0 0").Answer("nan 0 0 0 0 0");
    dialogue.Answer("0 0 90 1 0 0");
    CreateFrameMotion(state, w);
    const std::string prompt = "New r-p-y frame (angles in degrees): ";
    EXPECT_EQ(dialogue.Questions(),
              (std::vector<std::string>{"Sure you want to delete the old motion! ",
                                        "Sure you want to delete the old motion! ", prompt, prompt,
                                        prompt, prompt}));
    EXPECT_EQ(dialogue.Defaults(), (std::vector<std::string>{"0 0 0 0 0 0", "1 2 3",
                                                             "0 0 0 1e400 0 0", "nan 0 0 0 0 0"}));
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>(3, "Invalid input!"));
    frameMotion* m = box->motionP->AsFrameMotion();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->active);
    EXPECT_EQ(m->maxDelay, 10);
    EXPECT_EQ(m->delay, 0);
    // A quarter turn about z (by 90 x 0.017453 radians) and a step along x.
    EXPECT_NEAR(m->incFrame[0], std::cos(1.57077f), 1e-6f);
    EXPECT_NEAR(m->incFrame[1], 1, 1e-6f);
    EXPECT_FLOAT_EQ(m->incFrame[12], 1);

    dialogue.Yes().Cancel();
    CreateFrameMotion(state, w);
    EXPECT_EQ(box->motionP.get(), m) << "a cancel makes nothing";
}

// Speed: whole numbers from 0 to 1000; 0 stops, s gives maxDelay floor(1000 / s).
TEST_F(animateCommands, SpeedInMovesPerSecond) {
    shape* box = AddBox("box");
    box->SetMotion(std::make_unique<frameMotion>(frame{}));
    SetMover(state, box);
    dialogue.Answer("1001").Answer("-1").Answer("abc").Answer("2.5").Answer("3");
    SetMotionSpeed(state, w);
    EXPECT_EQ(dialogue.Defaults(), (std::vector<std::string>{"100", "1001", "-1", "abc", "2.5"}));
    EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{"Invalid input!", "Invalid input!"}))
        << "a speed that is not a whole number is asked again";
    EXPECT_EQ(box->motionP->maxDelay, 333);
    dialogue.Answer("1000");
    SetMotionSpeed(state, w);
    EXPECT_EQ(box->motionP->maxDelay, 1);
    dialogue.Clear();
    dialogue.Answer("0");
    SetMotionSpeed(state, w);
    EXPECT_EQ(dialogue.Defaults(), std::vector<std::string>{"1000"});
    EXPECT_FALSE(box->motionP->active);
    EXPECT_EQ(box->motionP->maxDelay, 1);
}

// Start warns until the animation mode is on; Start All and Stop  All run and stop the timer.
TEST_F(animateCommands, StartStopAndTheAnimationMode) {
    shape* box = AddBox("box");
    box->SetMotion(std::make_unique<frameMotion>(frame{}));
    box->motionP->active = false;
    SetMover(state, box);
    StartMotion(state, w);
    EXPECT_TRUE(box->motionP->active);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Motion will only start if animation mode turned on!"});
    StartAllMotions(state, w);
    EXPECT_TRUE(w.TimerRunning());
    dialogue.Clear();
    StartMotion(state, w);
    EXPECT_TRUE(dialogue.Messages().empty());
    StopMotion(state, w);
    EXPECT_FALSE(box->motionP->active);
    StopAllMotions(state, w);
    EXPECT_FALSE(w.TimerRunning());
    EXPECT_FALSE(state.animationMode);
}

// PATH "Select": a copy of the chosen curve becomes the path; the mover goes to its start.
TEST_F(animateCommands, SelectedCurvesBecomePaths) {
    shape* box = AddBox("box");
    SetMover(state, box);
    dialogue.Answer("P");
    SelectPathMotion(state, w);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"There are no appropriate shapes in the world!"});

    auto track = std::make_unique<pwlCurve>(std::vector<point3>{{2, 3, 0}, {6, 3, 0}});
    shape* trackShape = Add(std::move(track), "track");
    dialogue.Clear();
    choices = {"track"};
    dialogue.Answer("p");
    SelectPathMotion(state, w);
    EXPECT_EQ(lists.back(), "PCURVES");
    pathObject* p = GetPath(box->motionP.get());
    ASSERT_NE(p, nullptr);
    EXPECT_NE(&p->Curve(), trackShape) << "the path owns a copy";
    EXPECT_TRUE(box->motionP->active);
    EXPECT_EQ(box->motionP->maxDelay, 10);
    EXPECT_EQ(Origin(box->frameOf).x, 2);
    EXPECT_EQ(Origin(box->frameOf).y, 3);

    Add(MakeCircle(2, 12), "ring");
    choices = {"ring"};
    dialogue.Clear();
    dialogue.No().Yes().Answer("S");
    SelectPathMotion(state, w);  // NO keeps the pwl path
    EXPECT_EQ(GetPath(box->motionP.get()), p);
    SelectPathMotion(state, w);
    EXPECT_EQ(dialogue.Questions(),
              (std::vector<std::string>{"Sure you want to delete the old motion? ",
                                        "Sure you want to delete the old motion? ",
                                        "Select (S)mooth or (P)iecewise linear curve? (S/P) "}));
    EXPECT_EQ(lists.back(), "PRM CURVS");
    pathObject* smooth = GetPath(box->motionP.get());
    ASSERT_NE(smooth, nullptr);
    EXPECT_EQ(smooth->Curve().Kind(), 3);
    EXPECT_NEAR(Origin(box->frameOf).x, 2, 1e-6f) << "the circle starts at (r, 0, 0)";

    // Res and H/Sh Path on the smooth path.
    dialogue.Clear();
    dialogue.Answer("0").Answer("24");
    SetPathResolution(state, w);
    EXPECT_EQ(dialogue.Defaults(), (std::vector<std::string>{"12", "0"}));
    EXPECT_EQ(smooth->GetRes(), 24);
    ToggleShowPath(state, w);
    EXPECT_FALSE(smooth->Curve().visible);
    ToggleShowPath(state, w);
    EXPECT_TRUE(smooth->Curve().visible);
}

// The example movers, as the TESTS panel makes them.
TEST_F(animateCommands, ExampleMovers) {
    MakeFrameMover(w);
    MakePathMover(w);
    // StartAllMotions was not called here; adding the movers is enough to start the timer.
    EXPECT_TRUE(w.TimerRunning()) << "a shape with a motion entered the world";
    shape* turning = w.FindInWorld("movFrBox");
    shape* riding = w.FindInWorld("movPBox");
    ASSERT_TRUE(turning && riding);
    EXPECT_EQ(Origin(turning->frameOf).x, 7);
    EXPECT_EQ(Origin(turning->frameOf).y, -7);
    frameMotion* spin = turning->motionP->AsFrameMotion();
    ASSERT_NE(spin, nullptr);
    // The flag and the two counters are compared as one list of ints. Here delay begins at
    // maxDelay, unlike a motion made by "Frame", where it begins at 0.
    EXPECT_EQ(std::vector<int>({spin->active, spin->maxDelay, spin->delay}),
              std::vector<int>({true, 5, 5}));
    // Elements 0 and 1 are the cosine and sine of the turn about z, so the arctangent gives back
    // the step: 0.017453 radians, about one degree.
    EXPECT_NEAR(std::atan2(spin->incFrame[1], spin->incFrame[0]), 0.017453f, 1e-6f);
    pathMotion* ride = riding->motionP->AsPathMotion();
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(std::vector<int>({ride->active, ride->maxDelay, ride->delay}),
              std::vector<int>({true, 10, 10}));
    EXPECT_EQ(ride->path->GetRes(), 128);
    EXPECT_TRUE(ride->path->IsClosed());
    EXPECT_FLOAT_EQ(ride->path->DomainLength(), 4);
    EXPECT_EQ(Origin(riding->frameOf).x, 5);
    EXPECT_EQ(Origin(riding->frameOf).y, -5);
}

}  // namespace
}  // namespace tarn
