// Texture names stored elsewhere: backslashes are directory separators, and a part of the path
// in another letter case finds the one entry it stands for.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shapes/texture_path.h"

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

}  // namespace
}  // namespace tarn
