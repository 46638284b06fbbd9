// The texts of saving and restoring world images, on the status line or as alerts, and the
// file names shapes whose names hold path separators are saved and restored under.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/world_image.h"
#include "shapes/discrete/block.h"
#include "shell/headless/record_kinds.h"
#include "tests/files/image_fixtures.h"
#include "tests/files/image_folder.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using names = std::vector<std::string>;

class ImageCommandTest : public imageFolderTest {
protected:
    ImageCommandTest() : imageFolderTest("tarn_ima_commands_") {}
    void SetUp() override {
        imageFolderTest::SetUp();
        w_.imageDirectory = Folder();
    }

    world w_;
};

// Not finding or not opening a file is a note on the status line; only failures while writing
// are alerts.
TEST_F(ImageCommandTest, FilesNotFoundOrNotOpenedAreStatusTexts) {
    test::Put(w_, w_.Root(), std::make_unique<block>(1, 1, 1), "box");
    RestoreIma(w_, "nothing", w_.Root());
    EXPECT_EQ(dialogue_.LastStatus(), "File named " + PathOf("nothing.ima") + " does not exist!");

    fs::create_directory(dir_ / "folder.ima");
    RestoreIma(w_, "folder", w_.Root());
    EXPECT_EQ(dialogue_.LastStatus(), "Could not open " + PathOf("folder.ima") + "!");

    // A folder where the image would go: the delete question, then no file can be opened.
    fs::create_directory(dir_ / "world.ima");
    dialogue_.Yes();
    SaveIma(w_, w_.Root(), true);
    EXPECT_EQ(dialogue_.Questions(), names{"Delete existing file " + PathOf("world.ima") + "? "});
    EXPECT_EQ(dialogue_.LastStatus(), "Could not open " + PathOf("world.ima") + "!");
    EXPECT_TRUE(fs::is_directory(dir_ / "world.ima"));
    EXPECT_EQ(Files(), (names{"folder.ima", "world.ima"})) << "no temporary left";

    EXPECT_TRUE(dialogue_.Messages().empty());
    EXPECT_NE(w_.FindInWorld("box"), nullptr) << "the world as it was";
}

// A shape whose name holds "/" or "\" is saved in the image directory with "_" for each, and
// typing the shape's name restores that file under the name typed.
TEST_F(ImageCommandTest, NamesWithPathSeparatorsRestoreFromTheFileTheyWereSavedIn) {
    for (const std::string name : {"back\\slash", "for/ward", "a/b\\c.d"}) {
        SCOPED_TRACE(name);
        world w;
        w.imageDirectory = Folder();
        shape* saved = test::Put(w, w.Root(), std::make_unique<block>(1, 2, 3), name);
        ASSERT_NE(saved, nullptr);
        SaveIma(w, *saved, false);
        std::string file = name.substr(0, name.find('.'));
        std::replace(file.begin(), file.end(), '/', '_');
        std::replace(file.begin(), file.end(), '\\', '_');
        EXPECT_EQ(dialogue_.LastStatus(), "File " + PathOf(file + ".ima") + " was written");

        world into;
        into.imageDirectory = Folder();
        RestoreIma(into, name, into.Root());
        EXPECT_EQ(dialogue_.LastStatus(),
                  "All objects from file " + PathOf(file + ".ima") + " have been read");
        auto* restored = dynamic_cast<block*>(into.FindInWorld(name.substr(0, name.find('.'))));
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->b, 2.0f);
    }
    EXPECT_TRUE(dialogue_.Messages().empty());
}

// A name typed as a path into a folder of the image directory still finds its file there.
TEST_F(ImageCommandTest, TypedPathIntoAFolderStillRestores) {
    world w;
    w.imageDirectory = Folder();
    shape* saved = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "box");
    SaveIma(w, *saved, false);
    fs::create_directory(dir_ / "sub");
    fs::rename(dir_ / "box.ima", dir_ / "sub" / "box.ima");
    RestoreIma(w, "sub/box", w.Root());
    EXPECT_EQ(dialogue_.LastStatus(),
              "All objects from file " + PathOf("sub/box.ima") + " have been read");
    EXPECT_NE(w.FindInWorld("sub/box"), nullptr);
}

}  // namespace
}  // namespace tarn
