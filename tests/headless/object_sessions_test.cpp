// The shipped sessions of the object commands, each run as `tarn --headless --script` runs it
// in a directory of its own that sees the textures of res/, and the picture each ends with
// against its golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "render/png_image.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

class ObjectSessionTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ObjectSessionTest, RunsAndEndsWithItsPicture) {
    UseOneRasteriserThread();
    namespace fs = std::filesystem;
    const std::string name = GetParam();
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("tarn_session_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory_symlink(TARN_SOURCE_DIR "res", dir / "res");
    fs::create_directory_symlink(TARN_SOURCE_DIR "data", dir / "data");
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

INSTANTIATE_TEST_SUITE_P(Shipped, ObjectSessionTest,
                         ::testing::Values("move_and_rotate", "colour_hide_show",
                                           "texture_from_file", "affix_and_move", "current_frame",
                                           "remove_objects", "parametric_quadrics",
                                           "undo_and_export", "robot_walk"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarn
