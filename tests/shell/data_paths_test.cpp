#include "shell/data_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "shell/session_script.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

class dataPathsTest : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart and the test name keeps the tests apart; removing
    // first clears leftovers of a run that ended before TearDown.
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("tarn_paths_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Two bytes are no complete bitmap, so the tests depend on checker.bmp existing under res, not
    // on its loading as a picture.
    void MakeDataRoot(const fs::path& dir) {
        fs::create_directories(dir / "res");
        std::ofstream(dir / "res" / "checker.bmp") << "BM";
    }
    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path root_;
};

TEST_F(dataPathsTest, CandidatesGoExecutableThenInstalledThenWorkingDirectory) {
    const auto c = DataRootCandidates("/opt/t/bin/tarn", "/usr/share/tarn", "/home/s");
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0], "/opt/t/bin/");
    // Derived from the executable: /opt/t/bin/tarn gives /opt/t/bin/, and its sibling share/tarn
    // comes next.
    EXPECT_EQ(c[1], "/opt/t/share/tarn/");
    EXPECT_EQ(c[2], "/usr/share/tarn/");
    EXPECT_EQ(c[3], "/home/s/");
    // Empty executable and installed paths add no candidates, which leaves the working directory
    // alone.
    EXPECT_EQ(DataRootCandidates("", "", "/w").size(), 1u);
}

TEST_F(dataPathsTest, FirstCandidateWithTheTexturesWins) {
    MakeDataRoot(root_ / "share" / "tarn");
    MakeDataRoot(root_ / "cwd");
    fs::create_directories(root_ / "bin" / "res");  // textures folder without the pictures
    const auto c =
        DataRootCandidates((root_ / "bin" / "tarn").string(), "", (root_ / "cwd").string());
    EXPECT_EQ(FindDataRoot(c), (root_ / "share" / "tarn").string() + "/");
    EXPECT_EQ(FindDataRoot({(root_ / "nowhere").string()}), "");
}

// Textures and example data are found each on its own: a folder with only one of them does not
// stop the search for the other.
TEST_F(dataPathsTest, ExampleDataIsFoundWhereverItIsAsTheTexturesAre) {
    MakeDataRoot(root_ / "bin");  // textures beside the program, no data
    fs::create_directories(root_ / "cwd" / "data");
    Write(root_ / "cwd" / "data" / "teapot.dtx", "0 0 0\n");
    const auto c =
        DataRootCandidates((root_ / "bin" / "tarn").string(), "", (root_ / "cwd").string());
    EXPECT_EQ(FindDataRoot(c, kTextureMarker), (root_ / "bin").string() + "/");
    EXPECT_EQ(FindDataRoot(c, kExampleDataMarker), (root_ / "cwd").string() + "/");
}

TEST_F(dataPathsTest, PreferencesReadValuesSkipCommentsAndJunk) {
    const fs::path file = root_ / "tarn.conf";
    Write(file,
          "# comment\n"
          "pointer-warp = no\n"
          "  pace=0.75  \n"
          "Bad Key = 1\n"
          "no equals sign\n"
          "shape-dir = /home/s/shapes with blanks\n");
    preferences p;
    ASSERT_TRUE(p.Load(file.string()));
    EXPECT_FALSE(p.GetBool("pointer-warp", true));
    EXPECT_DOUBLE_EQ(p.GetNumber("pace", 0.3, 0, 60), 0.75);
    EXPECT_EQ(p.Get("shape-dir"), "/home/s/shapes with blanks");
    EXPECT_FALSE(p.Has("Bad Key"));
    EXPECT_FALSE(p.Has("bad key"));
}

TEST_F(dataPathsTest, PreferencesFallBackOnValuesOutOfRange) {
    const fs::path file = root_ / "tarn.conf";
    Write(file, "pace = 99\nwarp = maybe\nzoom = 1x\n");
    preferences p;
    ASSERT_TRUE(p.Load(file.string()));
    EXPECT_DOUBLE_EQ(p.GetNumber("pace", 0.3, 0, 60), 0.3);
    // The text 1x starts with a number inside the range, but the trailing letter makes the whole
    // value invalid, so the fallback 2 is returned.
    EXPECT_DOUBLE_EQ(p.GetNumber("zoom", 2, 0, 60), 2);
    EXPECT_TRUE(p.GetBool("warp", true));
}

TEST_F(dataPathsTest, PreferencesMissingFileIsEmptyAndADirectoryIsAnError) {
    preferences p;
    EXPECT_TRUE(p.Load((root_ / "absent.conf").string()));
    EXPECT_FALSE(p.Has("pace"));
    EXPECT_FALSE(p.Load(root_.string()));
}

// What stands at a preferences or script path need not be a small text file: a FIFO (which
// must not block), a link to /dev/zero (which never ends), a line or a file beyond the bounds
// (a sparse file, so the test writes nothing). Each is refused with its message, unread.
struct unfitFile {
    const char* name;
    std::function<void(const fs::path&, std::size_t fileBound)> make;
    std::string problem;  // after the path; {size} stands for the file's bound
};

const unfitFile kUnfitFiles[] = {
    {"a FIFO", [](const fs::path& p, std::size_t) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     " is not a regular file!"},
    {"a link to /dev/zero",
     [](const fs::path& p, std::size_t) { fs::create_symlink("/dev/zero", p); },
     " is not a regular file!"},
    {"a line of 64 KB and one byte",
     [](const fs::path& p, std::size_t) {
         std::ofstream(p) << "pace = 1\n" << std::string(65536 + 1, 'x') << "\nmore\n";
     },
     ": line 2 is longer than 64 KB!"},
    {"a sparse file one byte beyond the bound",
     [](const fs::path& p, std::size_t bound) {
         std::ofstream(p) << "pace = 1\n";
         fs::resize_file(p, bound + 1);
     },
     " is larger than {size}!"},
};

std::string Expected(std::string problem, const std::string& size) {
    if (const auto at = problem.find("{size}"); at != std::string::npos)
        problem.replace(at, 6, size);
    return problem;
}

TEST_F(dataPathsTest, UnfitPreferencesAndScriptsAreRefusedUnreadWithTheirBound) {
    for (const unfitFile& c : kUnfitFiles) {
        SCOPED_TRACE(c.name);
        const fs::path prefsPath = root_ / "tarn.conf";
        const fs::path scriptPath = root_ / "demo.tarn";
        fs::remove(prefsPath);
        fs::remove(scriptPath);
        c.make(prefsPath, std::size_t{1} << 20);
        c.make(scriptPath, std::size_t{64} << 20);

        preferences p;
        EXPECT_FALSE(p.Load(prefsPath.string()));
        EXPECT_EQ(p.LoadError(),
                  "Preferences file " + prefsPath.string() + Expected(c.problem, "1 MB"));
        EXPECT_FALSE(p.Has("pace"));

        parsedScript script;
        std::string error;
        EXPECT_FALSE(ReadSessionScriptFile(scriptPath.string(), script, error));
        EXPECT_EQ(error, "Session script " + scriptPath.string() + Expected(c.problem, "64 MB"));
        EXPECT_TRUE(script.actions.empty());
    }
}

// Up to the bounds a file is read whole: a line of exactly 64 KB, and a last line with no
// line break.
TEST_F(dataPathsTest, FilesUpToTheBoundsAreRead) {
    const fs::path prefsPath = root_ / "tarn.conf";
    Write(prefsPath, "pace = 2\n# " + std::string(65536 - 2, 'x') + "\nimage-dir = /srv");
    preferences p;
    ASSERT_TRUE(p.Load(prefsPath.string())) << p.LoadError();
    EXPECT_EQ(p.Get("pace"), "2");
    EXPECT_EQ(p.Get("image-dir"), "/srv");

    const fs::path scriptPath = root_ / "demo.tarn";
    Write(scriptPath, "# " + std::string(65536 - 2, 'x') + "\npress VwAll\ntick 3");
    parsedScript script;
    std::string error;
    ASSERT_TRUE(ReadSessionScriptFile(scriptPath.string(), script, error)) << error;
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[1].x, 3);
    EXPECT_FALSE(ReadSessionScriptFile((root_ / "absent.tarn").string(), script, error));
    EXPECT_EQ(error, "Cannot read session script " + (root_ / "absent.tarn").string() + "!");
}

TEST_F(dataPathsTest, PreferencesSaveCreatesTheDirectoryAndReadsBack) {
    const fs::path file = root_ / "cfg" / "tarn" / "tarn.conf";
    preferences p;
    // The line break is dropped on the way to the file; kept, it would start a second line that
    // reads back as a key of its own.
    p.Set("image-dir", "/home/s/worlds\nsneaky = yes");
    p.Set("pace", "0.5");
    ASSERT_TRUE(p.Save(file.string()));
    preferences q;
    ASSERT_TRUE(q.Load(file.string()));
    EXPECT_EQ(q.Get("image-dir"), "/home/s/worldssneaky = yes");
    EXPECT_FALSE(q.Has("sneaky"));
    EXPECT_EQ(q.Get("pace"), "0.5");
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& e : fs::directory_iterator(file.parent_path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

// A save that cannot be written keeps what was there: a folder in the way stays a folder, and
// nothing else appears beside it.
TEST_F(dataPathsTest, PreferencesSaveOntoAFolderFailsAndLeavesItAlone) {
    const fs::path file = root_ / "cfg" / "tarn.conf";
    fs::create_directories(file / "inside");
    preferences p;
    p.Set("pace", "0.5");
    EXPECT_FALSE(p.Save(file.string()));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(dataPathsTest, DefaultPathFollowsXdgThenHome) {
    const char* xdg = getenv("XDG_CONFIG_HOME");
    // Copied at once, because setenv and unsetenv may change the storage that getenv points into.
    const std::string savedXdg = xdg ? xdg : "";
    const char* home = getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
    EXPECT_EQ(preferences::DefaultPath(), "/x/cfg/tarn/tarn.conf");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/s", 1);
    EXPECT_EQ(preferences::DefaultPath(), "/home/s/.config/tarn/tarn.conf");
    if (xdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (home) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace tarn
