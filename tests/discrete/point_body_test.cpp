// World image records of the point sets, polygonal curves, multi-curves and frame objects:
// byte-exact round trips, field offsets, and refusal of forged counts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "files/shape_kinds.h"
#include "shapes/discrete/dcircle.h"
#include "shapes/discrete/dpoints.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/discrete/lbld_points.h"
#include "shapes/discrete/multi_curve.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/listing.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using test::Float;
using test::PutWord;
using test::Record;
using test::Word;

using test::Listing;

// Reads one record: the code byte, then the reader the table of record kinds gives for it.
std::unique_ptr<shape> ReadRecord(const std::string& bytes) {
    RegisterShapeKinds();
    return test::ReadCoded(bytes);
}

// Gives every shape a frame, a hue, line attributes and a description, so that the base part
// of each record is not all defaults.
template <class shapeClass>
std::unique_ptr<shape> Dressed(std::unique_ptr<shapeClass> s) {
    // Element 12 is looked at again after restoring a frame object, so this value and that
    // expectation go together.
    s->frameOf[12] = 1.5f;
    s->hue = MakeColour(10, 20, 30);
    s->SetLineWidth(3);
    s->SetLineStyle(2);
    // The description must stay one character long, because BodyStart counts on a description
    // record of exactly six bytes.
    s->SetDescription("d");
    return s;
}

std::vector<point3> Square() { return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}; }

struct recordCase {
    const char* name;
    // A function instead of a finished shape, so that each use builds a fresh object and no test
    // sees another's changes.
    std::function<std::unique_ptr<shape>()> make;
    kindCode code;
    // Counted from the start of the raw image; in the record it lies one byte further on, behind
    // the code byte.
    int fieldOffset;  // a field of the raw image after the base part, and its value
    std::int32_t fieldValue;
};

// The order matters, since later tests and the forged cases pick entries by index: 0 dpoints, 1
// lbldPoints, 2 frmObj, 3 polyCurve, 4 pwlCurve, 5 multiCurve, 6 dcircle, 7 dcircle without body.
// New entries belong at the end.
const recordCase kRecords[] = {
    {"dpoints without points",
     [] { return Dressed(std::make_unique<dpoints>(std::vector<point3>{})); }, kindCode::dpoints,
     108, 1},
    {"lbldPoints",
     [] {
         // One label keeps its defaults apart from the text and the other sets its fields
         // explicitly, so both kinds pass through the round trip.
         std::vector<pointLabel> labels(2);
         labels[0].txt = "origin";
         labels[1] = {1, "", 0, 1, 12, MakeColour(1, 2, 3), MakeColour(4, 5, 6)};
         return Dressed(std::make_unique<lbldPoints>(
             true, std::vector<point3>{{0, 0, 0}, {1, 2, 3}}, std::move(labels)));
     },
     kindCode::lbldPoints, 112, 1},
    {"frmObj",
     [] {
         auto f = std::make_unique<frmObj>(kIdentityFrame, 3.0f);
         f->MakeBody();
         return Dressed(std::move(f));
     },
     kindCode::frmObj, 116, 1},
    {"polyCurve", [] { return Dressed(std::make_unique<polyCurve>(Square())); },
     kindCode::polyCurve, 120, 1},
    {"pwlCurve",
     [] {
         auto c = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
         c->arcLenParam = true;
         // The value 17 is the one that the table expects at offset 128 of the raw image.
         c->SetPathRes(17);
         return Dressed(std::move(c));
     },
     kindCode::pwlCurve, 128, 17},
    {"multiCurve",
     [] {
         auto body = std::make_unique<multiBody>();
         body->points = Square();
         body->pindices = {0, 2, 1, 3};
         // The two pieces index different arrays: the polyline runs over points 0 to 4, the
         // multiline over entries 0 to 3 of pindices. Both end exactly at the last valid entry, so
         // a range check that is too strict by one would fail here.
         body->lines = {{kPolylinePiece, 0, 4}, {kMultilinePiece, 0, 3}};
         return Dressed(std::make_unique<multiCurve>(std::move(body)));
     },
     kindCode::multiCurve, 116, 1},
    {"dcircle",
     [] {
         auto c = std::make_unique<dcircle>(2.5f, 5);
         c->MakeBody();
         return Dressed(std::move(c));
     },
     kindCode::dcircle, 128, 5},
    {"dcircle without body", [] { return Dressed(std::make_unique<dcircle>(1.0f, 8)); },
     kindCode::dcircle, 116, 0},
};

TEST(DiscreteRecords, RoundTripByteForByteWithFieldsAtTheirOffsets) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    for (const recordCase& c : kRecords) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        const std::unique_ptr<shape> original = c.make();
        const std::string bytes = Record(*original);
        const int raw = RawImageSize(c.code);
        ASSERT_GT(bytes.size(), std::size_t(raw + 6));
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(Word(bytes, 1), static_cast<std::int32_t>(c.code));  // identity word
        EXPECT_EQ(Word(bytes, 1 + c.fieldOffset), c.fieldValue);
        EXPECT_EQ(Word(bytes, 1 + std::size_t(raw)), 1);  // the description record follows
        const std::unique_ptr<shape> restored = ReadRecord(bytes);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(Record(*restored), bytes);
        EXPECT_EQ(Listing(*restored), Listing(*original));
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

// Code, raw image, description record "d" (4 + 1 + 1 bytes): where the body image starts.
std::size_t BodyStart(kindCode code) { return 1 + std::size_t(RawImageSize(code)) + 6; }

TEST(DiscreteRecords, BodyImagesHoldTheirCountsAndPoints) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    const std::string points = Record(*kRecords[0].make());
    EXPECT_EQ(points.size(), BodyStart(kindCode::dpoints) + 16);  // numPoints 0, no point bytes
    EXPECT_EQ(Word(points, BodyStart(kindCode::dpoints) + 8), 0);

    const std::string frameObject = Record(*kRecords[2].make());
    const std::size_t body = BodyStart(kindCode::frmObj);
    EXPECT_FLOAT_EQ(Float(frameObject, 1 + 124), 3.0f);  // size
    EXPECT_EQ(Word(frameObject, body + 8), 12);          // numPoints
    EXPECT_EQ(Word(frameObject, body + 16), 18);         // numPindices
    EXPECT_EQ(Word(frameObject, body + 24), 1);          // numLines
    EXPECT_EQ(frameObject.size(), body + 32 + 12 * 12 + 18 * 4 + 12);

    const std::string circle = Record(*kRecords[6].make());
    EXPECT_FLOAT_EQ(Float(circle, 1 + 124), 2.5f);  // r
    EXPECT_EQ(Word(circle, BodyStart(kindCode::dcircle) + 8), 6);
}

TEST(DiscreteRecords, ARestoredFrameObjectShowsItsOwnFrame) {
    const std::string bytes = Record(*kRecords[2].make());
    std::unique_ptr<shape> restored = ReadRecord(bytes);
    ASSERT_NE(restored, nullptr);
    auto* f = static_cast<frmObj*>(restored.get());
    // As with a copy, the frame shown must be the restored object's own member and not an address
    // carried over from the writer.
    EXPECT_EQ(&f->Frame(), &f->frameOf);
    EXPECT_FLOAT_EQ(f->Frame()[12], 1.5f);
    EXPECT_FALSE(f->IsPickable());
}

struct forgedCase {
    const char* name;
    int record;       // index into kRecords
    // Offset 8 holds the point count; the label or index count is at 16 and the piece count at 24.
    int countOffset;  // from the start of the body image
    std::int32_t count;
    const char* message;
};

// The large counts exceed what the record holds, and some are chosen at the edge of 32-bit
// arithmetic: 0x40000000 points of 12 bytes make 3 * 2^32 bytes, which would wrap to 0 in a 32-bit
// size and seem to fit.
const forgedCase kForged[] = {
    {"huge point count", 3, 8, 0x7fffffff, "Error restoring body in polyCurve!"},
    {"negative point count", 4, 8, -1, "Error restoring body in pwlCurve!"},
    {"huge dpoints count", 0, 8, 0x40000000, "Error restoring body in dpoints!"},
    {"huge label count", 1, 16, 0x7fffffff, "Error restoring body in lbldPoints!"},
    {"huge index count", 5, 16, 0x7fffffff, "Error restoring body in multiCurve!"},
    {"huge piece count", 5, 24, 0x7fffffff, "Error restoring body in multiCurve!"},
    {"negative piece count", 5, 24, -2, "Error restoring body in multiCurve!"},
    {"frmObj point count", 2, 8, 1 << 30, "Error restoring body in frmObj!"},
};

TEST(DiscreteRecords, ForgedCountsAreRefusedBeforeAllocating) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    for (const forgedCase& c : kForged) {
        SCOPED_TRACE(c.name);
        const recordCase& record = kRecords[c.record];
        std::string bytes = Record(*record.make());
        PutWord(bytes, BodyStart(record.code) + std::size_t(c.countOffset), c.count);
        scriptedDialogue dialogue;
        EXPECT_EQ(ReadRecord(bytes), nullptr);
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{c.message});
    }
}

TEST(DiscreteRecords, PiecesOutsideTheirArraysAndTruncatedImagesAreRefused) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    scriptedDialogue dialogue;
    std::string bytes = Record(*kRecords[5].make());
    const std::size_t body = BodyStart(kindCode::multiCurve);
    const std::size_t indices = body + 32 + 5 * 12;
    std::string badIndex = bytes;
    PutWord(badIndex, indices, 5);  // names point 5 of five points
    EXPECT_EQ(ReadRecord(badIndex), nullptr);
    std::string badPiece = bytes;
    PutWord(badPiece, indices + 4 * 4 + 8, 5);  // the polyline piece ends past the last point
    EXPECT_EQ(ReadRecord(badPiece), nullptr);
    EXPECT_EQ(ReadRecord(bytes.substr(0, 60)), nullptr);
    EXPECT_EQ(dialogue.Messages(), (std::vector<std::string>{"Error restoring body in multiCurve!",
                                                             "Error restoring body in multiCurve!",
                                                             "Error restoring multiCurve!"}));
}

}  // namespace
}  // namespace tarn
