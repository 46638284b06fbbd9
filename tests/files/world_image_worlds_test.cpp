// Worlds the commands build, each saved, restored and saved again to the same bytes, through a
// buffer (as an undo step does) and through a file: deep chains of the tree, curves moving along
// curves that move, every kind with affix groups, walking robots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "animation/motion_image.h"
#include "files/world_image.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"
#include "tests/files/image_folder.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<pwlCurve> Line() {
    auto line = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 1}});
    line->MakeBody();
    return line;
}

// Each shape the only child of the one before, as "CurObj" on the last one and a new block
// make them.
void AddChain(world& w, int depth, const std::function<std::unique_ptr<shape>()>& make) {
    shape* parent = &w.Root();
    for (int level = 1; level <= depth; ++level)
        parent = test::Put(w, *parent, make(), "n" + std::to_string(level));
}

// Curves c1 ... c9 each moving along a copy of the one before, as the path command "Select"
// gives a shape a path: the copy carries the motion of the curve it was copied from, so c9's
// motion holds nine curves nested.
void AddCurvesAlongCurves(world& w, int count) {
    shape* before = test::Put(w, w.Root(), Line(), "c0");
    for (int k = 1; k < count; ++k) {
        std::unique_ptr<shape> copy = before->Copy();
        std::unique_ptr<pwlCurve> path(copy.release()->AsPwlCurve());
        std::unique_ptr<shape> curve = Line();
        curve->SetMotion(std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(path))));
        before = test::Put(w, w.Root(), std::move(curve), "c" + std::to_string(k));
    }
}

// A curve whose motion nests depth motions, built from the inside out.
std::unique_ptr<pwlCurve> NestedMotions(int depth) {
    std::unique_ptr<pwlCurve> inner = Line();
    for (int level = 0; level < depth; ++level) {
        std::unique_ptr<pwlCurve> outer = Line();
        outer->SetMotion(std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(inner))));
        inner = std::move(outer);
    }
    return inner;
}

// Two walking robots affixed together, one carrying a block.
void AddRobots(world& w) {
    for (const test::kindSample& sample : test::EveryKindSample()) {
        if (sample.code != kindCode::robot) continue;
        shape* r = test::Put(w, w.Root(), sample.make(), sample.label);
        test::Put(w, *r, std::make_unique<block>(1, 1, 1), std::string("on_") + sample.label);
    }
    w.AffixTo(*w.FindInWorld("robot"), *w.FindInWorld("walking_robot"));
}

struct builtWorld {
    const char* name;
    std::function<void(world&)> build;
    int shapes;
};

class WorldImageWorldsTest : public imageFolderTest {
protected:
    WorldImageWorldsTest() : imageFolderTest("tarn_worlds_") {}
};

TEST_F(WorldImageWorldsTest, EveryBuiltWorldRestoresToTheSameBytes) {
    const int samples = static_cast<int>(test::EveryKindSample().size());
    const builtWorld worlds[] = {
        {"empty world", [](world&) {}, 0},
        {"every kind, affixed", test::AddAffixedWorld, samples + test::kPartsSubtree},
        {"chain of 1 002 blocks",
         [](world& w) { AddChain(w, 1002, [] { return std::make_unique<block>(1, 1, 1); }); },
         1002},
        {"chain of 100 000 groups",
         [](world& w) { AddChain(w, 100'000, [] { return std::make_unique<dummyShape>(); }); },
         100'000},
        {"ten curves each moving along the one before",
         [](world& w) { AddCurvesAlongCurves(w, 10); }, 10},
        {"motions nested to the deepest an image holds",
         [](world& w) { test::Put(w, w.Root(), NestedMotions(kMaxNestedMotions), "deep"); }, 1},
        {"walking robots, affixed", AddRobots, 4},
    };
    for (const builtWorld& built : worlds) {
        SCOPED_TRACE(built.name);
        world original;
        original.imageDirectory = Folder();
        built.build(original);
        ASSERT_EQ(original.CountShapes(), built.shapes);
        const std::string bytes = Saved(original);

        world fromBuffer;
        fromBuffer.imageDirectory = Folder();
        InstallMotionRecords(fromBuffer);
        dialogue_.Clear();
        ASSERT_TRUE(RestoreWorldFromBuffer(fromBuffer, bytes));
        EXPECT_EQ(fromBuffer.CountShapes(), built.shapes);
        EXPECT_EQ(fromBuffer.affixGroups.size(), original.affixGroups.size());
        EXPECT_EQ(Saved(fromBuffer), bytes);

        SaveIma(original, original.Root(), true);
        EXPECT_EQ(FileBytes(dir_ / "world.ima"), bytes);
        world fromFile;
        fromFile.imageDirectory = Folder();
        InstallMotionRecords(fromFile);
        RestoreIma(fromFile, "world", fromFile.Root());
        EXPECT_EQ(dialogue_.LastStatus(),
                  "All objects from file " + (dir_ / "world.ima").string() + " have been read");
        EXPECT_TRUE(dialogue_.Messages().empty()) << dialogue_.Messages().front();
        EXPECT_EQ(Saved(fromFile), bytes);
        fs::remove(dir_ / "world.ima");
    }
}

}  // namespace
}  // namespace tarn
