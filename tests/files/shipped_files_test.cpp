// The shape files shipped in data/ read without a failure, and the session that reads them
// draws the picture it is known by.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <filesystem>
#include <sstream>

#include "files/shape_file.h"
#include "render/png_image.h"
#include "shapes/world.h"
#include "shell/headless/headless_host.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

TEST(ShippedFilesTest, ExampleShapeFilesReadWhole) {
    const struct {
        const char* file;
        int shapes;
    } cases[] = {{"table.dat", 8}, {"sampler.dat", 14}, {"stage.dat", 4}};
    for (const auto& c : cases) {
        scriptedDialogue dialogue;
        world w;
        const std::string path = std::string(TARN_SOURCE_DIR "data/") + c.file;
        ReadShapeFile(path, w);
        EXPECT_EQ(w.CountShapes(), c.shapes) << c.file;
        EXPECT_EQ(dialogue.LastStatus(), "All objects from file " + path + " have been read");
        EXPECT_TRUE(dialogue.Messages().empty()) << c.file;
    }
}

// Run as `tarn --headless --script` runs it, from a directory that sees data/ and res/ as the
// top of the repository does.
TEST(ShippedFilesTest, ReadShapesSessionDrawsItsPicture) {
    UseOneRasteriserThread();
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("tarn_read_shapes_session_" + std::to_string(::getpid()));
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
