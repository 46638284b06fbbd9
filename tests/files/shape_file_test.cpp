// Whole shape files: the keyword table, the line rules, the head of each record, the reports.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "files/data_lines.h"
#include "shapes/curves/pmspline.h"
#include "shapes/discrete/block.h"
#include "tests/files/read_fixture.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/listing.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ShapeCodeTest, FourCharactersUpperCasedSelectTheKeyword) {
    const struct {
        const char* line;
        int code;  // -1: no match
    } cases[] = {
        {"POINTS", 50},     {"labels", 51},
        {"PolyCurve", 61},  {"MULTICURVE", 63},
        {"DCIRCLE", 64},    {"ELLIPSE", 71},
        {"CIRCLE", 72},     {"PMSPLINE", 76},
        {"RBSPLINE", 77},   {"BZCURVE", 80},
        {"BSPLINE", 81},    {"BLOCK", 100},
        {"SKEWBLOCK", 101}, {"FACET", 102},
        {"DSPHERE", 104},   {"DCONE", 105},
        {"DCYLINDER", 106}, {"CYLINDER", 131},
        {"SPHERE", 133},    {"PMSURF", 135},
        {"RBSURF", 136},    {"BZSURF", 140},
        {"BSSURF", 141},    {"sphere", 133},
        {"SPHEre", 133},    {"SPHE and more", 133},
        {"Block", 100},     {"bloc", 100},
        {"BLOCKS", 100},    {"SPH", -1},
        {"SPH ", -1},       {"", -1},
        {"CUBE", -1},       {"BLO", -1},
    };
    for (const auto& c : cases) {
        kindCode code{};
        const bool found = ShapeCodeOf(c.line, code);
        EXPECT_EQ(found ? int(code) : -1, c.code) << c.line;
    }
}

// ReadDataLine returns false both at the end of the data and on a fault, and Failed() tells them
// apart. The carriage return after A is dropped, 80 characters are still accepted, and 81 are a
// fault even in a comment, which would otherwise be skipped.
TEST(DataLinesTest, CommentsSkippedEmptyLineEndsLongLineFails) {
    std::istringstream in(";c\nA\r\n;\n" + std::string(80, 'x') + "\n\nB\n");
    dataLines lines(in);
    std::string line;
    ASSERT_TRUE(lines.ReadDataLine(line));
    EXPECT_EQ(line, "A");
    ASSERT_TRUE(lines.ReadDataLine(line));
    EXPECT_EQ(line.size(), 80u);
    EXPECT_FALSE(lines.ReadDataLine(line));  // the empty line
    EXPECT_FALSE(lines.Failed());

    std::istringstream longer("A\n;" + std::string(80, 'x') + "\nB\n");
    dataLines broken(longer);
    ASSERT_TRUE(broken.ReadDataLine(line));
    EXPECT_FALSE(broken.ReadDataLine(line));  // a comment of 81 characters
    EXPECT_TRUE(broken.Failed());
    EXPECT_FALSE(broken.ReadDataLine(line));  // and nothing after it
}

// The smallest whole record: keyword, name, colour, a frame given as a star, and the three edge
// lengths. It ends with a line end, so further records can be appended directly.
constexpr const char* kBox = "BLOCK\nbox\n255 0 0\n*\n1 2 3\n";

TEST_F(readTest, OneRecordIsNamedColouredAndAdded) {
    Read(kBox);
    auto* b = Named<block>("box");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hue, MakeColour(255, 0, 0));
    // A shape read from a file hangs directly under the root node.
    EXPECT_EQ(b->nodeP->parent, &w.RootNode());
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Shape named box added to world!", kAllRead));
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
}

TEST_F(readTest, CommentsMayStandBetweenTheLinesOfARecord) {
    Read(";a file\nBLOCK\n; the name\nbox\n;colour\n0 0 255\n;\n*\n; size\n1 2 3\n;end\n");
    auto* b = Named<block>("box");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->c, 3.0f);
    // The comment after the last record is skipped and not taken for a bad keyword.
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

TEST_F(readTest, ColourKeepsTheLowEightBitsOfEachPart) {
    Read("BLOCK\nbox\n300 256 -1\n*\n1 1 1\n");
    auto* b = Named<block>("box");
    ASSERT_NE(b, nullptr);
    // 300 is 256 + 44, so 44 stays; 256 leaves 0, and -1 has all its low bits set, which gives
    // 255.
    EXPECT_EQ(ColourRed(b->hue), 44);
    EXPECT_EQ(ColourGreen(b->hue), 0);
    EXPECT_EQ(ColourBlue(b->hue), 255);
}

// The rows of the matrix become the frame: a quarter turn about z moved to (5, 6, 7).
TEST_F(readTest, FrameRowsOnOneOrThreeLinesPlaceTheShape) {
    // The frame is stored column by column, while the file gives rows. The first row, 0 -1 0 5,
    // therefore lands at indices 0, 4, 8 and 12, and the move (5, 6, 7) at 12 to 14. The file
    // leaves out the bottom row, 0 0 0 1.
    const frame expected = {{0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1}};
    // The same twelve numbers on one line, on three lines with commas in the last, and with a
    // comment between the rows.
    for (const char* rows : {"0 -1 0 5 1 0 0 6 0 0 1 7\n", "0 -1 0 5\n1 0 0 6\n0,0,1,7\n",
                             "0 -1 0 5\n;comment\n1 0 0 6\n0 0 1 7\n"}) {
        // A new world for each layout, since a second box in the same world would be a duplicate
        // name.
        world fresh;
        std::istringstream in(std::string("BLOCK\nbox\n0 0 0\n") + rows + "1 1 1\n");
        ReadShapeStream(in, "t.dat", fresh);
        shape* b = fresh.FindInWorld("box");
        ASSERT_NE(b, nullptr) << rows;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(b->frameOf[i], expected[i]) << rows << i;
    }
}

TEST_F(readTest, FrameOfOtherCountsFailsTheRecord) {
    for (const char* rows : {"1 0 0 0 0 1 0 0\n", "1 0 0 0\n0 1 0\n0 0 1 0\n", "1 0 0 0\n",
                             "1 0 0 0 \n0 1 0 0\n0 0 1 0\n"}) {
        dialogue.Clear();
        Read(std::string("BLOCK\nbox\n0 0 0\n") + rows + "1 1 1\n");
        EXPECT_THAT(dialogue.Statuses(), ElementsAre("Error reading shape frame!", kFailed))
            << rows;
    }
    EXPECT_EQ(w.CountShapes(), 0);
}

// A parametric spline keeps its planar field as the record gives it: 2 is planar (z stays at the
// segment's constant), any other value is nonplanar and is listed and saved as read. One
// segment with z = 1 + 2t, so z at t = 0.5 is 1 planar and 2 otherwise.
TEST_F(readTest, ParametricSplinePlanarFieldIsKeptAsRead) {
    const struct {
        int planar;
        float z;
    } cases[] = {{0, 2.0f}, {1, 2.0f}, {2, 1.0f}, {3, 2.0f}, {7, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planar);
        world fresh;
        std::istringstream in("PMSPLINE\ns\n0 0 0\n*\n3 0 " + std::to_string(c.planar) +
                              " 1\n0 1\n0 0 1\n1 0 2\n0 0 0\n0 0 0\n*\n");
        ReadShapeStream(in, "t.dat", fresh);
        auto* s = dynamic_cast<pmspline*>(fresh.FindInWorld("s"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ndim, c.planar);
        point3 p;
        s->Eval(0.5f, p);
        EXPECT_NEAR(p.x, 0.5f, 1e-6);
        EXPECT_NEAR(p.z, c.z, 1e-6);
        const bool listedPlanar =
            test::Listing(*s).find("  planar parametric spline\n") != std::string::npos;
        EXPECT_EQ(listedPlanar, c.planar == 2);
        EXPECT_EQ(test::Word(test::Record(*s), 1 + 148), c.planar) << "ndim of the image record";
    }
}

TEST_F(readTest, SeveralRecordsEndAtTheFileEndOrAnEmptyLine) {
    // The empty line after the ball ends the reading as the end of the file would, so the valid
    // record behind it is not looked at and the report is still that of success.
    Read(std::string(kBox) + "DSPHERE\nball\n0 255 0\n*\n2\n8\n\nBLOCK\nlost\n0 0 0\n*\n1 1 1\n");
    EXPECT_EQ(w.CountShapes(), 2);
    EXPECT_EQ(w.FindInWorld("lost"), nullptr);
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Shape named box added to world!",
                                                 "Shape named ball added to world!", kAllRead));
}

// The failures of the file and of the head; the shapes read before a failure stay.
TEST_F(readTest, HeadAndFileFailuresGiveTheirTextsAndTheFailedReport) {
    // The two texts with zero bytes are built with an explicit length, because a string made from
    // a plain literal would stop at the first zero. The literal after \x7f is split, as the E of
    // ELF is a hexadecimal digit and would be drawn into the escape.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> statuses;
    } cases[] = {
        {"empty file", "", {"File t.dat was empty!", kFailed}},
        {"empty first line", "\nBLOCK\nbox\n0 0 0\n*\n1 1 1\n", {"File t.dat was empty!", kFailed}},
        {"only comments", ";a\n;b\n", {"File t.dat was empty!", kFailed}},
        {"binary data",
         std::string("\x7f"
                     "ELF\x02\x01\0\0\xff\xfe",
                     10),
         {"Bad first shape code.  Is this a valid file?", kFailed}},
        {"a zero byte cuts the line",
         std::string("\0BLOCK\n", 7),
         {"File t.dat was empty!", kFailed}},
        {"first line too long", std::string(81, ';') + "\n", {kFailed}},
        {"bad first keyword",
         "CUBE\nbox\n",
         {"Bad first shape code.  Is this a valid file?", kFailed}},
        {"no name", "BLOCK\n", {"Error reading shape name!", kFailed}},
        {"no colour", "BLOCK\nbox\n", {"Error reading shape color!", kFailed}},
        {"two colour parts", "BLOCK\nbox\n1 2\n", {"Invalid RGB data for shape color!", kFailed}},
        {"no frame", "BLOCK\nbox\n1 2 3\n", {"Error reading shape frame!", kFailed}},
        {"name too long",
         "BLOCK\n" + std::string(81, 'n') + "\n",
         {"Error reading shape name!", kFailed}},
        {"second record broken",
         std::string(kBox) + "BLOCK\nbox2\n0 0 0\n*\n1 1\n",
         {"Shape named box added to world!", "Invalid parameters for block!", kFailed}},
        {"a long line after a record",
         std::string(kBox) + std::string(90, ';') + "\n",
         {"Shape named box added to world!", kFailed}},
    };
    for (const auto& c : cases) {
        // Some cases add a box before they fail, so each needs an empty world to avoid the rename
        // dialogue.
        world fresh;
        dialogue.Clear();
        std::istringstream in(c.text);
        ReadShapeStream(in, "t.dat", fresh);
        // The whole list is compared, so a text too many or in another order fails as well.
        EXPECT_EQ(dialogue.Statuses(), c.statuses) << c.name;
        EXPECT_THAT(dialogue.Messages(), IsEmpty()) << c.name;
    }
}

TEST_F(readTest, BadKeywordAfterTheFirstRecordEndsTheFileAsRead) {
    Read(std::string(kBox) + "CUBE\nc\n");
    EXPECT_EQ(w.CountShapes(), 1);
    // The number counts records from 1 and always takes "th", hence "2th". Unlike a bad first
    // keyword, a later one gives a message and leaves the file reported as read.
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Bad shape code for 2th shape!"));
    EXPECT_EQ(dialogue.LastStatus(), kAllRead);
}

TEST_F(readTest, KeywordsWithoutARecordStopTheFileAfterTheirHead) {
    // ShapeCodeOf knows these keywords, but no record can be read for them. The text comes after a
    // complete head, and the data line is of no matter.
    for (const char* keyword : {"POINTS", "SKEWBLOCK", "CYLINDER", "BSSURF"}) {
        dialogue.Clear();
        Read(std::string(keyword) + "\nthing\n0 0 0\n*\n1 1 1\n");
        EXPECT_THAT(dialogue.Statuses(), ElementsAre("Bad shape code in file!", kFailed))
            << keyword;
    }
    dialogue.Clear();
    // Bezier curves have a text of their own instead of the general one.
    Read("BZCURVE\nthing\n0 0 0\n*\n");
    EXPECT_THAT(dialogue.Statuses(),
                ElementsAre("Reading Bezier curves not yet implemented!", kFailed));
    // The head is read first: a broken head is reported as such.
    dialogue.Clear();
    Read("POINTS\nthing\n");
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Error reading shape color!", kFailed));
    EXPECT_EQ(w.CountShapes(), 0);
}

// A duplicate name starts the rename dialogue; declining it drops that record only.
TEST_F(readTest, DuplicateNameDeclinedDropsThatRecordAndReadingGoesOn) {
    // The second box is met with No and dropped. The third is met with Yes and the new name box3.
    // With the first box and the ball that makes three shapes.
    dialogue.No().Yes().Answer("box3");
    Read(std::string(kBox) + kBox + kBox + "DSPHERE\nball\n0 0 0\n*\n1\n6\n");
    EXPECT_EQ(w.CountShapes(), 3);
    EXPECT_NE(Named<block>("box3"), nullptr);
    // The third status still says box: it gives the name written in the file, not the one chosen
    // in the dialogue.
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Shape named box added to world!",
                                                 "Error adding shape named box to world!",
                                                 "Shape named box added to world!",
                                                 "Shape named ball added to world!", kAllRead));
}

TEST_F(readTest, MissingFileAndDirectoryAreReported) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("tarn_shape_file_test_missing_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ReadShapeFile((dir / "none.dat").string(), w);
    EXPECT_EQ(dialogue.LastStatus(),
              "File named " + (dir / "none.dat").string() + " does not exist!");
    ReadShapeFile("", w);
    EXPECT_EQ(dialogue.LastStatus(), "File named  does not exist!");
    // A directory exists, so it passes the first check and is refused only when it is opened as a
    // file.
    ReadShapeFile(dir.string(), w);
    EXPECT_EQ(dialogue.LastStatus(), "Could not open " + dir.string() + "!");

    const std::string path = (dir / "box.dat").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(path) << kBox;
    ReadShapeFile(path, w);
    EXPECT_EQ(dialogue.LastStatus(), "All objects from file " + path + " have been read");
    EXPECT_EQ(w.CountShapes(), 1);
    // The checks above are EXPECT and not ASSERT, so a failed one still lets the run reach this
    // removal.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarn
