// The teapot's data files: the shipped ones, and broken ones refused with their texts.
#include "files/teapot_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;

// Sample entries are compared as well as the counts, so a reader that shifts columns or lines is
// caught even when it returns the right number of entries.
TEST(TeapotDataTest, ShippedFilesHold306PointsAnd32Patches) {
    std::ifstream points(TARN_SOURCE_DIR "data/teapot.dtx");
    std::ifstream index(TARN_SOURCE_DIR "data/teapotx.dtx");
    std::vector<point3> p;
    std::vector<teapotPatch> patches;
    scriptedDialogue dialogue;
    ASSERT_TRUE(ReadTeapotPoints(points, p));
    ASSERT_TRUE(ReadTeapotPatches(index, patches));
    ASSERT_EQ(p.size(), 306u);
    EXPECT_EQ(p[0].x, 1.4f);
    EXPECT_EQ(p[1].y, -0.784f);
    ASSERT_EQ(patches.size(), 32u);
    // Point numbers in the index file count from 1, and the reader refuses 0 and 307. The two
    // entries are the first and the last of the second patch.
    EXPECT_EQ(patches[1][0], 4);
    EXPECT_EQ(patches[1][15], 28);
}

TEST(TeapotDataTest, BrokenFilesAreRefusedWithTheirTexts) {
    std::string fullPoints, fullIndex;
    // Complete filler files follow the faulty first line in most cases below, so the refusal must
    // come from that line and not from a lack of data.
    for (int i = 0; i < kTeapotPoints; ++i) fullPoints += "1 2 3\n";
    const std::string line16 = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n";
    for (int i = 0; i < kTeapotPatches; ++i) fullIndex += line16;
    // A line of 101 blanks counts as bad data, but a short line of two numbers as an invalid
    // point: length and content have separate texts.
    const struct {
        const char* name;
        bool points;  // the point file, else the index file
        std::string text;
        const char* status;
    } cases[] = {
        {"short point file", true, "1 2 3\n", "Bad data in teapot point data file!"},
        {"point of two numbers", true, "1 2\n" + fullPoints, "Invalid point in teapot data file!"},
        {"point line too long", true, std::string(101, ' ') + "\n" + fullPoints,
         "Bad data in teapot point data file!"},
        {"short index file", false, line16, "Bad data in teapot index data file!"},
        {"fifteen numbers", false, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n" + fullIndex,
         "Invalid indices in teapot index data file!"},
        {"index beyond the points", false, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 307\n" + fullIndex,
         "Invalid indices in teapot index data file!"},
        {"index zero", false, "0 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n" + fullIndex,
         "Invalid indices in teapot index data file!"},
    };
    // Streams, vectors and dialogue are new for each case, so one status line is expected every
    // time.
    for (const auto& c : cases) {
        scriptedDialogue dialogue;
        std::istringstream in(c.text);
        std::vector<point3> p;
        std::vector<teapotPatch> patches;
        EXPECT_FALSE(c.points ? ReadTeapotPoints(in, p) : ReadTeapotPatches(in, patches)) << c.name;
        EXPECT_THAT(dialogue.Statuses(), ElementsAre(c.status)) << c.name;
    }
    // The control run: the filler texts alone are accepted, which proves that the line put in
    // front caused the refusals above.
    scriptedDialogue dialogue;
    std::istringstream points(fullPoints), index(fullIndex);
    std::vector<point3> p;
    std::vector<teapotPatch> patches;
    EXPECT_TRUE(ReadTeapotPoints(points, p));
    EXPECT_TRUE(ReadTeapotPatches(index, patches));
}

}  // namespace
}  // namespace tarn
