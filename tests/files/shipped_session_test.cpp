// The session that reads the shipped shape files and builds the teapot draws the picture it is
// known by. A program of its own: a session sets up the program's shared state (textures,
// choosers) as the program does.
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

}  // namespace
}  // namespace tarn
