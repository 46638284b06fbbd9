// The program without a display as the command line runs it: files opened first (a bad one
// only told), the script, then the exports, each checked on what it holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "render/png_image.h"
#include "shell/headless/headless_session.h"
#include "tests/headless/headless_fixture.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;

class headlessProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseOneRasteriserThread();
        dir_ = fs::temp_directory_path() /
               ("tarn_program_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // A 4 x 2 x 1 slab with its corner at (1, 1, 0).
        std::ofstream(dir_ / "slab.dat") << "BLOCK\nslab\n200 40 40\n"
                                            "1 0 0 1 0 1 0 1 0 0 1 0\n4 2 1\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string P(const std::string& name) const { return (dir_ / name).string(); }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_F(headlessProgramTest, ExportsTheWorldOfTheFilesAsStlObjAndPicture) {
    headlessRun run;
    run.files = {P("slab.dat")};
    run.exports = {P("slab.stl"), P("slab.obj"), P("slab.png")};
    run.width = 320;
    run.height = 240;
    run.shading = 2;
    std::ostringstream errors;
    ASSERT_EQ(RunHeadlessProgram(run, errors, nullptr), 0) << errors.str();

    // STL: twelve triangles inside the slab's box, touching each of its faces.
    const std::string stl = ReadAll(P("slab.stl"));
    ASSERT_EQ(stl.size(), 84u + 12u * 50u);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (int t = 0; t < 12; ++t)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k) {
                float v;
                std::memcpy(&v, stl.data() + 84 + 50 * t + 12 + 12 * c + 4 * k, 4);
                lo[k] = std::min(lo[k], v);
                hi[k] = std::max(hi[k], v);
            }
    EXPECT_FLOAT_EQ(lo[0], 1);
    EXPECT_FLOAT_EQ(hi[0], 5);
    EXPECT_FLOAT_EQ(lo[1], 1);
    EXPECT_FLOAT_EQ(hi[1], 3);
    EXPECT_FLOAT_EQ(lo[2], 0);
    EXPECT_FLOAT_EQ(hi[2], 1);

    // OBJ: one object named after the shape, 12 faces.
    std::istringstream obj(ReadAll(P("slab.obj")));
    std::string line;
    int faces = 0;
    std::vector<std::string> objects;
    while (std::getline(obj, line)) {
        faces += line.rfind("f ", 0) == 0;
        if (line.rfind("o ", 0) == 0) objects.push_back(line.substr(2));
    }
    EXPECT_EQ(objects, std::vector<std::string>{"slab"});
    EXPECT_EQ(faces, 12);

    // The picture: the size asked for, with the slab at its centre, where VwAll puts it.
    const auto picture = ReadPng(P("slab.png"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(picture->height, 240);
    const unsigned char* centre = ImagePixel(*picture, 160, 120);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 60);
    const unsigned char* corner = ImagePixel(*picture, 2, 2);
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0);
    // Nothing is left beside the exports.
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().string().find(".part"), std::string::npos) << e.path();
}

TEST_F(headlessProgramTest, AnExportThatCannotBeWrittenFailsTheRun) {
    headlessRun run;
    run.files = {P("slab.dat")};
    // A picture whose name is taken by a folder: written beside it, but not put in its place.
    fs::create_directory(dir_ / "shelf.png");
    run.exports = {P("no/such/folder/slab.stl"), P("slab.xyz"), P("shelf.png")};
    std::ostringstream errors;
    EXPECT_EQ(RunHeadlessProgram(run, errors, nullptr), 1) << errors.str();
    EXPECT_NE(errors.str().find("Cannot export " + P("slab.xyz")), std::string::npos);
    EXPECT_FALSE(fs::exists(P("slab.xyz")));
    EXPECT_NE(
        errors.str().find("Cannot export " + P("shelf.png") + ": cannot write " + P("shelf.png")),
        std::string::npos)
        << errors.str();
    EXPECT_TRUE(fs::is_directory(P("shelf.png")));
    EXPECT_FALSE(fs::exists(P("shelf.png.part")));
}

// Each file that cannot be opened or read is told, on the transcript and on errors; then the
// run ends with status 2, before the script, and an earlier export is left as it was.
TEST_F(headlessProgramTest, FilesThatCannotBeReadEndTheRunBeforeItsExports) {
    fs::create_directory(dir_ / "folder.dat");
    std::ofstream(dir_ / "broken.ima") << "not an image";
    std::ofstream(dir_ / "slab.stl") << "earlier";
    std::ofstream(dir_ / "run.tarn") << "screenshot " << P("shot.png") << "\n";
    headlessRun run;
    run.script = P("run.tarn");
    run.files = {P("missing.ima"), P("slab.dat"), P("folder.dat"), P("broken.ima"), P("slab.txt")};
    run.exports = {P("slab.stl")};
    std::ostringstream errors, transcript;
    EXPECT_EQ(RunHeadlessProgram(run, errors, &transcript), 2);
    const std::string reasons[] = {
        "File named " + P("missing.ima") + " does not exist!",
        "Could not open " + P("folder.dat") + "!",
        "Reading file " + P("broken.ima") + " failed!",
        "Cannot open " + P("slab.txt") + ": not a world image (.ima) or shape file (.dat)!",
    };
    EXPECT_EQ(errors.str(),
              reasons[0] + "\n" + reasons[1] + "\n" + reasons[2] + "\n" + reasons[3] + "\n");
    for (const std::string& r : reasons)
        EXPECT_NE(transcript.str().find(r), std::string::npos) << r << "\n" << transcript.str();
    EXPECT_EQ(ReadAll(P("slab.stl")), "earlier");
    EXPECT_FALSE(fs::exists(P("shot.png")));
}

TEST_F(headlessProgramTest, ScriptLinesOpenUndoRedoAndExport) {
    std::ofstream(dir_ / "edit.tarn") << "open " << P("slab.dat") << "\n"
                                      << "press MAIN/Create\n"
                                      << "press MAIN/Create/Block\n"
                                      << "answer 1 1 1\n"
                                      << "answer cube\n"
                                      << "key Undo\n"
                                      << "expect-status Undone: Block cube\n"
                                      << "key Redo\n"
                                      << "expect-status Redone: Block cube\n"
                                      << "key Undo\n"
                                      << "key Undo\n"
                                      << "expect-status Undone: Open " << P("slab.dat") << "\n"
                                      << "key Redo\n"
                                      << "export " << P("after.obj") << "\n";
    headlessRun run;
    run.script = P("edit.tarn");
    std::ostringstream errors;
    ASSERT_EQ(RunHeadlessProgram(run, errors, nullptr), 0) << errors.str();
    const std::string obj = ReadAll(P("after.obj"));
    EXPECT_NE(obj.find("o slab\n"), std::string::npos);
    EXPECT_EQ(obj.find("o cube\n"), std::string::npos);
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

// Pressing Teapot again after its creation was undone and redone finds the teapot the world
// holds again and does nothing (a second teapot would stop the script with its name question).
TEST(HeadlessTeapotTest, TeapotAfterUndoAndRedoIsTheSameTeapot) {
    UseOneRasteriserThread();
    const fs::path dir = fs::temp_directory_path() / ("tarn_teapot_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directory_symlink(TARN_SOURCE_DIR "data", dir / "data");
    std::ofstream(dir / "teapot.tarn") << "press MAIN/Examples\n"
                                          "press MAIN/Examples/Teapot\n"
                                          "key Undo\n"
                                          "key Redo\n"
                                          "press MAIN/Examples/Teapot\n"
                                          "export pot.obj\n";
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    headlessRun run;
    run.script = "teapot.tarn";
    std::ostringstream errors;
    const int status = RunHeadlessProgram(run, errors, nullptr);
    std::ifstream obj("pot.obj");
    const std::string text{std::istreambuf_iterator<char>(obj), std::istreambuf_iterator<char>()};
    fs::current_path(home);
    fs::remove_all(dir);
    ASSERT_EQ(status, 0) << errors.str();
    // Six groups of the one teapot, 32 patches.
    int patches = 0;
    for (std::size_t at = text.find("\no teapot/"); at != std::string::npos;
         at = text.find("\no teapot/", at + 1))
        ++patches;
    EXPECT_EQ(patches, 32);
}

}  // namespace
}  // namespace tarn
