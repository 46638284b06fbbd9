// Shape listings: the file holds exactly the shape's Print lines; an existing file is only
// overwritten when the user agrees.
#include "files/listing_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/discrete/block.h"
#include "shapes/world.h"
#include "tests/support/listing.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A file that cannot be opened reads as an empty string, so a missing listing shows up as a failed
// comparison.
std::string Contents(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs in a directory of its own: listings go to the working directory.
class listingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before the change of directory, since TearDown needs it to get back.
        home_ = fs::current_path();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep parallel runs apart; anything left under the
        // same name is removed before the directory is made.
        dir_ = fs::temp_directory_path() /
               ("tarn_listing_" + std::to_string(::getpid()) + "_" + test->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The directory is left before it is removed, so the next test does not start in one that
        // no longer exists.
        fs::current_path(home_);
        fs::remove_all(dir_);
    }

    block cube{1, 2, 3};
    scriptedDialogue dialogue;
    fs::path home_, dir_;
};

TEST_F(listingTest, ListingOfCubeGoesToCubePrnAndASecondWriteAsks) {
    WriteShp(cube, "cube");
    EXPECT_EQ(Contents("cube.prn"), test::Listing(cube));
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Writing shape ...", "File cube.prn was written"));

    dialogue.Clear();
    // Changes the listing, so that the old file's text would no longer match in the last check.
    cube.a = 5;
    dialogue.Yes();
    WriteShp(cube, "cube");
    EXPECT_THAT(dialogue.Questions(), ElementsAre("Delete existing file cube.prn? "));
    EXPECT_EQ(dialogue.Beeps(), 1);
    EXPECT_EQ(Contents("cube.prn"), test::Listing(cube));  // overwritten, not appended
}

TEST_F(listingTest, NameIsCutAtItsFirstDot) {
    WriteShp(cube, "a.b.c");
    EXPECT_TRUE(fs::exists("a.prn"));
    EXPECT_EQ(dialogue.LastStatus(), "File a.prn was written");
}

TEST_F(listingTest, DecliningAsksANewNameOrAborts) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // WriteShp looks for the file.
    std::ofstream("cube.prn") << "kept";
    // The refusal leads to the question for a new name, with "cube" as its default. The answer's
    // own extension is replaced: "other.txt" gives other.prn.
    dialogue.No().Answer("other.txt");
    WriteShp(cube, "cube");
    EXPECT_THAT(dialogue.Questions(),
                ElementsAre("Delete existing file cube.prn? ", "Enter new file name:  "));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("cube"));
    EXPECT_EQ(Contents("cube.prn"), "kept");
    EXPECT_EQ(Contents("other.prn"), test::Listing(cube));

    dialogue.Clear();
    // Cancelling the name ends the write: the abort is the only status, and the old file keeps its
    // text.
    dialogue.No().Cancel();
    WriteShp(cube, "cube");
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Writing shape was aborted!"));
    EXPECT_EQ(Contents("cube.prn"), "kept");
}

// A name read from a file cannot send the listing out of the working directory.
TEST_F(listingTest, PathSeparatorsInTheNameStayInTheDirectory) {
    // Each slash becomes an underscore, the leading one too, so "/tmp/x" gives _tmp_x.prn.
    WriteShp(cube, "/tmp/x");
    EXPECT_TRUE(fs::exists("_tmp_x.prn"));
    EXPECT_EQ(dialogue.LastStatus(), "File _tmp_x.prn was written");
}

// A listing is written whole or not at all: a folder in the way cannot be opened, and a full
// disk (a file size limit, its signal ignored) keeps the earlier listing; neither leaves a
// temporary file.
TEST_F(listingTest, FailedWritesKeepWhatWasThere) {
    auto entries = [] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(".")) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    fs::create_directory("cube.prn");
    dialogue.Yes();
    WriteShp(cube, "cube");
    EXPECT_EQ(dialogue.LastStatus(), "Could not open cube.prn!");
    EXPECT_TRUE(fs::is_directory("cube.prn"));

    std::ofstream("big.prn") << "earlier";
    dialogue.Clear();
    dialogue.Yes();
    block big(1, 1, 1);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 16;  // fewer bytes than a block's listing
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    WriteShp(big, "big");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Unable to close file big.prn!"));
    EXPECT_EQ(Contents("big.prn"), "earlier");
    EXPECT_THAT(entries(), ElementsAre("big.prn", "cube.prn"));
}

TEST_F(listingTest, CommandListsTheShapeChosenFromTheObjects) {
    world w;
    std::string chosen = "box";
    // Stands in for the list on screen and answers at once. The name is captured by reference, so
    // clearing it later turns the next answer into null, which means no choice.
    w.SetListChooser([&chosen](const std::string& title, const world::choiceNamer&,
                               const world::choiceCommand& command) {
        EXPECT_EQ(title, "OBJECTS");
        command(chosen.empty() ? nullptr : chosen.c_str());
    });
    std::unique_ptr<shape> box = std::make_unique<block>(1, 1, 1);
    ASSERT_EQ(w.AddToWorld(box, "box"), kAdded);
    WriteShpCommand(w);
    EXPECT_EQ(Contents("box.prn"), test::Listing(*w.FindInWorld("box")));
    chosen.clear();
    dialogue.Clear();
    WriteShpCommand(w);
    // Without a choice the command ends silently, with no status, question or beep.
    EXPECT_THAT(dialogue.Log(), IsEmpty());
}

}  // namespace
}  // namespace tarn
