// Undo and redo: every step compared by the world's image bytes before and after, the names
// on the status line, the bound of the history, and what is restored with the world.
#include "files/undo_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "animation/motion_image.h"
#include "animation/motions.h"
#include "animation/paths.h"
#include "display/view_area.h"
#include "files/world_image.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/shape.h"
#include "shell/command_tree.h"
#include "shell/dialogue/dialogue.h"
#include "shell/headless/record_kinds.h"
#include "tests/headless/headless_fixture.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

class undoTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEveryRecordKind();
        InstallMotionRecords(area_.world);
    }

    // A save that fails yields the text "none", which does not match the bytes of a real image.
    std::string Image() { return SaveWorldToBuffer(area_.world).value_or("none"); }

    // A block named as the Block command names it: by the answer to its name question.
    shape* AskedBlock() {
        std::string name;
        EXPECT_TRUE(AskText("Enter block name: ", name));
        return AddBlock(name);
    }

    shape* AddBlock(const std::string& name, float size = 1) {
        std::unique_ptr<shape> b = std::make_unique<block>(size, size, size);
        // The plain pointer is taken before the call because AddToWorld receives the owning
        // pointer by reference and may empty it.
        shape* s = b.get();
        EXPECT_EQ(area_.world.AddToWorld(b, name), kAdded);
        return s;
    }

    int Beeps() const {
        int n = 0;
        // The comparison adds 1 for a beep and 0 otherwise. The log is not cleared, so counts add
        // up over a test.
        for (const auto& e : dialogue_.Log()) n += e.ch == scriptedDialogue::kBeep;
        return n;
    }

    scriptedDialogue dialogue_;
    viewArea area_{MakeFrameShape};
};

TEST_F(undoTest, UndoAndRedoOfACreationGiveBackTheImagesBeforeAndAfter) {
    undoHistory history(area_);
    const std::string empty = Image();
    dialogue_.Answer("box");
    history.BeforeCommand("Block");
    AskedBlock();
    const std::string withBox = Image();
    ASSERT_NE(withBox, empty);

    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Image(), empty);
    EXPECT_EQ(dialogue_.Statuses().back(), "Undone: Block box");
    ASSERT_TRUE(history.Redo());
    EXPECT_EQ(Image(), withBox);
    EXPECT_EQ(dialogue_.Statuses().back(), "Redone: Block box");
    EXPECT_NE(area_.world.FindInWorld("box"), nullptr);
}

TEST_F(undoTest, EachKindOfChangeIsOneStepBackwards) {
    undoHistory history(area_);
    // Entry k is the world after k changes, so the five commands leave six images, from the empty
    // world to the world after the removal.
    std::vector<std::string> images{Image()};
    history.BeforeCommand("Block");
    shape* box = AddBlock("box");
    images.push_back(Image());
    history.BeforeCommand("XY Tr");
    box->Translate({1, 2, 3});
    images.push_back(Image());
    history.BeforeCommand("Color");
    box->hue = 0x0000FF;
    images.push_back(Image());
    history.BeforeCommand("H/Show");
    box->SetVisible(false);
    images.push_back(Image());
    history.BeforeCommand("Remove");
    area_.world.RemoveShape(box, true);
    images.push_back(Image());

    // The first undo must give entry 4, the state before the removal, and the last one entry 0.
    // The index is signed so that the loop can end below zero.
    for (int k = static_cast<int>(images.size()) - 2; k >= 0; --k) {
        ASSERT_TRUE(history.Undo()) << k;
        EXPECT_EQ(Image(), images[k]) << k;
    }
    // A sixth undo finds no step: it returns false and beeps once. The refused redo below brings
    // the total to two.
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(Beeps(), 1);
    for (std::size_t k = 1; k < images.size(); ++k) {
        ASSERT_TRUE(history.Redo()) << k;
        EXPECT_EQ(Image(), images[k]) << k;
    }
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(Beeps(), 2);
}

TEST_F(undoTest, CommandsThatChangeNothingLeaveNoStep) {
    undoHistory history(area_);
    history.BeforeCommand("VwAll");
    history.BeforeCommand("Block");
    AddBlock("box");
    history.BeforeCommand("StdVw");
    // Settle closes the last command, which no later BeforeCommand would do. Of three commands
    // only the block changed the image, so one step is left.
    history.Settle();
    EXPECT_EQ(history.UndoSteps(), 1u);
}

TEST_F(undoTest, ANewChangeForgetsWhatWasUndone) {
    undoHistory history(area_);
    history.BeforeCommand("Block");
    AddBlock("a");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(history.RedoSteps(), 1u);
    // The undone step may still be redone at this point; it is dropped once the new block is
    // recorded as a change.
    history.BeforeCommand("Block");
    AddBlock("b");
    history.Settle();
    EXPECT_EQ(history.RedoSteps(), 0u);
    EXPECT_FALSE(history.Redo());
}

TEST_F(undoTest, TheHistoryKeepsItsBoundsOldestFirst) {
    undoHistory bySteps(area_, 3);
    for (int k = 0; k < 5; ++k) {
        bySteps.BeforeCommand("Block");
        AddBlock("b" + std::to_string(k));
    }
    // The fifth block has no command after it, so its step is recorded here. Five steps against a
    // bound of three drop those of b0 and b1.
    bySteps.Settle();
    EXPECT_EQ(bySteps.UndoSteps(), 3u);
    // The oldest steps went: three undos leave the first two blocks.
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(bySteps.Undo());
    EXPECT_EQ(area_.world.CountShapes(), 2);
    EXPECT_FALSE(bySteps.Undo());

    const std::size_t oneImage = Image().size();
    // Six commands stay far below the limit of 100 steps, so the byte limit of three and a half
    // starting images is the bound under test.
    undoHistory byBytes(area_, 100, 3 * oneImage + oneImage / 2);
    for (int k = 0; k < 6; ++k) {
        byBytes.BeforeCommand("Block");
        AddBlock("c" + std::to_string(k));
    }
    byBytes.Settle();
    EXPECT_LE(byBytes.Bytes(), 3 * oneImage + oneImage / 2);
    EXPECT_GE(byBytes.UndoSteps(), 1u);
}

TEST_F(undoTest, CurrentObjectAndCamerasComeBackWithTheWorld) {
    undoHistory history(area_);
    // Added without BeforeCommand, so the box belongs to the state that the first step returns to.
    shape* box = AddBlock("box");
    area_.world.SetCurrent(box);
    const frame before = area_.View(0).cam.view;
    history.BeforeCommand("Block");
    AddBlock("lid");  // below box, the current object
    // Moving the current object and the camera after the command means that undo has to put both
    // back along with the shapes.
    area_.world.SetCurrent(&area_.world.Root());
    camera moved = area_.View(0).cam;
    moved.view[12] += 5;
    area_.View(0).SetViewCamera(moved);
    ASSERT_TRUE(history.Undo());
    ASSERT_NE(area_.world.Current(), nullptr);
    ASSERT_NE(area_.world.Current()->nodeP, nullptr);
    // Compared by name, so the test does not depend on the old pointer to the box outliving the
    // undo.
    EXPECT_EQ(area_.world.Current()->nodeP->name, "box");
    EXPECT_EQ(area_.View(0).cam.view[12], before[12]);
    EXPECT_EQ(area_.world.FindInWorld("lid"), nullptr);
}

// The current object is found again by where it stands, whatever its name holds.
TEST_F(undoTest, ACurrentObjectNamedWithSlashesComesBack) {
    for (const std::string name : {"a/b", "/", "box/", "/lid"}) {
        SCOPED_TRACE(name);
        area_.world.ClearWorld();
        undoHistory history(area_);
        AddBlock("a");
        shape* named = AddBlock(name);
        area_.world.SetCurrent(named);
        history.BeforeCommand("Block");
        AddBlock("b");
        area_.world.SetCurrent(&area_.world.Root());
        ASSERT_TRUE(history.Undo());
        ASSERT_NE(area_.world.Current(), nullptr);
        ASSERT_NE(area_.world.Current()->nodeP, nullptr);
        EXPECT_EQ(area_.world.Current()->nodeP->name, name);
    }
}

TEST_F(undoTest, UndoAfterARestoreBringsBackTheWorldBeforeIt) {
    undoHistory history(area_);
    AddBlock("kept");
    const std::string before = Image();
    // An image of another world.
    viewArea other{MakeFrameShape};
    std::unique_ptr<shape> b = std::make_unique<block>(2.0f, 2.0f, 2.0f);
    ASSERT_EQ(other.world.AddToWorld(b, "restored"), kAdded);
    const std::string otherImage = SaveWorldToBuffer(other.world).value();

    history.BeforeCommand("Restore");
    ASSERT_TRUE(RestoreWorldFromBuffer(area_.world, otherImage));
    ASSERT_NE(area_.world.FindInWorld("restored"), nullptr);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Image(), before);
    EXPECT_NE(area_.world.FindInWorld("kept"), nullptr);
}

TEST_F(undoTest, WatchedCommandsAreNamedByTheirButtons) {
    commandTree tree;
    BuildCommandTree(tree);
    undoHistory history(area_);
    history.Watch(tree);
    tree.BindCommand(commandId::createBlock, [this] { AskedBlock(); });
    dialogue_.Answer("box");
    tree.RunCommand(commandId::createBlock);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(dialogue_.Statuses().back(), "Undone: Block box");
    tree.SetCommandObserver(nullptr);
}

// A step is named by its command and the first name the user gave while it ran (a typed name,
// a list row, a file), or by the object its caller names; shapes the command made do not name
// it, and numbers typed are no names.
TEST_F(undoTest, StepsAreNamedByTheCommandAndTheFirstNameGiven) {
    struct namingCase {
        const char* label;
        const char* object;              // given with BeforeCommand
        std::vector<const char*> given;  // names the user gives, in order ("" an empty answer)
        const char* expected;
    };
    const namingCase cases[] = {
        {"Teapot", "", {}, "Teapot"},
        {"ReadShp", "", {"sugar", "pot2"}, "ReadShp sugar"},
        {"Block", "", {"", "box"}, "Block box"},
        {"Open", "data/sugar.dat", {"bowl"}, "Open data/sugar.dat"},
    };
    int made = 0;
    for (const namingCase& c : cases) {
        undoHistory history(area_);
        history.BeforeCommand(c.label, c.object);
        for (const char* name : c.given) NoteGivenName(name);
        AddBlock("made" + std::to_string(++made));
        AddBlock("made" + std::to_string(++made));
        ASSERT_TRUE(history.Undo()) << c.label;
        EXPECT_EQ(dialogue_.LastStatus(), std::string("Undone: ") + c.expected);
        ASSERT_TRUE(history.Redo()) << c.label;
        EXPECT_EQ(dialogue_.LastStatus(), std::string("Redone: ") + c.expected);
    }

    // A name given once the command has settled names nothing.
    undoHistory history(area_);
    history.BeforeCommand("Block");
    AddBlock("late");
    history.Settle();
    NoteGivenName("late");
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(dialogue_.LastStatus(), "Undone: Block");
}

// A command whose mouse mode is still waiting when Undo or Redo is pressed (Circle before its
// click) finishes later: its change is a step of its own, named by the answer given after.
TEST_F(undoTest, ACommandFinishedAfterUndoOrRedoIsAStepOfItsOwn) {
    for (const bool redo : {false, true}) {
        SCOPED_TRACE(redo ? "after Redo" : "after Undo");
        area_.world.ClearWorld();
        undoHistory history(area_);
        const std::string empty = Image();
        history.BeforeCommand("Block");
        AddBlock("box");
        const std::string withBox = Image();
        if (redo) {
            ASSERT_TRUE(history.Undo());
        }
        history.BeforeCommand("Circle");
        ASSERT_TRUE(redo ? history.Redo() : history.Undo());
        const std::string between = redo ? withBox : empty;
        ASSERT_EQ(Image(), between);
        dialogue_.Answer("c1");
        AskedBlock();
        const std::string finished = Image();

        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(dialogue_.LastStatus(), "Undone: Circle c1");
        EXPECT_EQ(Image(), between);
        EXPECT_EQ(history.Undo(), redo);
        EXPECT_EQ(Image(), empty);
        while (history.Redo()) {
        }
        EXPECT_EQ(Image(), finished);
    }
}

TEST_F(undoTest, NothingToUndoOrRedoIsToldWithABeep) {
    undoHistory history(area_);
    EXPECT_FALSE(history.Undo());
    EXPECT_EQ(dialogue_.LastStatus(), "Nothing to undo");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_FALSE(history.Redo());
    EXPECT_EQ(dialogue_.LastStatus(), "Nothing to redo");
    EXPECT_EQ(Beeps(), 2);
}

// A box carried along ellipses whose points or tangents lie near the float limit: a step that
// would leave the path's point or orientation, or the box's frame, not finite or out of range
// is not taken. The motion stops, path and box stay as they were, and the world saves, reads
// back and has the next command undone.
// The figures being edited go with each step through the keeping given: every image is taken
// while they wear their own hues, and an undo hands over the shapes of the restored world that
// stand where the figures stood, marked as they were.
TEST_F(undoTest, KeptFiguresComeBackWhereTheyStoodInTheirOwnHues) {
    constexpr colour kOwn = 0x0000FF, kHighlight = 0x00FF00;
    undoHistory history(area_);
    AddBlock("a");
    shape* b = AddBlock("b");
    b->hue = kHighlight;
    currentFigures now;
    now.polygon = b;
    now.polygonHighlighted = true;
    std::vector<currentFigures> takenUp;
    figureKeeping keeping;
    keeping.current = [&now](const world&) { return now; };
    // As the editing commands do: a figure wearing the highlight wears its own hue meanwhile.
    keeping.inOwnHues = [&now](const world&, const std::function<void()>& takeImage) {
        shape* worn = now.polygon && now.polygon->hue == kHighlight ? now.polygon : nullptr;
        if (worn) worn->hue = kOwn;
        takeImage();
        if (worn) worn->hue = kHighlight;
    };
    keeping.takeUp = [&now, &takenUp](viewArea&, const currentFigures& f) {
        now = f;
        takenUp.push_back(f);
    };
    history.KeepFigures(keeping);

    history.BeforeCommand("Block");
    AddBlock("c");
    EXPECT_EQ(b->hue, kHighlight) << "the world keeps its highlight";
    ASSERT_TRUE(history.Undo());
    ASSERT_EQ(takenUp.size(), 1u);
    shape* restored = area_.world.FindInWorld("b");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(takenUp[0].polygon, restored);
    EXPECT_TRUE(takenUp[0].polygonHighlighted);
    EXPECT_EQ(takenUp[0].spline, nullptr);
    EXPECT_EQ(restored->hue, kOwn) << "the image holds the figure in its own hue";
    EXPECT_EQ(area_.world.FindInWorld("c"), nullptr);
}

TEST_F(undoTest, APathNearTheFloatLimitStopsAndTheWorldStillSaves) {
    struct ovalCase {
        float semiA, semiB;
        vector3 shift;
        int res;  // steps of the path
    };
    const ovalCase cases[] = {
        {3e38f, 3e38f, {0, 0, 0}, 64},      // tangents whose length overflows
        {5e29f, 5e29f, {0, 6e29f, 0}, 64},  // points that go beyond the origins a shape takes
        {3e38f, 1e30f, {-2.9e38f, 0, 0}, 64},
        {3e38f, 3e38f, {0, 2e38f, 0}, 4},  // a quarter turn to a point beyond the floats
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const ovalCase& c = cases[k];
        SCOPED_TRACE(k);
        area_.world.ClearWorld();
        undoHistory history(area_);
        auto oval = std::make_unique<ellipse>(c.semiA, c.semiB);
        oval->Translate(c.shift);
        oval->SetCurveRes(c.res);
        shape* box = AddBlock("box");
        box->SetMotion(std::make_unique<pathMotion>(std::make_unique<smoothPath>(std::move(oval))));
        pathObject* path = GetPath(box->motionP.get());
        ASSERT_NE(path, nullptr);
        area_.world.StartTimer();
        for (int i = 0; i < 2000; ++i) area_.world.MotionTick();
        EXPECT_FALSE(box->motionP->active);
        EXPECT_EQ(dialogue_.LastStatus(), kMotionOutOfRange);
        for (float v : {path->curT, path->curPt.x, path->curPt.y, path->curPt.z})
            EXPECT_TRUE(std::isfinite(v)) << v;
        for (float v : path->curRm.m) EXPECT_TRUE(std::isfinite(v)) << v;
        for (float v : box->frameOf.m) EXPECT_TRUE(std::isfinite(v)) << v;
        const std::optional<std::string> saved = SaveWorldToBuffer(area_.world);
        ASSERT_TRUE(saved.has_value()) << dialogue_.LastStatus();
        history.BeforeCommand("Block");
        AddBlock("post");
        EXPECT_TRUE(history.Undo()) << dialogue_.LastStatus();
        EXPECT_EQ(Image(), *saved);
        EXPECT_TRUE(RestoreWorldFromBuffer(area_.world, *saved));
    }
}

// An ellipse of semi-axes and translation 3e38 starts beyond the float range: given to a box as
// its path, the box would go there at once. That first move is not made, the box keeps its
// place and motion, and the world still saves, reads back and undoes.
TEST_F(headlessTest, APathStartingOutOfRangeIsNotGiven) {
    const std::string dat =
        ::testing::TempDir() + "tarn_far_oval_" + std::to_string(::getpid()) + ".dat";
    std::ofstream(dat) << "ELLIPSE\nfar\n0 255 0\n1 0 0 3e38 0 1 0 3e38 0 0 1 0\n3e38 3e38\n";
    ASSERT_EQ(Run("open " + dat +
                  "\n"
                  "press MAIN/Create/Block\n"
                  "answer 1 1 1\n"
                  "answer box\n"
                  "press MAIN/Animate\n"
                  "press MAIN/Animate/Sel Shape\n"
                  "choose box\n"
                  "press MAIN/Animate/Create\n"
                  "press MAIN/Animate/Create/Path\n"
                  "press MAIN/Animate/Create/Path/Select\n"
                  "answer S\n"
                  "choose far\n"
                  "expect-status Motion stopped: its next move would take the shape out of range!\n"
                  "tick 1000\n"),
              0)
        << runner.Error();
    std::remove(dat.c_str());
    world& w = host.Area().world;
    shape* box = w.FindInWorld("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->motionP, nullptr);
    for (float v : box->frameOf.m) EXPECT_TRUE(std::isfinite(v)) << v;
    const std::optional<std::string> saved = SaveWorldToBuffer(w);
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(RestoreWorldFromBuffer(w, *saved));
    ASSERT_EQ(Run("key Undo\n"
                  "expect-status Undone: Block box\n"),
              0)
        << runner.Error();
}

// The ticks of a running motion are no command: a view-only command during the animation
// leaves no step, and a real one is taken back alone.
TEST_F(headlessTest, TicksOfAMotionMakeNoUndoStep) {
    ASSERT_EQ(Run("press MAIN/Tests/FrMotion\n"
                  "tick 100\n"
                  "press VwAll\n"
                  "tick 100\n"
                  "press MAIN/Create/Block\n"
                  "answer 1 1 1\n"
                  "answer box\n"
                  "tick 100\n"
                  "press StdVw\n"
                  "tick 100\n"
                  "key Undo\n"
                  "expect-status Undone: Block box\n"),
              0)
        << runner.Error();
    world& w = host.Area().world;
    EXPECT_EQ(w.FindInWorld("box"), nullptr);
    shape* mover = w.FindInWorld("movFrBox");
    ASSERT_NE(mover, nullptr);
    EXPECT_NE(mover->motionP, nullptr);
    EXPECT_TRUE(w.TimerRunning());
    ASSERT_EQ(Run("tick 100\n"
                  "key Undo\n"
                  "expect-status Undone: FrMotion\n"
                  "key Undo\n"
                  "expect-status Nothing to undo\n"),
              0)
        << runner.Error();
    EXPECT_EQ(w.FindInWorld("movFrBox"), nullptr);
}

// A command still waiting for its click while the motion runs starts from the world the
// ticks leave: taking back what it made keeps the moves made before the click.
TEST_F(headlessTest, UndoKeepsTheMovesMadeBeforeAWaitingCommandFinished) {
    ASSERT_EQ(Run("press MAIN/Tests/FrMotion\n"
                  "press MAIN/Create/Circle\n"),
              0)
        << runner.Error();
    shape* mover = host.Area().world.FindInWorld("movFrBox");
    ASSERT_NE(mover, nullptr);
    const frame start = mover->frameOf;
    ASSERT_EQ(Run("tick 300\n"), 0) << runner.Error();
    const frame moved = mover->frameOf;
    ASSERT_NE(XAxis(moved).x, XAxis(start).x) << "the box turns as the ticks pass";
    ASSERT_EQ(Run("click 550 140 view 1\n"
                  "answer 2.000000\n"
                  "answer c1\n"
                  "key Undo\n"
                  "expect-status Undone: Circle c1\n"),
              0)
        << runner.Error();
    mover = host.Area().world.FindInWorld("movFrBox");
    ASSERT_NE(mover, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(mover->frameOf.m[i], moved.m[i]) << i;
    EXPECT_EQ(host.Area().world.FindInWorld("c1"), nullptr);
}

}  // namespace
}  // namespace tarn
