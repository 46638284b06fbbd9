// World image records of the discrete quadrics: field places, round trips and refusal of
// resolutions out of range.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/image_io.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// The parameters of each kind start at byte 193. The body link is the last word of the 192 shared
// bytes, at 188 after the code byte.
constexpr int kParams = 1 + 192;  // code byte, render shape and body link

using test::Float;
using test::PutWord;
using test::Record;
using test::Restore;
using test::Word;
using reader = test::recordReader;

// The sphere's radius and resolution add 8 bytes to the 192 shared ones, so its description record
// starts at 1 + 200. Cone and cylinder store radius, height, resolution and solid flag, 16 bytes,
// which moves it to 1 + 208. A changed offset would make existing records unreadable, even if
// writer and reader still agreed.
TEST(QuadricRecords, FieldsLieAtTheirOffsets) {
    const std::string sphere = Record(dsphere(2.5f, 6));
    EXPECT_EQ(static_cast<unsigned char>(sphere[0]), 104);
    EXPECT_EQ(Word(sphere, 1 + 188), 0);  // no body
    EXPECT_EQ(Float(sphere, kParams), 2.5f);
    EXPECT_EQ(Word(sphere, kParams + 4), 6);
    EXPECT_EQ(Word(sphere, 1 + 200), -1);  // description record right after the raw image

    const std::string cone = Record(dcone(1.5f, -2, 7, true));
    EXPECT_EQ(static_cast<unsigned char>(cone[0]), 105);
    EXPECT_EQ(Float(cone, kParams), 1.5f);
    EXPECT_EQ(Float(cone, kParams + 4), -2);
    EXPECT_EQ(Word(cone, kParams + 8), 7);
    // The flag takes a whole word, with its value in the first byte and zeros after it. The
    // explicit length 4 is needed because a string built from the literal alone would stop at the
    // first zero byte.
    EXPECT_EQ(cone.substr(kParams + 12, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(Word(cone, 1 + 208), -1);

    const std::string can = Record(dcylinder(1, 3, 5, false));
    EXPECT_EQ(static_cast<unsigned char>(can[0]), 106);
    EXPECT_EQ(can[kParams + 12], 0);
}

TEST(QuadricRecords, RoundTripsAreByteExact) {
    struct tripCase {
        const char* name;
        std::function<std::unique_ptr<shape>()> make;
        reader read;
    };
    // Takes ownership of the shape, gives it a body and a description, and hands it back, so that
    // the record has these optional parts to carry too.
    auto withBody = [](std::unique_ptr<shape> s) {
        s->MakeBody();
        s->SetDescription("made here");
        return s;
    };
    // Some of these factories hold a reference to withBody and must therefore run while it is in
    // scope, as they do in the loop below.
    const tripCase cases[] = {
        {"dsphere", [] { return std::make_unique<dsphere>(2, 5); }, ReadDsphereRecord},
        {"dsphere with body", [&] { return withBody(std::make_unique<dsphere>(2, 6)); },
         ReadDsphereRecord},
        {"dcone with body", [&] { return withBody(std::make_unique<dcone>(1, -2, 4, true)); },
         ReadDconeRecord},
        {"dcylinder", [] { return std::make_unique<dcylinder>(1, 2, 3, true); },
         ReadDcylinderRecord},
        {"dcylinder with body",
         [&] { return withBody(std::make_unique<dcylinder>(1, 2, 3, false)); },
         ReadDcylinderRecord},
    };
    for (const tripCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        std::unique_ptr<shape> original = c.make();
        const std::string bytes = Record(*original);
        std::unique_ptr<shape> restored = Restore(bytes, c.read);
        ASSERT_NE(restored, nullptr);
        // Recording the restored shape again and comparing bytes covers each stored field,
        // including those that the getters below do not show.
        EXPECT_EQ(Record(*restored), bytes);
        EXPECT_EQ(restored->HasBody(), original->HasBody());
        EXPECT_EQ(restored->GetRes(), original->GetRes());
        EXPECT_EQ(restored->IsSolid(), original->IsSolid());
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

TEST(QuadricRecords, ResolutionsOutOfRangeAreRefusedBeforeAnyBodyIsMade) {
    struct forgeryCase {
        const char* name;
        std::function<std::unique_ptr<shape>()> make;
        reader read;
        int offset;
        std::int32_t value;
        const char* alert;
    };
    // Each case starts from a valid record and spoils just the resolution. That word lies 4 bytes
    // into the sphere's parameters but 8 into those of cone and cylinder, which store a height
    // before it.
    const forgeryCase cases[] = {
        {"sphere res 3", [] { return std::make_unique<dsphere>(1, 4); }, ReadDsphereRecord,
         kParams + 4, 3, "Error restoring dsphere!"},
        {"huge sphere res", [] { return std::make_unique<dsphere>(1, 4); }, ReadDsphereRecord,
         kParams + 4, 0x7fffffff, "Error restoring dsphere!"},
        {"cone res 1", [] { return std::make_unique<dcone>(1, 1, 4, false); }, ReadDconeRecord,
         kParams + 8, 1, "Error restoring dcone!"},
        {"negative cylinder res", [] { return std::make_unique<dcylinder>(1, 1, 4, false); },
         ReadDcylinderRecord, kParams + 8, -5, "Error restoring dcylinder!"},
    };
    for (const forgeryCase& c : cases) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        std::string forged = Record(*c.make());
        PutWord(forged, c.offset, c.value);
        EXPECT_EQ(Restore(forged, c.read), nullptr);
        // Comparing the whole list also proves that the refusal raises a single alert.
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{c.alert});
    }
}

TEST(QuadricRecords, TruncatedBodyFailsTheRestore) {
    scriptedDialogue dialogue;
    dcone cone(1, 1, 4, true);
    cone.MakeBody();
    const std::string bytes = Record(cone);
    // Cutting 10 bytes off the end leaves the raw image at the front whole, so the resolution is
    // still accepted and the alert names the body as the part that failed.
    EXPECT_EQ(Restore(bytes.substr(0, bytes.size() - 10), ReadDconeRecord), nullptr);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Error restoring body in dcone!"});
}

}  // namespace
}  // namespace tarn
