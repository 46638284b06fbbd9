// The kind table: every kind has its whole row (code, raw image size, alert name, listing name,
// factory, and keyword with reader where shape files hold it), every kind has a sample and
// every sample reads back through its own row's factory and lists under the row's name; the
// shape-file keywords are the format's, in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/shape_file.h"
#include "files/shape_kinds.h"
#include "shapes/image_io.h"
#include "shapes/record_kinds.h"
#include "shapes/world.h"
#include "shell/headless/record_kinds.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/kind_samples.h"
#include "tests/support/listing.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Every row that stands for a kind of world-image record: the kind table's with a factory and
// those of the kinds above it.
std::vector<shapeRecordKind> ImageKinds() {
    std::vector<shapeRecordKind> kinds;
    for (const shapeKind& kind : ShapeKinds())
        if (kind.record.read != nullptr) kinds.push_back(kind.record);
    for (const shapeRecordKind& kind : UpperRecordKinds()) kinds.push_back(kind);
    return kinds;
}

std::string Named(const shapeRecordKind& kind) {
    return std::to_string(int(kind.code)) + " " + (kind.name ? kind.name : "(no name)");
}

TEST(KindTable, EveryRowIsWholeAndEveryCodeHasOneRow) {
    std::set<int> codes;
    for (const shapeKind& kind : ShapeKinds()) {
        SCOPED_TRACE(Named(kind.record));
        EXPECT_TRUE(codes.insert(int(kind.record.code)).second) << "a second row";
        ASSERT_NE(kind.record.name, nullptr);
        // A keyword comes with its reader, and a row is a kind of image record, a shape-file
        // record, or both.
        EXPECT_EQ(kind.keyword != nullptr, kind.readFile != nullptr);
        EXPECT_TRUE(kind.keyword != nullptr || kind.record.read != nullptr);
        if (kind.record.read != nullptr) {
            EXPECT_GT(kind.record.rawSize, 0);
            EXPECT_NE(kind.record.listingName, nullptr);
        } else {
            // A shape-file record of no kind of its own: no image part at all.
            EXPECT_EQ(kind.record.rawSize, 0);
            EXPECT_EQ(kind.record.listingName, nullptr);
        }
    }
    for (const shapeRecordKind& kind : UpperRecordKinds()) {
        SCOPED_TRACE(Named(kind));
        EXPECT_TRUE(codes.insert(int(kind.code)).second) << "a second row";
        EXPECT_NE(kind.name, nullptr);
        EXPECT_NE(kind.read, nullptr);
        EXPECT_GT(kind.rawSize, 0);
    }
    // Rows in increasing code order: the keyword search depends on the table's order.
    std::vector<int> order;
    for (const shapeKind& kind : ShapeKinds()) order.push_back(int(kind.record.code));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(KindTable, RegistrationGivesEveryImageKindItsRowAndNothingElse) {
    RegisterEveryRecordKind();
    std::set<int> expected;
    for (const shapeRecordKind& kind : ImageKinds()) {
        SCOPED_TRACE(Named(kind));
        expected.insert(int(kind.code));
        const shapeRecordKind* found = FindRecordKind(std::uint8_t(kind.code));
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->read, kind.read);
        EXPECT_STREQ(found->name, kind.name);
        EXPECT_EQ(RawImageSize(kind.code), kind.rawSize);
    }
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(IsShapeCode(std::uint8_t(code)), expected.contains(code)) << code;
}

TEST(KindTable, EveryImageKindHasASampleAndEverySampleItsKind) {
    std::set<int> sampled;
    for (const test::kindSample& sample : test::EveryKindSample()) sampled.insert(int(sample.code));
    std::set<int> kinds;
    for (const shapeRecordKind& kind : ImageKinds()) {
        kinds.insert(int(kind.code));
        EXPECT_TRUE(sampled.contains(int(kind.code))) << Named(kind) << " has no sample";
    }
    for (int code : sampled) EXPECT_TRUE(kinds.contains(code)) << code << " has no row";
}

const shapeRecordKind* RowOf(kindCode code) {
    static const std::vector<shapeRecordKind> kinds = ImageKinds();
    for (const shapeRecordKind& kind : kinds)
        if (kind.code == code) return &kind;
    return nullptr;
}

class KindSampleTest : public ::testing::TestWithParam<test::kindSample> {
protected:
    void SetUp() override { RegisterEveryRecordKind(); }
    scriptedDialogue dialogue_;
};

// The sample's record read by its own row's factory, after its code byte, writes the same bytes
// again; the alert name of the row is the sample's.
TEST_P(KindSampleTest, ReadsBackThroughItsRowsFactory) {
    const shapeRecordKind* row = RowOf(GetParam().code);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, GetParam().name);
    const std::string bytes = test::Record(*GetParam().make());
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(std::uint8_t(bytes[0]), std::uint8_t(row->code));
    dialogue_.Clear();  // what making the sample said
    std::istringstream in(bytes.substr(1));
    imageReader reader(in);
    std::unique_ptr<shape> restored = row->read(reader);
    ASSERT_NE(restored, nullptr);
    EXPECT_TRUE(dialogue_.Messages().empty());
    EXPECT_EQ(test::Record(*restored), bytes);
}

// The listing starts with the row's listing name; a row without one lists nothing.
TEST_P(KindSampleTest, ListsUnderItsRowsListingName) {
    const shapeRecordKind* row = RowOf(GetParam().code);
    ASSERT_NE(row, nullptr);
    const std::string listing = test::Listing(*GetParam().make());
    if (row->listingName == nullptr) {
        EXPECT_EQ(listing, "");
    } else {
        const std::string head = std::string("Shape type:  ") + row->listingName + "\n";
        EXPECT_EQ(listing.substr(0, head.size()), head);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindSampleTest, ::testing::ValuesIn(test::EveryKindSample()),
                         [](const ::testing::TestParamInfo<test::kindSample>& info) {
                             return std::string(info.param.label);
                         });

// The keywords of shape files and the codes they select, in the order of the format.
TEST(KindTable, KeywordsAreTheFormatsInItsOrder) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"POINTS", 50},     {"LABELS", 51},    {"POLYCURVE", 61}, {"MULTICURVE", 63},
        {"DCIRCLE", 64},    {"ELLIPSE", 71},   {"CIRCLE", 72},    {"PMSPLINE", 76},
        {"RBSPLINE", 77},   {"BZCURVE", 80},   {"BSPLINE", 81},   {"BLOCK", 100},
        {"SKEWBLOCK", 101}, {"FACET", 102},    {"DSPHERE", 104},  {"DCONE", 105},
        {"DCYLINDER", 106}, {"CYLINDER", 131}, {"SPHERE", 133},   {"PMSURF", 135},
        {"RBSURF", 136},    {"BZSURF", 140},   {"BSSURF", 141},
    };
    std::vector<std::pair<std::string, int>> keywords;
    for (const shapeKind& kind : ShapeKinds())
        if (kind.keyword != nullptr) keywords.emplace_back(kind.keyword, int(kind.record.code));
    EXPECT_EQ(keywords, expected);
}

// Each keyword's reader builds a shape of its row's kind: the one-record shape files of the
// shape-file fuzz corpus (seed_ and the keyword in lower case), read as a file, add one shape
// whose record has the row's code, or for a record of no kind of its own the code of the kind
// the format builds from it. The keywords the format reads nothing from are refused with their
// texts.
TEST(KindTable, EveryKeywordsReaderBuildsItsRowsKind) {
    const std::map<std::string, kindCode> builtAs = {{"BSPLINE", kindCode::rbspline},
                                                     {"BZSURF", kindCode::pmsurf}};
    const std::map<std::string, std::string> unread = {
        {"POINTS", "Bad shape code in file!"},
        {"BZCURVE", "Reading Bezier curves not yet implemented!"},
        {"SKEWBLOCK", "Bad shape code in file!"},
        {"CYLINDER", "Bad shape code in file!"},
        {"BSSURF", "Bad shape code in file!"},
    };
    for (const shapeKind& kind : ShapeKinds()) {
        if (kind.keyword == nullptr) continue;
        const std::string keyword = kind.keyword;
        SCOPED_TRACE(keyword);
        scriptedDialogue dialogue;
        world w;
        if (const auto refused = unread.find(keyword); refused != unread.end()) {
            std::istringstream in(keyword + "\nname\n1 2 3\n*\n1\n");
            ReadShapeStream(in, "t.dat", w);
            EXPECT_TRUE(w.worldShapes.empty());
            EXPECT_EQ(dialogue.Statuses().front(), refused->second);
            continue;
        }
        std::string name = "seed_" + keyword;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        std::ifstream in(std::string(TARN_SOURCE_DIR) + "fuzz/corpus/shape_file_fuzz/" + name);
        ASSERT_TRUE(in.is_open()) << name;
        ReadShapeStream(in, name, w);
        ASSERT_EQ(w.worldShapes.size(), 1u);
        const auto built = builtAs.find(keyword);
        const kindCode expected = built != builtAs.end() ? built->second : kind.record.code;
        EXPECT_EQ(int(std::uint8_t(test::Record(*w.worldShapes.front())[0])), int(expected));
    }
}

}  // namespace
}  // namespace tarn
