// Two worlds in one process, side by side and interleaved, each with the hooks of its own views
// and the readers of its own images: what one world's shapes, picks, images and ticks do reaches
// that world's hooks only.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/motion_image.h"
#include "animation/motions.h"
#include "files/undo_history.h"
#include "files/world_image.h"
#include "render/textures.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/pick_record.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"
#include "tests/support/fake_display.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// One world and what its views and its session give it, counted.
struct shownWorld {
    explicit shownWorld(float focal) {
        w.Views().SetRefresh([this] { ++refreshes; });
        w.Views().SetActiveCamera([focal](camera& c) {
            c = camera{};
            c.focal = focal;
            return true;
        });
        InstallBlockBoundMaker(w.Views());
    }
    world w;
    int refreshes = 0;
};

// Runs a world's ticks as an undo history would, counting the batches.
struct countingRunner final : motionTickRunner {
    explicit countingRunner(world& w) : w(w) {}
    void RunTicks(int ticks) override {
        ++batches;
        w.MotionTick(ticks);
    }
    world& w;
    int batches = 0;
};

class TwoWorldsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEveryRecordKind(); }

    // An image of one block that carries a frame motion.
    static std::string MovingBlockImage() {
        world source;
        shape* box = test::Put(source, source.Root(), std::make_unique<block>(1, 1, 1), "box");
        box->SetMotion(std::make_unique<frameMotion>(kIdentityFrame));
        return SaveWorldToBuffer(source).value();
    }
    // An image of one block whose texture names a bitmap that no folder holds.
    static std::string TexturedBlockImage() {
        world source;
        shape* box = test::Put(source, source.Root(), std::make_unique<block>(1, 1, 1), "box");
        auto t = std::make_unique<texture>();
        t->name = "no_such_folder/none.bmp";
        box->SetTexture(std::move(t));
        return SaveWorldToBuffer(source).value();
    }

    scriptedDialogue dialogue_;
};

// Each world's shapes refresh their own views, a batch on one world holds back only that
// world's refreshes, and only the first world has an active camera.
TEST_F(TwoWorldsTest, ShapesRefreshAndBoundThroughTheViewsOfTheirOwnWorld) {
    shownWorld a(2.0f), b(3.0f);
    b.w.Views().SetActiveCamera(nullptr);
    shape* inA = test::Put(a.w, a.w.Root(), std::make_unique<block>(1, 2, 3), "box");
    EXPECT_EQ(a.refreshes, 1);  // the add
    EXPECT_EQ(b.refreshes, 0);
    shape* inB = test::Put(b.w, b.w.Root(), std::make_unique<block>(1, 1, 1), "box");
    EXPECT_EQ(a.refreshes, 1);
    EXPECT_EQ(b.refreshes, 1);

    {
        const refreshBatch heldInA(a.w.Views());
        inA->Hide();
        inB->Hide();
        inA->Show();
        EXPECT_EQ(a.refreshes, 1);  // held until the batch ends
        EXPECT_EQ(b.refreshes, 2);  // b's own refresh is not held by a's batch
    }
    EXPECT_EQ(a.refreshes, 2);  // once for the whole batch

    camera cam;
    ASSERT_TRUE(a.w.Views().ActiveCamera(cam));
    EXPECT_EQ(cam.focal, 2.0f);
    EXPECT_FALSE(b.w.Views().ActiveCamera(cam));
    inA->MakeBound(a.w.Views());
    inB->MakeBound(b.w.Views());
    EXPECT_NE(inA->boundP, nullptr);
    EXPECT_EQ(inB->boundP, nullptr);  // no active view in b
}

// A pick fills the record of the world it is made for; the other world's record stays reset.
TEST_F(TwoWorldsTest, APickFillsOnlyTheRecordOfItsWorld) {
    world a, b;
    test::linearDisplay d;  // world (x, y) at pixel (10 x, 100 - 10 y)
    dpoints points({{1, 1, 0}, {2, 5, 0}});
    points.MakeBody();
    a.pick.mode = kPickVertex;
    a.pick.pixelX = 21;
    a.pick.pixelY = 52;
    points.Pick(d, a.pick);
    EXPECT_EQ(a.pick.shapeP, &points);
    EXPECT_EQ(a.pick.index, 1);                 // (2, 5), at pixel (20, 50)
    EXPECT_FLOAT_EQ(a.pick.vertexDist2, 5.0f);  // 1 + 4 square pixels
    EXPECT_EQ(b.pick.shapeP, nullptr);
    EXPECT_EQ(b.pick.vertexDist2, 1000000.0f);
}

// The same image reads into the world that has a motion reader and is refused, with the world
// left as it was, by the one that has none; interleaving the two changes neither.
TEST_F(TwoWorldsTest, EachWorldReadsMotionsWithItsOwnReader) {
    const std::string image = MovingBlockImage();
    world a, b;
    InstallMotionRecords(a);
    const std::string emptyB = SaveWorldToBuffer(b).value();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        dialogue_.Clear();
        ASSERT_TRUE(RestoreWorldFromBuffer(a, image));
        shape* box = a.FindInWorld("box");
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->motionP, nullptr);
        EXPECT_FALSE(RestoreWorldFromBuffer(b, image));
        EXPECT_EQ(dialogue_.Statuses().front(), "Unknown motion code in Restore!");
        EXPECT_EQ(SaveWorldToBuffer(b).value(), emptyB);
    }
}

// Only the world with the renderer's pixel restorer looks for the texture's bitmap, and fails
// the restore without it; the other keeps the texture without pixels.
TEST_F(TwoWorldsTest, EachWorldRestoresTexturePixelsWithItsOwnRestorer) {
    const std::string image = TexturedBlockImage();
    world a, b;
    const builtinTextures textures;
    InstallTexturePixelRestorer(a, textures);
    EXPECT_FALSE(RestoreWorldFromBuffer(a, image));
    ASSERT_FALSE(dialogue_.Messages().empty());
    EXPECT_EQ(dialogue_.Messages().front(), "File named no_such_folder/none.bmp does not exist!");
    EXPECT_EQ(a.CountShapes(), 0);
    dialogue_.Clear();
    ASSERT_TRUE(RestoreWorldFromBuffer(b, image));
    EXPECT_TRUE(dialogue_.Messages().empty());
    texture* t = b.FindInWorld("box")->GetTexture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pixels, nullptr);
}

// The hosts' ticks go through the tick runner of their world: a's runner sees a's ticks only,
// b's ticks run straight on, and each world's moves refresh its own views.
TEST_F(TwoWorldsTest, TicksGoThroughTheRunnerOfTheirWorld) {
    shownWorld a(1.0f), b(1.0f);
    frame step;
    SetOrigin(step, {1, 0, 0});
    for (shownWorld* s : {&a, &b}) {
        shape* box = test::Put(s->w, s->w.Root(), std::make_unique<block>(1, 1, 1), "box");
        box->SetMotion(std::make_unique<frameMotion>(step));
        box->motionP->maxDelay = 0;  // a move on every tick
        box->StartMoving();
        s->refreshes = 0;
    }
    countingRunner runner(a.w);
    a.w.SetTickRunner(&runner);
    RunMotionTicks(a.w, 3);
    RunMotionTicks(b.w, 2);
    RunMotionTicks(a.w, 1);
    EXPECT_EQ(runner.batches, 2);
    EXPECT_EQ(a.refreshes, 2);  // one a batch
    EXPECT_EQ(b.refreshes, 1);
    EXPECT_FLOAT_EQ(Origin(a.w.FindInWorld("box")->frameOf).x, 4.0f);  // 3 + 1 moves
    EXPECT_FLOAT_EQ(Origin(b.w.FindInWorld("box")->frameOf).x, 2.0f);
    a.w.SetTickRunner(nullptr);
}

}  // namespace
}  // namespace tarn
