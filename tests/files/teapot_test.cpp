// The teapot example built in the world from the shipped data files, and from broken ones.
#include "files/teapot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/teapot_data.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/world.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The names of the children of s's node, in sibling order.
std::vector<std::string> ChildNames(const shape& s) {
    std::vector<std::string> names;
    for (const shapeNode* n = s.nodeP->firstChild; n; n = n->nextSibling) names.push_back(n->name);
    return names;
}

// Runs in a directory of its own, which holds data/ of the source tree or files of the test.
class teapotTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("tarn_teapot_" + std::to_string(::getpid()) + "_" + test->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(dir_);
    }
    void LinkShippedData() {
        fs::create_directory_symlink(fs::path(TARN_SOURCE_DIR) / "data", dir_ / "data");
    }

    scriptedDialogue dialogue;
    world w;
    fs::path home_, dir_;
};

TEST_F(teapotTest, SixGroupsOf32BezierPatchesAtResolutionFour) {
    LinkShippedData();  // found in data/ below the working directory
    shape* teapot = MakeTeapot(w);
    ASSERT_NE(teapot, nullptr);
    EXPECT_EQ(w.FindInWorld("teapot"), teapot);
    EXPECT_EQ(teapot->Kind(), 0);
    EXPECT_EQ(w.CountShapes(), 1 + 6 + 32);
    // Each group is added first below the teapot, so the last added leads the siblings.
    EXPECT_THAT(ChildNames(*teapot),
                ElementsAre("bottom", "lid", "spout", "handle", "body", "rim"));
    const struct {
        const char* group;
        int patches;
    } groups[] = {{"rim", 4}, {"body", 8}, {"handle", 4}, {"spout", 4}, {"lid", 8}, {"bottom", 4}};
    for (const auto& g : groups) {
        shape* group = w.FindInWorld(g.group);
        ASSERT_NE(group, nullptr) << g.group;
        EXPECT_EQ(ChildNames(*group).size(), static_cast<std::size_t>(g.patches)) << g.group;
        for (int i = 1; i <= g.patches; ++i) {
            auto* patch = dynamic_cast<pmsurf*>(w.FindInWorld(g.group + std::to_string(i)));
            ASSERT_NE(patch, nullptr) << g.group << i;
            EXPECT_EQ(patch->nodeP->parent, group->nodeP);
            EXPECT_EQ(patch->M, 1);
            EXPECT_EQ(patch->N, 1);
            EXPECT_EQ(patch->ctyp, 4);
            ASSERT_NE(patch->auxP, nullptr);
            EXPECT_EQ(patch->auxP->size(), 16u);
            EXPECT_EQ(patch->ures, 4);
            EXPECT_EQ(patch->vres, 4);
        }
    }
    // rim1 is patch 1: its corner control points are points 1, 4, 13 and 16 of the file; a
    // Bezier patch passes through the corners of its net.
    auto* rim1 = dynamic_cast<pmsurf*>(w.FindInWorld("rim1"));
    point3 corner;
    rim1->Eval(0, 0, corner);
    EXPECT_NEAR(corner.x, 1.4f, 1e-5);
    EXPECT_NEAR(corner.y, 0.0f, 1e-5);
    EXPECT_NEAR(corner.z, 2.4f, 1e-5);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
}

TEST_F(teapotTest, PressingTwiceBuildsOneTeapot) {
    LinkShippedData();
    teapotExample example(w);
    shape* first = example.Run();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(example.Run(), first);
    EXPECT_EQ(w.CountShapes(), 39);
    EXPECT_THAT(dialogue.Questions(), IsEmpty());  // no rename dialogue for a second teapot
}

// The program started elsewhere finds the example's data where it found its shipped files.
TEST_F(teapotTest, DataFilesAreFoundInTheExampleDataDirectory) {
    fs::create_directories("shipped/data");
    for (const char* name : {kTeapotPointFile, kTeapotIndexFile})
        fs::copy_file(fs::path(TARN_SOURCE_DIR) / "data" / name, fs::path("shipped/data") / name);
    EXPECT_EQ(TeapotFilePath(kTeapotPointFile), kTeapotPointFile);  // none in data/ here
    SetTeapotDataDirectory("shipped/data/");
    EXPECT_EQ(TeapotFilePath(kTeapotPointFile), "shipped/data/teapot.dtx");
    EXPECT_NE(MakeTeapot(w), nullptr);
    SetTeapotDataDirectory("data/");
}

TEST_F(teapotTest, MissingOrBrokenDataFilesBuildNothing) {
    EXPECT_EQ(MakeTeapot(w), nullptr);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("File teapot.dtx does not exist!"));

    fs::copy_file(fs::path(TARN_SOURCE_DIR) / "data/teapot.dtx", "teapot.dtx");
    dialogue.Clear();
    EXPECT_EQ(MakeTeapot(w), nullptr);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("File teapotx.dtx does not exist!"));

    std::ofstream("teapotx.dtx") << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n";
    dialogue.Clear();
    EXPECT_EQ(MakeTeapot(w), nullptr);
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Invalid indices in teapot index data file!"));
    EXPECT_EQ(w.CountShapes(), 0);
}

}  // namespace
}  // namespace tarn
