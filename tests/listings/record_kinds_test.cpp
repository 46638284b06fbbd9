// The table of record kinds over a sample of every kind: each code is registered under the
// kind's name, its record reads back and writes again to the same bytes, and every truncation
// of it, a forged description length and a forged count of the kind's own, are refused with the
// kind's own restoring alert, from a stream that knows its size and from one that does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/record_kinds.h"
#include "shell/headless/record_kinds.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/kind_samples.h"
#include "tests/support/scripted_dialogue.h"
#include "tests/support/unseekable_stream.h"

namespace tarn {
namespace {

using test::kindSample;

// Reads a whole record through the table, from a sized or an unseekable stream.
std::unique_ptr<shape> ReadWhole(const std::string& bytes, bool sized) {
    if (sized) return test::ReadCoded(bytes);
    test::unseekableStream in(bytes);
    imageReader reader(in);
    EXPECT_EQ(reader.Remaining(), -1);
    return ReadCodedShapeRecord(reader);
}

class RecordKindTest : public ::testing::TestWithParam<kindSample> {
protected:
    void SetUp() override {
        RegisterEveryRecordKind();
        std::unique_ptr<shape> s = GetParam().make();
        ASSERT_NE(s, nullptr);
        bytes_ = test::Record(*s);
        dialogue_.Clear();
    }
    std::string RawError() const { return std::string("Error restoring ") + GetParam().name + "!"; }
    std::string BodyError() const {
        return std::string("Error restoring body in ") + GetParam().name + "!";
    }
    // Offset of the description's text record: straight after the code byte and raw image.
    std::size_t DescriptionAt() const { return 1 + RawImageSize(GetParam().code); }

    scriptedDialogue dialogue_;
    std::string bytes_;
};

TEST_P(RecordKindTest, IsRegisteredUnderItsName) {
    const shapeRecordKind* kind = FindRecordKind(static_cast<std::uint8_t>(GetParam().code));
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->name, GetParam().name);
}

TEST_P(RecordKindTest, RawImageSizeIsWhereTheDescriptionStarts) {
    ASSERT_EQ(std::uint8_t(bytes_[0]), std::uint8_t(GetParam().code));
    ASSERT_GT(bytes_.size(), DescriptionAt() + 4 + 6);
    EXPECT_EQ(test::Word(bytes_, DescriptionAt()), 6);  // "sample"
    EXPECT_EQ(bytes_.substr(DescriptionAt() + 4, 7), std::string("sample\0", 7));
}

TEST_P(RecordKindTest, WritesReadsAndWritesTheSameBytes) {
    for (bool sized : {true, false}) {
        SCOPED_TRACE(sized ? "sized stream" : "unseekable stream");
        std::unique_ptr<shape> restored = ReadWhole(bytes_, sized);
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(dialogue_.Messages().empty()) << dialogue_.Messages().front();
        EXPECT_EQ(test::Record(*restored), bytes_);
    }
}

TEST_P(RecordKindTest, EveryTruncationIsRefusedWithTheKindsAlert) {
    for (bool sized : {true, false}) {
        for (std::size_t n = 1; n < bytes_.size(); ++n) {
            SCOPED_TRACE((sized ? "sized, " : "unseekable, ") + std::to_string(n) + " bytes");
            dialogue_.Clear();
            EXPECT_EQ(ReadWhole(bytes_.substr(0, n), sized), nullptr);
            const std::string expected = n < DescriptionAt() ? RawError() : BodyError();
            EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{expected});
        }
    }
}

TEST_P(RecordKindTest, ForgedDescriptionLengthIsRefused) {
    for (std::int32_t length : {0x7fffffff, -2, 1000}) {
        std::string forged = bytes_;
        test::PutWord(forged, DescriptionAt(), length);
        for (bool sized : {true, false}) {
            SCOPED_TRACE(std::to_string(length) + (sized ? " sized" : " unseekable"));
            dialogue_.Clear();
            EXPECT_EQ(ReadWhole(forged, sized), nullptr);
            EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{BodyError()});
        }
    }
}

// A count field of each kind's record (its byte offset in the sample's record and the value
// the sample writes there), and whether the raw image holds it.
struct countField {
    std::size_t offset;
    std::int32_t value;
    bool inRawImage;
};

const std::map<std::string, countField> kCounts = {
    {"dpoints", {132, 3, false}},      {"lbld_points", {144, 2, false}},  // labels
    {"frm_obj", {148, 12, false}},     {"poly_curve", {144, 4, false}},
    {"pwl_curve", {152, 3, false}},    {"multi_curve", {140, 4, false}},
    {"dcircle", {152, 6, false}},      {"ellipse", {168, 13, false}},
    {"circle_arc", {168, 8, false}},   {"pmspline", {153, 2, true}},  // segments
    {"rational_circle", {220, 9, false}}, {"clamped_bspline", {145, 3, true}},  // K
    {"block", {220, 24, false}},       {"facet", {216, 4, false}},
    {"gen_dsurf", {208, 16, false}},   {"dsphere", {216, 7, false}},
    {"dcone", {224, 18, false}},       {"dcylinder", {224, 14, false}},
};

TEST_P(RecordKindTest, ForgedCountIsRefused) {
    const auto found = kCounts.find(GetParam().label);
    if (found == kCounts.end()) return;  // no count but its description's length
    const countField& count = found->second;
    ASSERT_EQ(test::Word(bytes_, count.offset), count.value);
    for (std::int32_t forged : {0x7fffffff, -1, 0x40000001}) {
        std::string bytes = bytes_;
        test::PutWord(bytes, count.offset, forged);
        for (bool sized : {true, false}) {
            SCOPED_TRACE(std::to_string(forged) + (sized ? " sized" : " unseekable"));
            dialogue_.Clear();
            EXPECT_EQ(ReadWhole(bytes, sized), nullptr);
            ASSERT_FALSE(dialogue_.Messages().empty());
            EXPECT_EQ(dialogue_.Messages().back(), count.inRawImage ? RawError() : BodyError());
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<kindSample>& info) {
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RecordKindTest, ::testing::ValuesIn(test::EveryKindSample()),
                         CaseName);

TEST(RecordKinds, UnknownCodeIsRefusedWithItsAlert) {
    RegisterEveryRecordKind();
    scriptedDialogue dialogue;
    for (std::uint8_t code : {0, 2, 99, 170, 255}) {
        std::istringstream in(std::string(300, '\0'));
        imageReader reader(in);
        EXPECT_EQ(ReadShapeRecord(code, reader), nullptr);
    }
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>(5, "Unknown shape code in Restore!"));
}

TEST(RecordKinds, EveryRegisteredKindHasASampleAndARawImageSize) {
    RegisterEveryRecordKind();
    for (const shapeRecordKind& kind : RegisteredRecordKinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_GT(RawImageSize(kind.code), 0);
        bool sampled = false;
        for (const kindSample& s : test::EveryKindSample()) sampled |= s.code == kind.code;
        EXPECT_TRUE(sampled);
    }
}

}  // namespace
}  // namespace tarn
