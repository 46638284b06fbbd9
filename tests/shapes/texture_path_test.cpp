// Texture names stored elsewhere: backslashes are directory separators, and a part of the path
// in another letter case finds the one entry it stands for.
#include "shapes/texture_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarn {
namespace {

namespace fs = std::filesystem;

TEST(TexturePathTest, BackslashesAndLetterCaseFindTheFile) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("tarn_texture_path_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "Res");
    std::ofstream(dir / "Res" / "Checker.BMP") << "x";
    std::ofstream(dir / "Res" / "a.bmp") << "x";
    std::ofstream(dir / "Res" / "A.bmp") << "x";
    const std::string top = dir.string();
    struct pathCase {
        std::string stored, expected;
    };
    const pathCase cases[] = {
        {top + "/Res/Checker.BMP", top + "/Res/Checker.BMP"},
        {top + "\\Res\\Checker.BMP", top + "/Res/Checker.BMP"},
        {top + "/res\\checker.bmp", top + "/Res/Checker.BMP"},
        {top + "\\RES\\CHECKER.BMP", top + "/Res/Checker.BMP"},
        // Not there: the path looked for, with "/" for each backslash.
        {top + "\\res\\none.bmp", top + "/res/none.bmp"},
        // Two files differ from the name only in case: neither is taken.
        {top + "/Res/a.BMP", top + "/Res/a.BMP"},
        {"", ""},
    };
    for (const pathCase& c : cases) EXPECT_EQ(LocalTexturePath(c.stored), c.expected) << c.stored;
    fs::remove_all(dir);
}

// The texture folder's files are stored as "res\" + their file name, whatever way the folder is
// written; "res\" + a name is looked for in the texture folder first.
TEST(TexturePathTest, OwnTexturesAreStoredByFileNameAndFoundInTheTextureFolder) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("tarn_texture_folder_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "own");
    fs::create_directories(dir / "work" / "res");
    std::ofstream(dir / "own" / "Checker.bmp") << "x";
    std::ofstream(dir / "work" / "res" / "wood.bmp") << "x";
    const std::string own = (dir / "own").string() + "/";
    const fs::path home = fs::current_path();
    fs::current_path(dir / "work");
    SetTextureFolder((dir / "own").string());  // given without its "/"
    EXPECT_EQ(TextureFolder(), own);

    const struct {
        std::string name, stored;
    } stores[] = {
        {own + "Checker.bmp", "res\\Checker.bmp"},
        {(dir / "work" / ".." / "own").string() + "/sky.bmp", "res\\sky.bmp"},
        {(dir / "work" / "res" / "wood.bmp").string(),
         (dir / "work" / "res" / "wood.bmp").string()},
        {"res\\rock.bmp", "res\\rock.bmp"},
        {"wood.bmp", "wood.bmp"},
        {"", ""},
    };
    for (const auto& c : stores) EXPECT_EQ(StoredTextureName(c.name), c.stored) << c.name;

    const struct {
        std::string stored, local;
    } reads[] = {
        {"res\\checker.bmp", own + "Checker.bmp"},
        {"RES/CHECKER.BMP", own + "Checker.bmp"},
        // Not in the texture folder: the working directory's res/.
        {"res\\wood.bmp", "res/wood.bmp"},
        // Nowhere: the place in the texture folder.
        {"res\\none.bmp", own + "none.bmp"},
        // The absolute path of a folder named res that has gone.
        {(dir / "gone" / "res" / "checker.bmp").string(), own + "Checker.bmp"},
        {(dir / "gone" / "other" / "checker.bmp").string(),
         (dir / "gone" / "other" / "checker.bmp").string()},
    };
    for (const auto& c : reads) EXPECT_EQ(LocalTexturePath(c.stored), c.local) << c.stored;
    fs::current_path(home);
    SetTextureFolder("res/");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarn
