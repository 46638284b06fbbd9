// Textures in world images: the program's own textures are stored as "res\" + their file name
// and found in the reading program's texture folder, so an image restores after that folder has
// moved; other textures keep their paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/world_image.h"
#include "render/textures.h"
#include "shapes/discrete/block.h"
#include "tests/files/image_fixtures.h"
#include "tests/files/image_folder.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

// A machine of its own: a folder "first/res" with the checker and a bitmap of the user's, made
// the texture folder, and the folder the images go to.
class TextureImageTest : public imageFolderTest {
protected:
    TextureImageTest() : imageFolderTest("tarn_texture_images_") {}
    void SetUp() override {
        imageFolderTest::SetUp();
        fs::create_directories(dir_ / "first" / "res");
        fs::create_directories(dir_ / "images");
        fs::copy_file(TARN_SOURCE_DIR "res/checker.bmp", dir_ / "first" / "res" / "checker.bmp");
        fs::copy_file(TARN_SOURCE_DIR "res/rock.bmp", dir_ / "first" / "res" / "stone.bmp");
        SetTextureDirectory((dir_ / "first" / "res").string() + "/");
    }
    void TearDown() override {
        SetTextureDirectory("res/");
        imageFolderTest::TearDown();
    }
    // The image directory the test's worlds are given.
    std::string Folder() const { return (dir_ / "images").string() + "/"; }

    // Saves w to world.ima, in place of the one there, and gives the file's bytes.
    std::string SaveWorld(world& w) {
        fs::remove(dir_ / "images" / "world.ima");
        SaveIma(w, w.Root(), true);
        EXPECT_EQ(dialogue_.LastStatus(),
                  "File " + (dir_ / "images" / "world.ima").string() + " was written");
        return FileBytes(dir_ / "images" / "world.ima");
    }

    builtinTextures textures_;  // the test session's own table
};

TEST_F(TextureImageTest, OwnTexturesRestoreAfterTheirFolderHasMoved) {
    world w;
    w.imageDirectory = Folder();
    shape* crate = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "crate");
    shape* wall = test::Put(w, w.Root(), std::make_unique<block>(2, 1, 1), "wall");
    crate->SetTexture(BuiltinTexture(textures_, 0));
    wall->SetTexture(TextureFromFile(TextureDirectory() + "stone.bmp"));
    ASSERT_NE(crate->GetTexture(), nullptr);
    ASSERT_NE(wall->GetTexture(), nullptr);
    const std::string bytes = SaveWorld(w);
    EXPECT_NE(bytes.find(TextRecord("res\\checker.bmp")), std::string::npos);
    EXPECT_NE(bytes.find(TextRecord("res\\stone.bmp")), std::string::npos);
    EXPECT_EQ(bytes.find(dir_.string()), std::string::npos) << "no folder of this machine";

    // Another machine: the folder is elsewhere and the old one is gone.
    fs::create_directories(dir_ / "second");
    fs::rename(dir_ / "first" / "res", dir_ / "second" / "res");
    SetTextureDirectory((dir_ / "second" / "res").string() + "/");
    world other;
    other.imageDirectory = Folder();
    InstallTexturePixelRestorer(other, textures_);
    RestoreIma(other, "world", other.Root());
    EXPECT_EQ(
        dialogue_.LastStatus(),
        "All objects from file " + (dir_ / "images" / "world.ima").string() + " have been read");
    EXPECT_TRUE(dialogue_.Messages().empty());
    for (const char* name : {"crate", "wall"}) {
        SCOPED_TRACE(name);
        shape* s = other.FindInWorld(name);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->GetTexture(), nullptr);
        ASSERT_NE(s->GetTexture()->pixels, nullptr);
        EXPECT_EQ(s->GetTexture()->pixels->size(), 128u * 128u * 3u);
    }
    EXPECT_EQ(other.FindInWorld("crate")->GetTexture()->name, "res\\checker.bmp");
    // Saved again: the same bytes.
    EXPECT_EQ(SaveWorld(other), bytes);
}

// An image written before own textures were stored by file name names them by the absolute
// path of a texture folder that has gone: they are found in this program's texture folder.
TEST_F(TextureImageTest, AbsolutePathOfAGoneTextureFolderFindsTheOwnFolder) {
    world w;
    w.imageDirectory = Folder();
    shape* crate = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "crate");
    auto t = std::make_unique<texture>();
    t->name = (dir_ / "gone" / "res" / "checker.bmp").string();
    t->width = t->height = 128;
    t->byteSize = 128 * 128 * 3;
    crate->SetTexture(std::move(t));
    std::optional<std::string> bytes = SaveWorldToBuffer(w);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find(TextRecord((dir_ / "gone" / "res" / "checker.bmp").string())),
              std::string::npos)
        << "a texture of another folder keeps its path";
    world other;
    other.imageDirectory = Folder();
    InstallTexturePixelRestorer(other, textures_);
    ASSERT_TRUE(RestoreWorldFromBuffer(other, *bytes));
    ASSERT_NE(other.FindInWorld("crate")->GetTexture()->pixels, nullptr);
}

// A texture of the folder that is not there fails the restore with the path looked for, and
// the world stays as it was.
TEST_F(TextureImageTest, MissingOwnTextureNamesItsPlaceInTheTextureFolder) {
    world w;
    w.imageDirectory = Folder();
    shape* crate = test::Put(w, w.Root(), std::make_unique<block>(1, 1, 1), "crate");
    crate->SetTexture(TextureFromFile(TextureDirectory() + "stone.bmp"));
    std::optional<std::string> bytes = SaveWorldToBuffer(w);
    ASSERT_TRUE(bytes.has_value());
    fs::remove(dir_ / "first" / "res" / "stone.bmp");
    world other;
    other.imageDirectory = Folder();
    InstallTexturePixelRestorer(other, textures_);
    EXPECT_FALSE(RestoreWorldFromBuffer(other, *bytes));
    EXPECT_EQ(dialogue_.Messages(), (std::vector<std::string>{"File named " + TextureDirectory() +
                                                                  "stone.bmp does not exist!",
                                                              "Error restoring body in block!"}));
    EXPECT_EQ(other.CountShapes(), 0);
}

}  // namespace
}  // namespace tarn
