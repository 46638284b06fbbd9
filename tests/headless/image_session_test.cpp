// The shipped world image session: a world saved, changed and restored draws the picture it drew
// when it was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "render/png_image.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

TEST(ImageSessionTest, RestoredWorldDrawsThePictureItWasSavedWith) {
    UseOneRasteriserThread();
    namespace fs = std::filesystem;
    const fs::path home = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("tarn_image_session_test_" + std::to_string(::getpid()));
    // A folder left over under the same process id would already hold the link name, and creating
    // the symlink would then throw.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory_symlink(TARN_SOURCE_DIR "res", dir / "res");
    fs::current_path(dir);
    std::ostringstream errors;
    const int status =
        RunHeadlessSession(TARN_SOURCE_DIR "sessions/save_and_restore.tarn", errors);
    // Results go into locals before the first ASSERT, which returns at once and would skip
    // restoring the working directory and removing the folder.
    const auto saved = ReadPng("saved.png");
    const auto changed = ReadPng("changed.png");
    const auto restored = ReadPng("restored.png");
    const bool imageWritten = fs::exists("world.ima");
    fs::current_path(home);
    // Removes the res link itself without following it into the source tree.
    fs::remove_all(dir);

    ASSERT_EQ(status, 0) << errors.str();
    EXPECT_TRUE(imageWritten);
    ASSERT_TRUE(saved && changed && restored);
    // Without a visible change, the equality below would hold even if restoring did nothing.
    EXPECT_NE(saved->pixels, changed->pixels) << "the change shows";
    EXPECT_EQ(saved->pixels, restored->pixels);
    // Two all-zero pictures would also compare equal, so one nonzero byte is required.
    EXPECT_TRUE(std::any_of(saved->pixels.begin(), saved->pixels.end(),
                            [](unsigned char c) { return c != 0; }))
        << "the world is drawn";
}

}  // namespace
}  // namespace tarn
