// Listing and world image record of the plain shape, and restoring a shape from its record.
#include "shapes/dummy_shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/motion.h"
#include "shapes/record_readers.h"
#include "shapes/shape_node.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using bytes = std::vector<std::uint8_t>;

// Appends v low byte first, the byte order the records use: 0x3f800000 goes in as 00 00 80 3f.
void PutU32(bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The record of a new dummy shape, with the description pointer word given.
bytes NewDummyRecordHead(std::uint32_t descriptionWord) {
    // The code byte and the raw image of 108 bytes, 109 in all; callers append what follows it,
    // beginning with the length word of the description. Built by hand rather than with
    // imageWriter, so that a change of layout shows up as a difference.
    bytes b{1};
    PutU32(b, 1);  // class identity: the kind code
    PutU32(b, 0);  // nodeP
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The identity holds only ones and zeros, so two bit patterns are enough: 0x3f800000 is 1.0f
    // and 0 is 0.0f.
    for (float f : identity) PutU32(b, f == 1 ? 0x3f800000u : 0u);
    PutU32(b, 0);                           // renormalizeCount
    b.insert(b.end(), {1, 1, 0, 0});        // visible, showShaded, reserved
    b.insert(b.end(), {255, 255, 255, 0});  // hue
    b.insert(b.end(), {0, 0, 0, 0});        // rstyle, reserved
    PutU32(b, 0);                           // flags
    PutU32(b, 0);                           // afxdP
    PutU32(b, 0);                           // boundP
    // Serves only as a mark of presence: the tests expect 0 for a shape without a description and
    // 1 for one with.
    PutU32(b, descriptionWord);
    PutU32(b, 0);  // motionP
    return b;
}

bytes Written(const shape& s) {
    std::ostringstream out;
    imageWriter writer(out);
    // A failed write is reported but does not stop the caller, which still gets the bytes written
    // so far.
    EXPECT_TRUE(s.WriteIma(writer));
    const std::string text = out.str();
    return bytes(text.begin(), text.end());
}

// Reads a record back the way the world image reader does: code byte, then the kind's reader.
std::unique_ptr<shape> ReadBack(const bytes& record, const imageRecordReaders* readers = nullptr) {
    std::istringstream in(std::string(record.begin(), record.end()));
    imageReader reader(in);
    reader.SetRecordReaders(readers);
    std::uint8_t code = 0;
    EXPECT_TRUE(reader.U8(code));
    EXPECT_EQ(code, static_cast<std::uint8_t>(kindCode::dummyShape));
    auto restored = ReadDummyShapeRecord(reader);
    if (restored) {
        EXPECT_EQ(reader.Remaining(), 0);
    }
    return restored;
}

TEST(DummyShapeListing, NewShapeListsEveryBaseLine) {
    const char* golden =
        "Shape type:  Dummy Shape\n"
        "Shape name:  (Non-world shape)\n"
        "  nodeP   :  NULL\n"
        "  frameOf :  \n"
        "      1,0,0,0\n"
        "      0,1,0,0\n"
        "      0,0,1,0\n"
        "      0,0,0,1\n"
        "  renormalizeCount:  0\n"
        "  visible   :  TRUE\n"
        "  showShaded:  TRUE\n"
        "  hue(RGB):  (255,255,255)\n"
        "  rstyle  :  0\n"
        "  flags   :  0\n"
        "  afxdP   :  NULL\n"
        "  boundP  :  NULL\n"
        "  motionP :  NULL\n";
    std::ostringstream out;
    // Print puts the "Shape type" line before the body; PrintBody, used in the tests below, starts
    // at the name.
    dummyShape().Print(out);
    EXPECT_EQ(out.str(), golden);
}

TEST(DummyShapeListing, WorldShapeListsNameDescriptionAndLinks) {
    dummyShape s;
    shapeNode node{"box", nullptr, nullptr, nullptr, &s};
    affixGroup group{{&s}};
    s.nodeP = &node;
    s.flags = kInWorldFlag;
    s.afxdP = &group;
    s.SetDescription("a red box");
    s.SetHue(MakeColour(255, 0, 16));
    std::ostringstream out;
    s.PrintBody(out);
    const std::string text = out.str();
    // rfind with position 0 matches only at the very start, so this tests the prefix. The
    // description line appears just for a shape that has one.
    EXPECT_EQ(text.rfind("Shape name:  box\n  descriptionP:  a red box\n  nodeP   :  NONNULL\n", 0),
              0u);
    EXPECT_NE(text.find("  hue(RGB):  (255,0,16)\n  rstyle  :  0\n  flags   :  1\n"
                        "  afxdP   :  NONNULL\n"),
              std::string::npos);
}

TEST(DummyShapeRecord, WithoutDescriptionEndsWithLengthMinusOne) {
    bytes expected = NewDummyRecordHead(0);
    // The length word is -1 and no zero byte follows it, which makes the record 113 bytes long.
    PutU32(expected, 0xffffffffu);
    EXPECT_EQ(Written(dummyShape()), expected);
}

TEST(DummyShapeRecord, DescriptionFollowsTheRawImageWithItsZeroByte) {
    dummyShape s;
    s.SetDescription("box");
    bytes expected = NewDummyRecordHead(1);
    // The length leaves out the closing zero: 3 for "box", though four bytes follow.
    PutU32(expected, 3);
    expected.insert(expected.end(), {'b', 'o', 'x', 0});
    EXPECT_EQ(Written(s), expected);
}

TEST(DummyShapeRecord, RoundTripKeepsLookAndDropsWorldLinks) {
    scriptedDialogue dialogue;
    dummyShape s;
    shapeNode node{"box", nullptr, nullptr, nullptr, &s};
    affixGroup group{{&s}};
    s.nodeP = &node;
    s.flags = kInWorldFlag;
    s.afxdP = &group;
    // Besides moving the frame this raises renormalizeCount to the 1 expected below.
    s.Translate({1.5f, -2, 3});
    s.SetHue(MakeColour(1, 2, 3));
    s.rstyle = 7;
    // Only visible is cleared; showShaded, the next byte of the record, stays set, so a mix-up of
    // the two would be noticed.
    s.visible = false;
    s.SetDescription("kept");
    // WriteIma stores just the mark that a bound exists, not the bound itself; ReadBack's check
    // for leftover bytes depends on that.
    s.boundP = std::make_unique<dummyShape>();

    auto restored = ReadBack(Written(s));
    ASSERT_NE(restored, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(restored->frameOf[i], s.frameOf[i]) << i;
    EXPECT_EQ(restored->renormalizeCount, 1);
    EXPECT_EQ(restored->hue, MakeColour(1, 2, 3));
    EXPECT_EQ(restored->rstyle, 7);
    EXPECT_FALSE(restored->visible);
    EXPECT_TRUE(restored->showShaded);
    ASSERT_NE(restored->Description(), nullptr);
    EXPECT_EQ(*restored->Description(), "kept");
    // Node, world flag and affix group belong to the world the shape was stored from, so the
    // restored shape starts without them.
    EXPECT_EQ(restored->nodeP, nullptr);
    EXPECT_EQ(restored->flags, 0);
    EXPECT_EQ(restored->afxdP, nullptr);
    EXPECT_EQ(restored->boundP, nullptr);
    EXPECT_TRUE(restored->storedLinks.bound);  // the bound's own record would follow
    EXPECT_EQ(restored->motionP, nullptr);
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(DummyShapeRecord, WithoutDescriptionRestoresNone) {
    auto restored = ReadBack(Written(dummyShape()));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Description(), nullptr);
    EXPECT_FALSE(restored->storedLinks.bound);
}

TEST(DummyShapeRecord, TruncatedRawImageIsRefused) {
    scriptedDialogue dialogue;
    bytes record = Written(dummyShape());
    // Keeps the code byte and 59 bytes of the raw image, which ends the record inside the frame: 8
    // bytes precede it and 51 of its 64 remain.
    record.resize(60);
    EXPECT_EQ(ReadBack(record), nullptr);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Error restoring dummy shape!"});
}

// A motion that writes a frame-motion code and one byte of its own.
class tinyMotion : public motion {
public:
    std::unique_ptr<motion> Copy() const override { return std::make_unique<tinyMotion>(*this); }
    void PrintBody(std::ostream& out) const override { out << "Shape motion type:  tiny\n"; }
    bool WriteIma(imageWriter& out) const override {
        // The code goes first because the shape's reader takes it off the stream and hands it to
        // the motion reader.
        out.U8(static_cast<std::uint8_t>(kindCode::frameMotion));
        return out.U8(active ? 1 : 0);
    }

protected:
    // Empty, as these tests only store, restore and list the motion.
    void Move(shape&) override {}
};

TEST(DummyShapeRecord, MotionRecordNeedsAMotionReader) {
    scriptedDialogue dialogue;
    dummyShape s;
    s.SetMotion(std::make_unique<tinyMotion>());
    s.StartMoving();
    const bytes record = Written(s);

    EXPECT_EQ(ReadBack(record), nullptr);
    EXPECT_EQ(dialogue.Statuses(), std::vector<std::string>{"Unknown motion code in Restore!"});
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Error restoring body in dummy shape!"});

    imageRecordReaders readers;
    EXPECT_EQ(ReadBack(record, &readers), nullptr);  // readers without a motion reader
    readers.motions = [](int code, imageReader& in) -> std::unique_ptr<motion> {
        std::uint8_t active = 0;
        if (code != 180 || !in.U8(active)) return nullptr;
        auto m = std::make_unique<tinyMotion>();
        m->active = active != 0;
        return m;
    };
    auto restored = ReadBack(record, &readers);
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(restored->motionP, nullptr);
    EXPECT_TRUE(restored->motionP->active);
}

TEST(DummyShapeListing, MotionListingSitsBetweenEmptyLines) {
    dummyShape s;
    s.SetMotion(std::make_unique<tinyMotion>());
    std::ostringstream out;
    s.PrintBody(out);
    const std::string text = out.str();
    // The empty lines come from the shape's listing, since the motion prints just its own line.
    // The block takes the place of the "motionP" line.
    EXPECT_NE(text.find("  boundP  :  NULL\n\nShape motion type:  tiny\n\n"), std::string::npos);
    EXPECT_EQ(text.find("motionP"), std::string::npos);
}

}  // namespace
}  // namespace tarn
