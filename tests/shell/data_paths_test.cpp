#include "shell/data_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace tarn {
namespace {

namespace fs = std::filesystem;

class dataPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("tarn_paths_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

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
    EXPECT_EQ(c[1], "/opt/t/share/tarn/");
    EXPECT_EQ(c[2], "/usr/share/tarn/");
    EXPECT_EQ(c[3], "/home/s/");
    EXPECT_EQ(DataRootCandidates("", "", "/w").size(), 1u);
}

TEST_F(dataPathsTest, FirstCandidateWithTheTexturesWins) {
    MakeDataRoot(root_ / "share" / "tarn");
    MakeDataRoot(root_ / "cwd");
    fs::create_directories(root_ / "bin" / "res");  // textures folder without the pictures
    const auto c = DataRootCandidates((root_ / "bin" / "tarn").string(), "",
                                      (root_ / "cwd").string());
    EXPECT_EQ(FindDataRoot(c), (root_ / "share" / "tarn").string() + "/");
    EXPECT_EQ(FindDataRoot({(root_ / "nowhere").string()}), "");
}

// Textures and example data are found each on its own: a folder with only one of them does not
// stop the search for the other.
TEST_F(dataPathsTest, ExampleDataIsFoundWhereverItIsAsTheTexturesAre) {
    MakeDataRoot(root_ / "bin");  // textures beside the program, no data
    fs::create_directories(root_ / "cwd" / "data");
    Write(root_ / "cwd" / "data" / "teapot.dtx", "0 0 0\n");
    const auto c = DataRootCandidates((root_ / "bin" / "tarn").string(), "",
                                      (root_ / "cwd").string());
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
    EXPECT_DOUBLE_EQ(p.GetNumber("zoom", 2, 0, 60), 2);
    EXPECT_TRUE(p.GetBool("warp", true));
}

TEST_F(dataPathsTest, PreferencesMissingFileIsEmptyAndADirectoryIsAnError) {
    preferences p;
    EXPECT_TRUE(p.Load((root_ / "absent.conf").string()));
    EXPECT_FALSE(p.Has("pace"));
    EXPECT_FALSE(p.Load(root_.string()));
}

TEST_F(dataPathsTest, PreferencesSaveCreatesTheDirectoryAndReadsBack) {
    const fs::path file = root_ / "cfg" / "tarn" / "tarn.conf";
    preferences p;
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
