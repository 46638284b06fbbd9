// The session that reads the shipped shape files and builds the teapot draws the picture it is
// known by. A program of its own: a session sets up the program's shared state (textures,
// choosers) as the program does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render/png_image.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

// Run as `tarn --headless --script` runs it, from a directory that sees data/ and res/ as the
// top of the repository does.
TEST(ShippedFilesTest, ReadShapesSessionDrawsItsPicture) {
    UseOneRasteriserThread();
    const fs::path home = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("tarn_read_shapes_session_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* sub : {"data", "res"})
        fs::create_directory_symlink(fs::path(TARN_SOURCE_DIR) / sub, dir / sub);
    fs::current_path(dir);
    std::ostringstream errors;
    const int status = RunHeadlessSession(TARN_SOURCE_DIR "sessions/read_shapes.tarn", errors);
    const auto picture = ReadPng("read_shapes.png");
    fs::current_path(home);
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << errors.str();
    ASSERT_TRUE(picture.has_value());
    const goldenCheck check =
        CheckGoldenImage(*picture, TARN_SOURCE_DIR "tests/golden/read_shapes.png", 8, 400);
    EXPECT_TRUE(check.ok) << check.detail;
}

// ReadShp lists the shape files of the working directory and takes a listed or a typed name;
// a typed name finds its file whatever the letter case of the file's name.
TEST(ReadShpSessionTest, ListedAndTypedNamesAreRead) {
    UseOneRasteriserThread();
    const fs::path home = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("tarn_read_shp_session_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::current_path(dir);
    std::ofstream("box.dat") << "BLOCK\nbox\n255 0 0\n*\n1 1 1\n";
    std::ofstream("BALL.DAT") << "DSPHERE\nball\n0 255 0\n*\n1\n8\n";
    std::istringstream script(
        "press MAIN/Create\n"
        "press MAIN/Create/ReadShp\n"
        "choose box.dat\n"
        "expect-status All objects from file box.dat have been read\n"
        "press MAIN/Create/ReadShp\n"
        "answer ball\n"
        "expect-status All objects from file BALL.DAT have been read\n"
        "press MAIN/Create/ReadShp\n"
        "cancel\n"
        "expect-status All objects from file BALL.DAT have been read\n");
    std::ostringstream errors;
    const int status = RunHeadlessSession(script, errors);
    fs::current_path(home);
    fs::remove_all(dir);
    EXPECT_EQ(status, 0) << errors.str();
}

// The shipped sessions of world images, each run as `tarn --headless --script` runs it in a
// directory of its own that sees res/ and data/, and the picture each ends with against its
// golden picture.
class ImageSessionPictureTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ImageSessionPictureTest, RunsAndEndsWithItsPicture) {
    UseOneRasteriserThread();
    const std::string name = GetParam();
    const fs::path home = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("tarn_files_session_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* sub : {"data", "res"})
        fs::create_directory_symlink(fs::path(TARN_SOURCE_DIR) / sub, dir / sub);
    fs::current_path(dir);
    std::ostringstream errors;
    const int status = RunHeadlessSession(TARN_SOURCE_DIR "sessions/" + name + ".tarn", errors);
    const auto picture = ReadPng(name + ".png");
    fs::current_path(home);
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << errors.str();
    ASSERT_TRUE(picture.has_value());
    const goldenCheck check =
        CheckGoldenImage(*picture, TARN_SOURCE_DIR "tests/golden/sessions/" + name + ".png", 8, 40);
    EXPECT_TRUE(check.ok) << check.detail;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ImageSessionPictureTest, ::testing::Values("image_names"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarn
