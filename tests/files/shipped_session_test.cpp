// ReadShp driven by a session as a user drives it. A program of its own: a session sets up the
// program's shared state (textures, choosers) as the program does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace tarn
