// Files written whole or not at all: a write that fails at any point, a folder in the way or a
// process killed while writing keeps the earlier file byte for byte and leaves no temporary in
// the folder; a write that succeeds replaces the file with exactly the new bytes.
#include "shapes/whole_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarn {
namespace {

namespace fs = std::filesystem;
using kind = atomicFile::temporaryKind;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Bytes of a megabyte and more that no shorter write could give.
std::string Large() {
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    return bytes;
}

// A folder of its own holding "old.dat" with known bytes; both kinds of temporary are tried.
class WholeFileTest : public ::testing::TestWithParam<kind> {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::path(::testing::TempDir()) /
               ("tarn_whole_file_" + std::to_string(getpid()) + "_" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "old.dat", std::ios::binary) << kOld;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Path(const char* file) const { return (dir_ / file).string(); }
    void ExpectOldFileAlone() const {
        EXPECT_EQ(Bytes(dir_ / "old.dat"), kOld);
        EXPECT_EQ(Files(), std::vector<std::string>{"old.dat"});
    }

    static constexpr const char* kOld = "the earlier contents\n";
    fs::path dir_;
};

TEST_P(WholeFileTest, CommitReplacesTheFileWithExactlyTheNewBytes) {
    const std::string large = Large();
    atomicFile file(Path("old.dat"), GetParam());
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(file.Unnamed(), GetParam() == kind::unnamedWherePossible && Files().size() == 1);
    ASSERT_TRUE(file.Write(large.substr(0, 1000)));
    ASSERT_TRUE(file.Commit(std::string_view(large).substr(1000)));
    EXPECT_EQ(Bytes(dir_ / "old.dat"), large);

    atomicFile fresh(Path("new.dat"), GetParam());
    ASSERT_TRUE(fresh.Open());
    ASSERT_TRUE(fresh.Commit("new"));
    EXPECT_EQ(Bytes(dir_ / "new.dat"), "new");
    EXPECT_EQ(Files(), (std::vector<std::string>{"new.dat", "old.dat"}));
    // A new file gets the mode every new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(Path("new.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

// The writer stops half-way, or its stream fails, or the file is dropped: nothing changes.
TEST_P(WholeFileTest, FailureAtAnyStepKeepsTheEarlierFileAndLeavesNoTemporary) {
    const std::string large = Large();
    {
        atomicFile file(Path("old.dat"), GetParam());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write(large));
        file.Discard();
        EXPECT_FALSE(file.Commit());
    }
    ExpectOldFileAlone();
    {
        atomicFile file(Path("old.dat"), GetParam());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write(large));
    }  // gone without a commit
    ExpectOldFileAlone();

    bool opened = false;
    EXPECT_FALSE(WriteWholeFile(
        Path("old.dat"),
        [&](std::ostream& out) {
            out << large;  // more than the stream's buffer: on disk already
            return false;
        },
        &opened));
    EXPECT_TRUE(opened);
    ExpectOldFileAlone();
    EXPECT_FALSE(WriteWholeFile(Path("old.dat"), [&](std::ostream& out) {
        out << large;
        out.setstate(std::ios::failbit);
        return true;
    }));
    ExpectOldFileAlone();
    EXPECT_FALSE(WriteWholeFile(Path("none.dat"), [](std::ostream&) { return false; }));
    ExpectOldFileAlone();
}

// A full disk, simulated by a file size limit (the signal it raises ignored): the write fails
// part of the way and the earlier file stays.
TEST_P(WholeFileTest, FullDiskKeepsTheEarlierFile) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 200 * 1024;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string large = Large();
    const bool streamed = WriteWholeFile(Path("old.dat"), [&](std::ostream& out) {
        out << large;
        return true;
    });
    atomicFile file(Path("old.dat"), GetParam());
    const bool opened = file.Open();
    const bool committed = opened && file.Commit(large);
    const int error = file.Error();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(streamed);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(committed);
    EXPECT_EQ(error, EFBIG);
    ExpectOldFileAlone();
}

// A folder where the file would go, or no folder at all: nothing can be opened.
TEST_P(WholeFileTest, FolderInTheWayOrMissingFolderCannotBeOpened) {
    fs::create_directory(dir_ / "in_the_way");
    std::ofstream(dir_ / "in_the_way" / "inside") << "kept";
    for (const char* path : {"in_the_way", "missing/file.dat"}) {
        SCOPED_TRACE(path);
        atomicFile file(Path(path), GetParam());
        EXPECT_FALSE(file.Open());
        EXPECT_NE(file.Error(), 0);
        EXPECT_FALSE(file.Commit("bytes"));
        bool opened = true;
        EXPECT_FALSE(WriteWholeFile(Path(path), "bytes", &opened));
        EXPECT_FALSE(opened);
    }
    EXPECT_EQ(Bytes(dir_ / "in_the_way" / "inside"), "kept");
    EXPECT_EQ(Files(), (std::vector<std::string>{"in_the_way", "old.dat"}));
}

INSTANTIATE_TEST_SUITE_P(Temporaries, WholeFileTest,
                         ::testing::Values(kind::unnamedWherePossible, kind::named),
                         [](const auto& info) {
                             return info.param == kind::named ? std::string("Named")
                                                              : std::string("Unnamed");
                         });

// A process killed in the middle of a large write: with an unnamed temporary the folder holds
// the earlier file alone, byte for byte.
TEST(WholeFileKillTest, KilledWriterLeavesTheEarlierFileAlone) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("tarn_whole_file_kill_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "world.ima").string();
    std::ofstream(path, std::ios::binary) << "earlier";
    {
        atomicFile probe(path);
        ASSERT_TRUE(probe.Open());
        if (!probe.Unnamed()) {
            fs::remove_all(dir);
            GTEST_SKIP() << "the file system of " << dir << " has no unnamed files";
        }
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        WriteWholeFile(path, [&](std::ostream& out) {
            out << Large();
            out.flush();
            const char one = 1;
            (void)!::write(ready[1], &one, 1);
            for (;;) ::pause();  // killed here, half-way through the save
            return true;
        });
        ::_exit(0);
    }
    ::close(ready[1]);
    char one = 0;
    ASSERT_EQ(::read(ready[0], &one, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"world.ima"});
    EXPECT_EQ(Bytes(path), "earlier");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarn
