// The table of record kinds over a sample of every kind: each code is registered under the
// kind's name, its record reads back and writes again to the same bytes, and every truncation
// of it, a forged description length and a forged count of the kind's own, are refused with the
// kind's own restoring alert, from a stream that knows its size and from one that does not.
#include "shapes/record_kinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "robots/robot.h"
#include "shapes/curves/pcurve.h"
#include "shapes/discrete/dsurface.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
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
    // Kinds made of part records (the links of an arm, the links and path of a robot) tell a
    // failure there by its own alert instead of the body's; the others have none.
    const char* PartsError() const {
        if (GetParam().code == kindCode::blockArm) return "Error restoring links in blockArm!";
        if (GetParam().code == kindCode::robot) return "Error restoring parts of robot!";
        return nullptr;
    }
    // Where the parts start: after the sample's description "sample" (these samples carry no
    // motion and no texture).
    std::size_t PartsAt() const { return DescriptionAt() + 4 + 7; }
    // The alert of a record that ends, or goes wrong, at offset n.
    std::string ErrorAt(std::size_t n) const {
        if (n < DescriptionAt()) return RawError();
        if (PartsError() != nullptr && n >= PartsAt()) return PartsError();
        return BodyError();
    }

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

// The length of the text record at offset at: 4 bytes of length, the characters and a zero
// byte (4 bytes alone for none).
std::size_t TextRecordSize(const std::string& bytes, std::size_t at) {
    const std::int32_t length = test::Word(bytes, at);
    return length < 0 ? 4 : 4 + std::size_t(length) + 1;
}

// Where each part record of a composite begins and ends in its record, which begins at at:
// the links of a block arm; the links of a robot (and those of its arms) and its path. The
// parts carry no description of their own beyond its length, nor a motion or a texture.
void PartBounds(const shape& s, const std::string& record, std::size_t at,
                std::vector<std::size_t>& bounds) {
    std::vector<shape*> parts;
    if (const auto* r = dynamic_cast<const robot*>(&s)) parts = r->Links();
    if (const auto* arm = dynamic_cast<const blockArm*>(&s)) parts = arm->Links();
    if (parts.empty()) return;
    const std::size_t raw = std::size_t(RawImageSize(static_cast<kindCode>(record[at])));
    std::size_t next = at + 1 + raw + TextRecordSize(record, at + 1 + raw);
    for (shape* part : parts) {
        bounds.push_back(next);
        PartBounds(*part, record, next, bounds);
        next += test::Record(*part).size();
    }
    bounds.push_back(next);  // a robot's path record starts here
}

// Offsets at which to cut a record: every one in a record of up to 4096 bytes; in a longer one
// (a robot's) every one through its own fields and its first part's first fields, through a
// robot's path at the end and within 24 bytes of the start and end of every part record, and
// a stride of 29 bytes through the parts' bodies in between, which the parts' own samples
// cut at every byte.
std::vector<std::size_t> CutPoints(const shape& s, const std::string& bytes) {
    std::vector<bool> cut(bytes.size(), bytes.size() <= 4096);
    std::vector<std::size_t> bounds;
    PartBounds(s, bytes, 0, bounds);
    const std::size_t lastLink = bounds.empty() ? bytes.size() : bounds.back();
    for (std::size_t n = 1; n < bytes.size(); ++n) {
        if (n % 29 == 0 || n >= lastLink) cut[n] = true;
        if (!bounds.empty() && n < bounds.front() + 256) cut[n] = true;
    }
    for (std::size_t b : bounds)
        for (std::size_t n = b > 24 ? b - 24 : 1; n <= b + 24 && n < bytes.size(); ++n)
            cut[n] = true;
    std::vector<std::size_t> points;
    for (std::size_t n = 1; n < bytes.size(); ++n)
        if (cut[n]) points.push_back(n);
    return points;
}

TEST_P(RecordKindTest, EveryTruncationIsRefusedWithTheKindsAlert) {
    std::unique_ptr<shape> sample = GetParam().make();
    const std::vector<std::size_t> cuts = CutPoints(*sample, bytes_);
    // Every part bound found lies where a part's record (or the record's end) begins.
    std::vector<std::size_t> bounds;
    PartBounds(*sample, bytes_, 0, bounds);
    for (std::size_t b : bounds) {
        ASSERT_LE(b, bytes_.size());
        if (b == bytes_.size()) continue;
        const auto code = std::uint8_t(bytes_[b]);
        EXPECT_TRUE(code == 100 || code == 150 || code == 170 || code == 171) << b << ": " << +code;
    }
    for (bool sized : {true, false}) {
        for (std::size_t n : cuts) {
            SCOPED_TRACE((sized ? "sized, " : "unseekable, ") + std::to_string(n) + " bytes");
            dialogue_.Clear();
            EXPECT_EQ(ReadWhole(bytes_.substr(0, n), sized), nullptr);
            const std::string expected = ErrorAt(n);
            // A record nested in this one (a surface's curve) gives its own alert first.
            const std::vector<std::string> shown = dialogue_.Messages();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), expected);
            for (std::size_t k = 0; k + 1 < shown.size(); ++k)
                EXPECT_EQ(shown[k].rfind("Error restoring ", 0), 0u) << shown[k];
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
            // A length running past the record is refused on its own; one the record can
            // hold (a robot's record is longer than 1000 bytes) leaves the nested records to
            // be read from the wrong place, whose own alerts may come first.
            const std::vector<std::string> shown = dialogue_.Messages();
            if (length < 0 || std::size_t(length) >= forged.size() - DescriptionAt()) {
                EXPECT_EQ(shown, std::vector<std::string>{BodyError()});
            } else {
                ASSERT_FALSE(shown.empty());
                EXPECT_EQ(shown.back(), ErrorAt(forged.size()));
            }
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
    {"dpoints", {132, 3, false}},         {"lbld_points", {144, 2, false}},  // labels
    {"frm_obj", {148, 12, false}},        {"poly_curve", {144, 4, false}},
    {"pwl_curve", {152, 3, false}},       {"multi_curve", {140, 4, false}},
    {"dcircle", {152, 6, false}},         {"ellipse", {168, 13, false}},
    {"circle_arc", {168, 8, false}},      {"pmspline", {153, 2, true}},         // segments
    {"rational_circle", {220, 9, false}}, {"clamped_bspline", {145, 3, true}},  // K
    {"block", {220, 24, false}},          {"facet", {216, 4, false}},
    {"gen_dsurf", {208, 16, false}},      {"dsphere", {216, 7, false}},
    {"dcone", {224, 18, false}},          {"dcylinder", {224, 14, false}},
    {"bezier_pmsurf", {233, 1, true}},    // M
    {"rational_rbsurf", {229, 2, true}},  // K1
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

// Bytes the arrays of a shape's body hold.
template <class V>
std::size_t Bytes(const V& v) {
    return v.capacity() * sizeof(typename V::value_type);
}

std::size_t BodyBytes(shape& s) {
    if (dsurface* surface = s.AsDsurface()) {
        const dsfBody& b = *surface->bodyP;
        return Bytes(b.points) + Bytes(b.normals) + Bytes(b.vertices) + Bytes(b.findices) +
               Bytes(b.facets) + Bytes(b.vindices) + Bytes(b.edges);
    }
    return Bytes(s.AsDcurve()->bodyP->points);
}

// The resolution field of each kind that makes its body from a resolution: the largest
// resolution a record may hold makes a body of at most 64 MB, and one more is refused.
struct resolutionField {
    const char* label;
    std::size_t offset;
    std::int32_t value;  // what the sample writes there
    std::int32_t lowest, highest;
};

const resolutionField kResolutions[] = {
    {"dcircle", 129, 5, 2, 1 << 21},    {"ellipse", 133, 12, 1, 1 << 21},
    {"circle_arc", 133, 7, 1, 1 << 21}, {"rational_circle", 133, 8, 1, 1 << 21},
    {"dsphere", 197, 5, 4, 768},        {"dcone", 201, 6, 2, 1 << 17},
    {"dcylinder", 201, 7, 2, 1 << 17},
};

TEST(RecordKinds, ResolutionsAreBoundedByWhatTheirBodiesCost) {
    RegisterEveryRecordKind();
    for (const resolutionField& field : kResolutions) {
        SCOPED_TRACE(field.label);
        const kindSample* sample = nullptr;
        for (const kindSample& s : test::EveryKindSample())
            if (std::string(s.label) == field.label) sample = &s;
        ASSERT_NE(sample, nullptr);
        const std::string bytes = test::Record(*sample->make());
        ASSERT_EQ(test::Word(bytes, field.offset), field.value);
        const std::string refused = std::string("Error restoring ") + sample->name + "!";
        for (std::int32_t res : {field.lowest - 1, field.highest + 1, std::int32_t(0x7fffffff)}) {
            SCOPED_TRACE(res);
            scriptedDialogue dialogue;
            std::string forged = bytes;
            test::PutWord(forged, field.offset, res);
            EXPECT_EQ(test::ReadCoded(forged), nullptr);
            ASSERT_FALSE(dialogue.Messages().empty());
            EXPECT_EQ(dialogue.Messages().back(), refused);
        }
        std::string largest = bytes;
        test::PutWord(largest, field.offset, field.highest);
        std::unique_ptr<shape> s = test::ReadCoded(largest);
        ASSERT_NE(s, nullptr);
        s->MakeBody();
        EXPECT_LE(BodyBytes(*s), std::size_t(64) << 20);
    }
}

// Label texts may be null in a record written elsewhere (4 bytes, where this program writes an
// empty text of 5): the same record must read from a stream of known size and from a pipe.
TEST(RecordKinds, NullLabelTextsReadTheSameFromEveryStream) {
    RegisterEveryRecordKind();
    const kindSample* blank = nullptr;
    for (const kindSample& s : test::EveryKindSample())
        if (std::string(s.label) == "lbld_points_blank") blank = &s;
    ASSERT_NE(blank, nullptr);
    const std::string written = test::Record(*blank->make());
    // Three labels end the record: 28 bytes each and an empty text (length 0, a zero byte).
    const std::size_t labels = written.size() - 3 * 33;
    std::string forged = written.substr(0, labels);
    for (int i = 0; i < 3; ++i) {
        const std::string label = written.substr(labels + 33 * i, 33);
        ASSERT_EQ(test::Word(label, 28), 0);
        forged += label.substr(0, 28) + std::string("\xff\xff\xff\xff", 4);
    }
    for (bool sized : {true, false}) {
        SCOPED_TRACE(sized ? "sized" : "unseekable");
        scriptedDialogue dialogue;
        std::unique_ptr<shape> restored = ReadWhole(forged, sized);
        ASSERT_NE(restored, nullptr);
        EXPECT_TRUE(dialogue.Messages().empty());
        EXPECT_EQ(test::Record(*restored), written);  // the null texts come back empty
    }
}

std::string CaseName(const ::testing::TestParamInfo<kindSample>& info) { return info.param.label; }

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
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>(5, "Unknown shape code in Restore!"));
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
