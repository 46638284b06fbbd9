// Files named on the command line: world images and shape files of either letter case, and a
// missing, unreadable or foreign file refused with its text while the world stays as it was.
#include "files/open_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/world_image.h"
#include "shapes/discrete/block.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

// Drives OpenFiles with real files in a scratch directory named by the process id, made before
// each test and removed after it. Tests write files there, pass their paths with the world, then
// compare the returned count of refusals, the world's shapes and the texts the scripted dialogue
// collected. The record kinds are registered in SetUp, before a test saves or opens an image.
class openFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEveryRecordKind();
        dir_ = fs::temp_directory_path() / ("tarn_open_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    // Binary mode keeps the image bytes unchanged.
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }

    // The box is saved from a world of its own, so it can reach w_ only through the image file.
    std::string ImageOfABox() {
        world other;
        std::unique_ptr<shape> b = std::make_unique<block>(1.0f, 2.0f, 3.0f);
        EXPECT_EQ(other.AddToWorld(b, "box"), kAdded);
        return SaveWorldToBuffer(other).value();
    }

    scriptedDialogue dialogue_;
    world w_;
    fs::path dir_;
};

TEST_F(openFilesTest, KindsGoByTheExtensionInAnyCase) {
    EXPECT_EQ(KindOfFile("a/b.ima"), fileKind::kWorldImage);
    EXPECT_EQ(KindOfFile("WORLD.IMA"), fileKind::kWorldImage);
    EXPECT_EQ(KindOfFile("x.Dat"), fileKind::kShapeFile);
    EXPECT_EQ(KindOfFile("x.prn"), fileKind::kUnknown);
    EXPECT_EQ(KindOfFile("ima"), fileKind::kUnknown);
}

TEST_F(openFilesTest, ImagesAndShapeFilesOpenInOrder) {
    const std::string image = Write("BOX.IMA", ImageOfABox());
    const std::string shapes = Write("more.dat", "BLOCK\nslab\n200 10 10\n*\n4 4 0.5\n");
    EXPECT_EQ(OpenFiles(w_, {image, shapes}), 0);
    EXPECT_NE(w_.FindInWorld("box"), nullptr);
    EXPECT_NE(w_.FindInWorld("slab"), nullptr);
    EXPECT_EQ(w_.CountShapes(), 2);
}

TEST_F(openFilesTest, BadFilesAreRefusedWithTheirTextAndTheWorldKept) {
    std::unique_ptr<shape> b = std::make_unique<block>(1.0f, 1.0f, 1.0f);
    ASSERT_EQ(w_.AddToWorld(b, "kept"), kAdded);
    const std::string missing = (dir_ / "gone.ima").string();
    const std::string broken = Write("broken.ima", ImageOfABox().substr(0, 40));
    const std::string foreign = Write("notes.txt", "hello");
    const std::string directory = (dir_ / "folder.dat").string();
    fs::create_directories(directory);
    const std::string imageDirectory = (dir_ / "folder.ima").string();
    fs::create_directories(imageDirectory);

    EXPECT_EQ(OpenFiles(w_, {missing, broken, foreign, directory, imageDirectory}), 5);
    const auto messages = dialogue_.Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages.front(), "File named " + missing + " does not exist!");
    EXPECT_NE(
        std::find(messages.begin(), messages.end(),
                  "Cannot open " + foreign + ": not a world image (.ima) or shape file (.dat)!"),
        messages.end());
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Could not open " + imageDirectory + "!"),
              messages.end());
    const auto statuses = dialogue_.Statuses();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Reading file " + broken + " failed!"),
              statuses.end());
    EXPECT_EQ(w_.CountShapes(), 1);
    EXPECT_NE(w_.FindInWorld("kept"), nullptr);
}

}  // namespace
}  // namespace tarn
