// The list, object and file choosers: what they open, which answer wins and what it closes,
// and the file names behind the file chooser.
#include "shell/choosers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "shapes/dummy_shape.h"
#include "tests/shell/interaction_fixture.h"

namespace tarn {
namespace {

// Plays the user's side of the choosers: a test opens one with a callback, checks what the
// fixture's list, prompt and mouse mode show, answers through one of them, then checks the
// callback's count and value and what was closed. Add puts named dummy shapes into the fixture's
// world for the object tests to choose from. ChooseFileTest adds a scratch folder of real files
// for the pattern and file name tests. The pick hook and the last file name outlast a single
// chooser, so the tests that set them also clear them.
class ChooserTest : public InteractionTest {
protected:
    shape* Add(const char* name) {
        std::unique_ptr<shape> s = std::make_unique<dummyShape>();
        // Taken before the call, because AddToWorld is handed the unique_ptr itself and s can't be
        // relied on afterwards. Callers use the result to compare with, not to own.
        shape* raw = s.get();
        EXPECT_EQ(world_.AddToWorld(s, name), kAdded);
        return raw;
    }
};

TEST_F(ChooserTest, ChooseFromListIsTheWorldsListChooser) {
    InstallListChooser(world_, in_);
    shape* b = Add("b");
    Add("C");
    Add("a");
    shape* chosen = nullptr;
    int calls = 0;
    world_.ShowObjectChoices([&](shape* s) { chosen = s, ++calls; });
    EXPECT_EQ(list_.title, "OBJECTS");
    EXPECT_EQ(list_.items, (texts{"a", "b", "C"}));
    EXPECT_TRUE(list_.movePointer);
    list_.Choose("b");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chosen, b);
    world_.ShowObjectChoices([&](shape* s) { chosen = s, ++calls; });
    list_.Choose(nullptr);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(chosen, nullptr);
}

TEST_F(ChooserTest, ChooseObjectInAnEmptyWorldOpensNothing) {
    int calls = 0;
    ChooseObject(in_, "Pick object: ", 460, [&](shape*) { ++calls; });
    EXPECT_EQ(dialogue_.Messages(), (texts{"There are no objects in the world!"}));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(list_.open);
    EXPECT_FALSE(input_.open);
    EXPECT_FALSE(in_.InMode(0));
}

// Whichever of list, typed name and mouse answers first wins; the other two are closed and the
// mouse mode ends.
TEST_F(ChooserTest, ChooseObjectFirstAnswerWins) {
    shape* box = Add("box");
    Add("cone");
    enum answerBy { kList, kTyped, kTypedUnknown, kMouse, kMouseCancel };
    struct row {
        const char* name;
        answerBy by;
        bool found;
    };
    const row rows[] = {{"list", kList, true},
                        {"typed", kTyped, true},
                        {"typed unknown", kTypedUnknown, false},
                        {"mouse", kMouse, true},
                        {"mouse cancel", kMouseCancel, false}};
    texts picks;
    in_.SetPickShape([&](int view, int px, int py) {
        picks.push_back(std::to_string(view) + " " + Pixel(px, py));
        return box;
    });
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        pointer_.log.clear();
        list_.closes = input_.closes = 0;
        int calls = 0;
        shape* chosen = nullptr;
        ChooseObject(in_, "Pick object: ", 460, [&](shape* s) { chosen = s, ++calls; });
        ASSERT_TRUE(list_.open && input_.open && in_.InMode(0));
        EXPECT_EQ(list_.title, "OBJECTS");
        EXPECT_EQ(list_.items, (texts{"box", "cone"}));
        EXPECT_FALSE(list_.movePointer);
        EXPECT_EQ(input_.prompt, "Pick object: ");
        EXPECT_EQ(input_.offered, "");
        EXPECT_EQ(pointer_.log, (texts{"centre 0"}));  // no capture: list and input stay usable
        switch (r.by) {
            case kList:
                list_.Choose("box");
                break;
            case kTyped:
                input_.Type("box");
                break;
            case kTypedUnknown:
                input_.Type("BOX");
                break;
            case kMouse:
                Click(7, 8);
                break;
            case kMouseCancel:
                in_.RightDown(0, 7, 8, false);
                break;
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(chosen, r.found ? box : nullptr);
        EXPECT_FALSE(list_.open);
        EXPECT_FALSE(input_.open);
        EXPECT_EQ(list_.closes, r.by == kList ? 0 : 1);
        EXPECT_EQ(input_.closes, r.by == kTyped || r.by == kTypedUnknown ? 0 : 1);
        EXPECT_FALSE(in_.InMode(0));
    }
    EXPECT_EQ(picks, (texts{"0 7,8"}));
    in_.SetPickShape(nullptr);
}

class ChooseFileTest : public ChooserTest {
protected:
    ChooseFileTest() {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("tarn_choose_file_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        // A directory whose name fits *.dat, to show that matching lists files and not folders.
        std::filesystem::create_directories(dir_ / "sub.dat");
        for (const char* name : {"block.dat", "Teapot.DAT", "x.bmp", "twin.dat", "TWIN.DAT"})
            std::ofstream(dir_ / name) << "x";
        // Ends in a slash so that tests can append a pattern or name directly.
        folder_ = dir_.string() + "/";
    }
    ~ChooseFileTest() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    std::string folder_;
};

TEST_F(ChooseFileTest, PatternsMatchWithoutRegardToCase) {
    // Names equal but for case fall back to byte order, which puts "TWIN.DAT" before "twin.dat".
    EXPECT_EQ(MatchingFiles(folder_ + "*.DAT"),
              (texts{"block.dat", "Teapot.DAT", "TWIN.DAT", "twin.dat"}));
    // Swaps the final slash for a backslash, which must work as a separator before the pattern
    // too.
    std::string backslashed = folder_.substr(0, folder_.size() - 1) + "\\*.BMP";
    EXPECT_EQ(MatchingFiles(backslashed), (texts{"x.bmp"}));
    EXPECT_EQ(MatchingFiles(folder_ + "t?in.*"), (texts{"TWIN.DAT", "twin.dat"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(MatchingFiles(folder_ + "missing/*.DAT").empty());
}

TEST_F(ChooseFileTest, ResolveFileNameFindsTheOneFileDifferingInCase) {
    struct row {
        const char* name;
        const char* ext;
        std::string expected;
    };
    const row rows[] = {
        {"block", ".dat", folder_ + "block.dat"},    // exists as formed
        {"teapot", ".dat", folder_ + "Teapot.DAT"},  // one file differing in case
        {"Twin", ".dat", folder_ + "Twin.dat"},      // two candidates: left as formed
        {"none", ".dat", folder_ + "none.dat"},
    };
    for (const row& r : rows)
        EXPECT_EQ(ResolveFileName(folder_, r.name, r.ext), r.expected) << r.name;
}

TEST_F(ChooseFileTest, TypedNameBecomesTheNextDefault) {
    in_.SetLastFileName("");
    std::optional<std::string> got;
    int calls = 0;
    auto receive = [&](std::optional<std::string> name) { got = std::move(name), ++calls; };
    ChooseFile(in_, folder_ + "*.BMP", "*.BMP", receive);
    EXPECT_EQ(input_.prompt, "Name of file to read (no extension):  ");
    EXPECT_EQ(input_.offered, "");
    EXPECT_EQ(list_.title, "*.BMP");
    EXPECT_EQ(list_.items, (texts{"x.bmp"}));
    input_.Type("teapot");
    EXPECT_EQ(got, "teapot");
    EXPECT_FALSE(list_.open);

    ChooseFile(in_, folder_ + "*.DAT", "*.DAT", receive);
    EXPECT_EQ(input_.offered, "teapot");
    list_.Choose("block.dat");
    EXPECT_EQ(got, "block.dat");
    EXPECT_FALSE(input_.open);

    ChooseFile(in_, folder_ + "*.DAT", "*.DAT", receive);
    EXPECT_EQ(input_.offered, "teapot");  // a listed name is not a typed one
    input_.Type(std::nullopt);
    EXPECT_EQ(got, std::nullopt);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(list_.open);
    in_.SetLastFileName("");
}

}  // namespace
}  // namespace tarn
