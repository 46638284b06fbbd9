// World image records of blocks, facets and genDsurfs: field places, byte-exact round trips
// and refusal of forged counts and indices.
#include <gtest/gtest.h>

#include <functional>
#include <streambuf>
#include <string>

#include "body_check.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/gen_dsurf.h"
#include "shapes/discrete/grid_body.h"
#include "shapes/image_io.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Offsets in a record whose shape has no description, motion or texture.
constexpr int kBodyLink = 1 + 188;
constexpr int kBlockBody = 1 + 204 + 4;  // raw image, description length -1
// This is byte 281. The arrays follow without gaps, points first at 12 bytes each, then normals,
// so a later offset adds up the sizes of the arrays before it.
constexpr int kBodyArrays = kBlockBody + 72;

using test::Float;
using test::PutWord;
using test::Record;
using test::Restore;
using test::Word;
using reader = test::recordReader;

std::unique_ptr<genDsurf> Sheet() {
    std::unique_ptr<dsfBody> body = MakeOpenGridBody(2, 3);
    for (int c = 0; c < 3; ++c) {
        // Two rows of three points: index c runs along y = 0 and 3 + c along y = 1, spanning two
        // unit facets.
        body->points[c] = {float(c), 0, 0};
        body->points[3 + c] = {float(c), 1, 0};
    }
    for (vector3& n : body->normals) n = {0, 0, 1};
    return std::make_unique<genDsurf>(std::move(body), "Open tabulated cylinder");
}

TEST(BodyRecords, BlockFieldsLieAtTheirOffsets) {
    block box(1, 2, 3);
    box.MakeBody();
    const std::string bytes = Record(box);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 100);
    EXPECT_NE(Word(bytes, kBodyLink), 0);
    // Offsets inside the raw image count from behind the leading type byte, hence the 1 + in front
    // of them.
    EXPECT_EQ(Float(bytes, 1 + 196), 2);
    EXPECT_EQ(Word(bytes, kBlockBody + 4), 24);                        // numVertices
    EXPECT_EQ(Word(bytes, kBlockBody + 36), 12);                       // numEdges
    EXPECT_EQ(static_cast<unsigned char>(bytes[kBlockBody + 44]), 1);  // convex
    EXPECT_EQ(Word(bytes, kBlockBody + 52), 8);                        // numPoints
    EXPECT_EQ(Word(bytes, kBlockBody + 60), 6);                        // numNormals
    EXPECT_EQ(Word(bytes, kBlockBody + 68), 0);                        // dpyP
    EXPECT_EQ(Float(bytes, kBodyArrays + 6 * 12 + 4), 2);              // p6.y
    // Element counts times element sizes in record order, 1080 bytes after offset 281: 8 points, 6
    // normals, 24 vertices, and so on to 12 edges of 20 bytes. An element that grows or shrinks
    // changes the total and fails here.
    const size_t arrays = 8 * 12 + 6 * 12 + 24 * 16 + 24 * 4 + 6 * 16 + 24 * 4 + 12 * 20;
    EXPECT_EQ(bytes.size(), kBodyArrays + arrays);
}

TEST(BodyRecords, RoundTripsAreByteExact) {
    struct tripCase {
        const char* name;
        std::function<std::unique_ptr<shape>()> make;
        reader read;
    };
    // Must outlive the table, since the facet factories capture it by reference and run inside the
    // loop.
    const point3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const tripCase cases[] = {
        {"block without body", [] { return std::make_unique<block>(1, 2, 3); }, ReadBlockRecord},
        {"block with body and description",
         [] {
             auto b = std::make_unique<block>(-1, 2, 0.5f);
             b->MakeBody();
             b->SetDescription("box");
             b->SetHue(MakeColour(10, 20, 30));
             return b;
         },
         ReadBlockRecord},
        {"facet with body",
         [&square] {
             std::unique_ptr<facet> f = FacetShapeP(4, square);
             f->MakeBody();
             return f;
         },
         ReadFacetRecord},
        {"facet without body", [&square] { return FacetShapeP(4, square); }, ReadFacetRecord},
        {"genDsurf", [] { return Sheet(); }, ReadGenDsurfRecord},
    };
    for (const tripCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        std::unique_ptr<shape> original = c.make();
        const std::string bytes = Record(*original);
        std::unique_ptr<shape> restored = Restore(bytes, c.read);
        ASSERT_NE(restored, nullptr);
        // Writing the restored shape again and comparing bytes covers each field in the record
        // without naming it.
        EXPECT_EQ(Record(*restored), bytes);
        EXPECT_EQ(restored->HasBody(), original->HasBody());
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

TEST(BodyRecords, RestoredFacetKeepsItsPolygonAndBody) {
    const point3 triangle[3] = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    std::unique_ptr<facet> f = FacetShapeP(3, triangle);
    f->MakeBody();
    std::unique_ptr<shape> restored = Restore(Record(*f), ReadFacetRecord);
    auto* back = dynamic_cast<facet*>(restored.get());
    ASSERT_NE(back, nullptr);
    // FacetShapeP was given three points but the facet counts four, so Count must not be taken for
    // the number of corners.
    EXPECT_EQ(back->Count(), 4);
    EXPECT_EQ(back->points[1].x, 2);
    ASSERT_NE(back->bodyP, nullptr);
    EXPECT_FALSE(back->bodyP->HasDisplayData());
    EXPECT_TRUE(testing::CheckBody(*back->bodyP));
}

TEST(BodyRecords, ForgedCountsAndIndicesAreRefused) {
    struct forgeryCase {
        const char* name;
        int offset;
        std::int32_t value;
    };
    // Three of the values are the first ones out of range: a block has points 0 to 7, facets 0 to
    // 5 and 12 edges, so 8, 6 and 13 must fail while one less would be in range.
    const forgeryCase cases[] = {
        {"huge point count", kBlockBody + 52, 0x7fffffff},
        {"negative vertex count", kBlockBody + 4, -1},
        {"edge count past the end", kBlockBody + 36, 13},
        {"point index out of range", kBodyArrays + 8 * 12 + 6 * 12, 8},
        {"facet index out of range", kBodyArrays + 8 * 12 + 6 * 12 + 24 * 16, 6},
        {"vertex run reversed", kBodyArrays + 8 * 12 + 6 * 12 + 4, 5},
    };
    block box(1, 1, 1);
    box.MakeBody();
    const std::string bytes = Record(box);
    for (const forgeryCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        // Starts from the intact bytes each time, so that one damaged word alone explains the
        // refusal.
        std::string forged = bytes;
        PutWord(forged, c.offset, c.value);
        EXPECT_EQ(Restore(forged, ReadBlockRecord), nullptr);
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Error restoring body in block!"});
    }
}

// A stream that cannot tell its size: reading must not trust a count to allocate.
class unsizedBuffer : public std::streambuf {
public:
    explicit unsizedBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        // The get area points into bytes_, the object's own copy, so that member must be filled
        // first and left unchanged afterwards. No seek function is overridden, and the default one
        // fails, which is what hides the size.
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

private:
    std::string bytes_;
};

TEST(BodyRecords, ForgedCountOnAnUnsizedStreamFailsWithoutAllocating) {
    block box(1, 1, 1);
    box.MakeBody();
    std::string forged = Record(box);
    // At 12 bytes a point this count asks for about 24 GiB. With no stream size to compare it to,
    // the reader has to notice that the data runs out.
    PutWord(forged, kBlockBody + 52, 0x7fffffff);
    // ReadBlockRecord is called directly here and expects the type byte to have been consumed.
    unsizedBuffer buffer(forged.substr(1));
    std::istream in(&buffer);
    imageReader r(in);
    ASSERT_EQ(r.Remaining(), -1);
    scriptedDialogue dialogue;
    EXPECT_EQ(ReadBlockRecord(r), nullptr);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Error restoring body in block!"});
}

TEST(BodyRecords, ForgedFacetCountAndTruncatedRecordsAreRefused) {
    const point3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::unique_ptr<facet> f = FacetShapeP(4, square);
    std::string forged = Record(*f);
    PutWord(forged, 1 + 192, 1 << 28);
    scriptedDialogue dialogue;
    EXPECT_EQ(Restore(forged, ReadFacetRecord), nullptr);
    const std::string block100 = Record(block(1, 1, 1));
    // The cut at 100 bytes falls inside the raw image, which ends at byte 205, so the alert names
    // the block and not its body.
    EXPECT_EQ(Restore(block100.substr(0, 100), ReadBlockRecord), nullptr);
    EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{"Error restoring body in facet!",
                                                             "Error restoring block!"}));
}

}  // namespace
}  // namespace tarn
