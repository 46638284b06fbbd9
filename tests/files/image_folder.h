// What the world-image tests share: a fresh folder of the test's own, made the image
// directory for the test and removed after it, and the bytes of saved worlds and files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "files/world_image.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {

// The world's image as saving writes it into memory.
inline std::string Saved(world& w) {
    std::optional<std::string> bytes = SaveWorldToBuffer(w);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// A text record as images hold it: its length in four bytes, little-endian, the text and a zero.
inline std::string TextRecord(const std::string& text) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((text.size() >> (8 * i)) & 0xffu);
    return bytes + text + std::string(1, '\0');
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each test saves and restores in a folder of its own, named for this process too: other
// checkouts may run the same tests at the same time.
class imageFolderTest : public ::testing::Test {
protected:
    explicit imageFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        RegisterEveryRecordKind();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               (prefix_ + std::to_string(getpid()) + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The image directory the test's worlds are given.
    std::string Folder() const { return dir_.string() + "/"; }
    std::string PathOf(const std::string& file) const { return (dir_ / file).string(); }
    // The names of the folder's files, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    scriptedDialogue dialogue_;
    std::filesystem::path dir_;

private:
    std::string prefix_;
};

}  // namespace tarn
