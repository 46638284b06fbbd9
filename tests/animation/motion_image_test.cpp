// World image records and listings of motions and paths, nested in their shape's record.
#include "animation/motion_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/motions.h"
#include "animation/paths.h"
#include "files/shape_kinds.h"
#include "shapes/curves/ellipse.h"
#include "shapes/curves/rbspline.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/dummy_shape.h"
#include "shapes/image_io.h"
#include "shapes/record_kinds.h"
#include "shapes/world.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/listing.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using test::Float;
using test::PutWord;
using test::Record;
using test::Word;

// The motion record of a dummy shape starts after its code byte, 108 raw bytes and the empty
// description (4 bytes).
constexpr std::size_t kMotionAt = 113;
// A code byte and 20 further bytes of the path motion lie before its path, so the path starts at
// 113 + 21 = 134.
constexpr std::size_t kPathAt = kMotionAt + 1 + 20;
// A code byte and 60 bytes of path data lie before the curve, at 134 + 61 = 195. Both kinds of
// path share this length, so the offset serves pwl and smooth paths alike.
constexpr std::size_t kCurveAt = kPathAt + 1 + 60;

class motionRecords : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterShapeKinds();
        InstallMotionRecords(home);
    }

    static std::unique_ptr<pathMotion> SquareRide() {
        // The first corner is repeated to close the square: five points, four sides, and a
        // parameter running from 0 to 4.
        auto curve = std::make_unique<pwlCurve>(
            std::vector<point3>{{5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, -5, 0}, {5, -5, 0}});
        curve->SetPathRes(128);
        auto m = std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(curve)));
        // 7 and 3 differ from each other and from the starting values 10 and 0, so swapped or
        // skipped fields show up.
        m->maxDelay = 7;
        m->delay = 3;
        return m;
    }

    static std::unique_ptr<pathMotion> CircleRide() {
        auto c = MakeCircle(2, 24);
        // Moves the circle off the origin, so a curve frame lost on the way to the image or back
        // would be noticed.
        SetOrigin(c->frameOf, {1, 1, 0});
        return std::make_unique<pathMotion>(std::make_unique<smoothPath>(std::move(c)));
    }

    static std::unique_ptr<pathMotion> SplineRide() {
        auto b = ClampedBsplineP({{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}, {6, 1, 0}}, 8);
        return std::make_unique<pathMotion>(std::make_unique<smoothPath>(std::move(b)));
    }

    static std::unique_ptr<frameMotion> Spin() {
        frame f;
        FrameFromRpy(0, 0, 0.017453f, 0.5f, 2, 0, f);
        auto m = std::make_unique<frameMotion>(f);
        // Motions start active, so an inactive one shows that the flag is really stored.
        m->active = false;
        m->maxDelay = 5;
        m->delay = 5;
        return m;
    }

    std::unique_ptr<shape> ReadDummy(const std::string& bytes) {
        return test::Restore(bytes, ReadDummyShapeRecord, &home.readers);
    }

    scriptedDialogue dialogue;
    world home;  // whose motion reader reads the records
};

// Every motion and path, in a dummy shape and in a block, written, read back and written again
// gives the same bytes and the same listing; a path moved along before saving keeps its place.
TEST_F(motionRecords, RoundTripsByteForByte) {
    struct row {
        const char* name;
        std::unique_ptr<motion> (*make)();
    };
    const row rows[] = {
        {"frame motion", [] { return std::unique_ptr<motion>(Spin()); }},
        {"pwl path", [] { return std::unique_ptr<motion>(SquareRide()); }},
        {"circle path", [] { return std::unique_ptr<motion>(CircleRide()); }},
        {"spline path", [] { return std::unique_ptr<motion>(SplineRide()); }},
    };
    for (const row& r : rows) {
        for (bool inBlock : {false, true}) {
            std::unique_ptr<shape> s;
            if (inBlock)
                s = std::make_unique<block>(1, 2, 3);
            else
                s = std::make_unique<dummyShape>();
            if (inBlock) s->MakeBody();
            s->SetMotion(r.make());
            s->motionP->maxDelay = 0;  // a move on every tick
            for (int i = 0; i < 5; ++i) s->motionP->Tick(*s);
            const std::string first = Record(*s);
            auto back = test::Restore(first, inBlock ? ReadBlockRecord : ReadDummyShapeRecord,
                                      &home.readers);
            ASSERT_NE(back, nullptr) << r.name;
            ASSERT_NE(back->motionP, nullptr) << r.name;
            EXPECT_EQ(Record(*back), first) << r.name << (inBlock ? " in a block" : "");
            EXPECT_EQ(test::Listing(*back), test::Listing(*s)) << r.name;
        }
    }
    EXPECT_EQ(dialogue.Log().size(), 0u);
}

// The fields sit at the offsets of the records' tables.
TEST_F(motionRecords, FieldsAtTheirOffsets) {
    dummyShape spun;
    spun.SetMotion(Spin());
    const std::string f = Record(spun);
    // The 80 bytes are 16 ahead of the frame and 16 floats of 4 bytes for the frame itself.
    ASSERT_EQ(f.size(), kMotionAt + 1 + 80);
    // Codes above 127 turn negative where char is signed, so the byte is made unsigned before it
    // is compared.
    EXPECT_EQ(static_cast<unsigned char>(f[kMotionAt]), 180);
    EXPECT_EQ(f[kMotionAt + 5], 0) << "active";
    EXPECT_EQ(Word(f, kMotionAt + 9), 5) << "maxDelay";
    EXPECT_EQ(Word(f, kMotionAt + 13), 5) << "delay";
    // The frame starts at offset 17 and is stored column by column, so element 12, the x of the
    // origin, lies at 17 + 48 = 65.
    EXPECT_FLOAT_EQ(Float(f, kMotionAt + 17 + 4 * 12), 0.5f) << "incFrame origin x";
    EXPECT_FLOAT_EQ(Float(f, kMotionAt + 17 + 4 * 13), 2) << "incFrame origin y";
    EXPECT_FLOAT_EQ(Float(f, kMotionAt + 17 + 4 * 15), 1);

    dummyShape rider;
    rider.SetMotion(SquareRide());
    const std::string p = Record(rider);
    EXPECT_EQ(static_cast<unsigned char>(p[kMotionAt]), 181);
    EXPECT_EQ(p[kMotionAt + 5], 1) << "active";
    EXPECT_EQ(Word(p, kMotionAt + 9), 7);
    EXPECT_EQ(Word(p, kMotionAt + 13), 3);
    EXPECT_EQ(static_cast<unsigned char>(p[kPathAt]), 170);
    // After the code byte come four bytes, then curT at 5, the three floats of curPt from 9 and
    // the nine of curRm from 21.
    EXPECT_FLOAT_EQ(Float(p, kPathAt + 5), 0) << "curT";
    EXPECT_FLOAT_EQ(Float(p, kPathAt + 9), 5) << "curPt x";
    EXPECT_FLOAT_EQ(Float(p, kPathAt + 13), -5) << "curPt y";
    // curRm row by row: x = (0, 1, 0), y = (-1, 0, 0), z = (0, 0, 1) as its columns.
    const float rows[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    // The path sets out along the side from (5, -5) to (5, 5), so its x axis points along +y.
    // Stored by rows, that puts -1 second and 1 fourth.
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(Float(p, kPathAt + 21 + 4 * i), rows[i]) << i;
    EXPECT_EQ(static_cast<unsigned char>(p[kCurveAt]), 62) << "the curve's own record";

    dummyShape rounder;
    rounder.SetMotion(CircleRide());
    const std::string c = Record(rounder);
    EXPECT_EQ(static_cast<unsigned char>(c[kPathAt]), 171);
    EXPECT_EQ(static_cast<unsigned char>(c[kCurveAt]), 72);
}

TEST_F(motionRecords, Listings) {
    frame f;
    // The 2 in y must appear at the end of the second printed row: the listing prints the frame by
    // rows, although memory holds it by columns.
    SetOrigin(f, {0, 2, 0});
    dummyShape drifter;
    drifter.SetMotion(std::make_unique<frameMotion>(f));
    EXPECT_EQ(test::Tail(drifter, "Shape motion type:"),
              "Shape motion type:  frame\n"
              "  active  :  TRUE\n"
              "  maxDelay:  10\n"
              "  delay   :  0\n"
              "  incFrame:  \n"
              "      1,0,0,0\n"
              "      0,1,0,2\n"
              "      0,0,1,0\n"
              "      0,0,0,1\n"
              "\n");

    dummyShape rider;
    rider.SetMotion(std::make_unique<pathMotion>(std::make_unique<pwlPath>(
        std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {2, 0, 0}}))));
    const std::string tail = test::Tail(rider, "Shape motion type:");
    // The path runs along x, so its axes are the identity. The text stops at the name line of the
    // curve, whose own listing follows.
    const std::string head =
        "Shape motion type:  path\n"
        "  active  :  TRUE\n"
        "  maxDelay:  10\n"
        "  delay   :  0\n"
        "Path object type:  pwlCurve\n"
        "  curT :  0\n"
        "  curPt:  (0,0,0)\n"
        "  curRm:\n"
        "  1,0,0\n"
        "  0,1,0\n"
        "  0,0,1\n"
        "Shape name:  (Non-world shape)\n";
    // Compares the beginning alone, which leaves this test independent of how a curve lists its
    // points.
    EXPECT_EQ(tail.substr(0, head.size()), head);
}

int FloatWord(float v) {
    int word = 0;
    std::memcpy(&word, &v, 4);
    return word;
}

// Each broken record fails the shape's restore after the texts of the records it broke.
TEST_F(motionRecords, BrokenRecordsAndTheirTexts) {
    dummyShape rider;
    rider.SetMotion(SquareRide());
    const std::string pwl = Record(rider);
    dummyShape rounder;
    rounder.SetMotion(CircleRide());
    const std::string smooth = Record(rounder);
    dummyShape spun;
    spun.SetMotion(Spin());
    const std::string framed = Record(spun);
    const int nanWord = FloatWord(std::numeric_limits<float>::quiet_NaN());
    const int infWord = FloatWord(std::numeric_limits<float>::infinity());

    struct row {
        const char* name;
        std::string bytes;
        std::vector<std::string> statuses;
    };
    auto withByte = [](std::string b, std::size_t at, int v) {
        b[at] = static_cast<char>(v);
        return b;
    };
    auto withWord = [](std::string b, std::size_t at, int v) {
        PutWord(b, at, v);
        return b;
    };
    const std::string bodyOfPath = "Error restoring body of path motion!";
    ASSERT_EQ(Word(pwl, kCurveAt + 1 + 128), 128) << "the square's path resolution";
    const row rows[] = {
        {"unknown motion code",
         withByte(framed, kMotionAt, 99),
         {"Unknown motion code in Restore!"}},
        {"frame motion cut short",
         framed.substr(0, kMotionAt + 40),
         {"Error restoring frame motion!"}},
        {"path motion cut short", pwl.substr(0, kMotionAt + 12), {"Error restoring path motion!"}},
        {"unknown path code",
         withByte(pwl, kPathAt, 99),
         {"Unknown motion code in Restore!", bodyOfPath}},
        {"pwl path cut short",
         pwl.substr(0, kPathAt + 30),
         {"Error restoring pwl path!", bodyOfPath}},
        {"curT not a number",
         withWord(pwl, kPathAt + 5, nanWord),
         {"Error restoring pwl path!", bodyOfPath}},
        {"pwl path on a polyCurve",
         withByte(pwl, kCurveAt, 61),
         {"Error restoring body of pwl path!", bodyOfPath}},
        {"pwl path on a circle",
         withByte(smooth, kPathAt, 170),
         {"Error restoring body of pwl path!", bodyOfPath}},
        {"smooth path on a pwlCurve",
         withByte(pwl, kPathAt, 171),
         {"Error restoring body of smooth path!", bodyOfPath}},
        {"smooth path cut short",
         smooth.substr(0, kPathAt + 59),
         {"Error restoring smooth path!", bodyOfPath}},
        {"curve cut short",
         smooth.substr(0, kCurveAt + 50),
         {"Error restoring body of smooth path!", bodyOfPath}},
        // Counters no command sets: the first tick would count down from them.
        {"frame motion's maxDelay INT_MIN",
         withWord(framed, kMotionAt + 9, INT32_MIN),
         {"Error restoring frame motion!"}},
        {"frame motion's maxDelay above the slowest speed",
         withWord(framed, kMotionAt + 9, kMaxStoredDelay + 1),
         {"Error restoring frame motion!"}},
        {"frame motion's delay negative",
         withWord(framed, kMotionAt + 13, -1),
         {"Error restoring frame motion!"}},
        {"path motion's maxDelay INT_MIN",
         withWord(pwl, kMotionAt + 9, INT32_MIN),
         {"Error restoring path motion!"}},
        {"path motion's delay INT_MAX",
         withWord(pwl, kMotionAt + 13, INT32_MAX),
         {"Error restoring path motion!"}},
        {"increment frame not a number",
         withWord(framed, kMotionAt + 17 + 4 * 12, nanWord),
         {"Error restoring frame motion!"}},
        {"increment frame infinite",
         withWord(framed, kMotionAt + 17, infWord),
         {"Error restoring frame motion!"}},
        {"curT beyond the domain's end",
         withWord(pwl, kPathAt + 5, FloatWord(4.5f)),
         {"Error restoring pwl path!", bodyOfPath}},
        {"curT before the circle's domain",
         withWord(smooth, kPathAt + 5, FloatWord(-0.5f)),
         {"Error restoring smooth path!", bodyOfPath}},
        {"pwl path's curve resolution 0",
         withWord(pwl, kCurveAt + 1 + 128, 0),
         {"Error restoring body of pwl path!", bodyOfPath}},
        {"pwl path's curve resolution negative",
         withWord(pwl, kCurveAt + 1 + 128, -128),
         {"Error restoring body of pwl path!", bodyOfPath}},
    };
    for (const row& r : rows) {
        dialogue.Clear();
        EXPECT_EQ(ReadDummy(r.bytes), nullptr) << r.name;
        EXPECT_EQ(dialogue.Statuses(), r.statuses) << r.name;
        ASSERT_FALSE(dialogue.Messages().empty()) << r.name;
        EXPECT_EQ(dialogue.Messages().back(), "Error restoring body in dummy shape!") << r.name;
    }
}

// The values at the ends of what the program sets are read as stored: counters from 0 to the
// slowest speed's, a parameter at either end of the domain, or a rounding hair beyond it.
TEST_F(motionRecords, ValuesAtTheirBoundsAreRead) {
    dummyShape rider;
    rider.SetMotion(SquareRide());
    const std::string bytes = Record(rider);
    struct boundCase {
        std::int32_t maxDelay, delay;
        float curT, expectedT;
    };
    const boundCase cases[] = {
        {0, 0, 0.0f, 0.0f},
        {kMaxStoredDelay, kMaxStoredDelay, 4.0f, 4.0f},
        {1, kMaxStoredDelay, std::nextafter(4.0f, 5.0f), 4.0f},
        {kMaxStoredDelay, 0, -1e-7f, 0.0f},
    };
    for (const boundCase& c : cases) {
        SCOPED_TRACE(c.curT);
        std::string forged = bytes;
        PutWord(forged, kMotionAt + 9, c.maxDelay);
        PutWord(forged, kMotionAt + 13, c.delay);
        PutWord(forged, kPathAt + 5, FloatWord(c.curT));
        auto back = ReadDummy(forged);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->motionP->maxDelay, c.maxDelay);
        EXPECT_EQ(back->motionP->delay, c.delay);
        EXPECT_EQ(GetPath(back->motionP.get())->curT, c.expectedT);
    }
}

// Motions nest in the curves of paths as deep as the bound, and no deeper.
TEST_F(motionRecords, NestingIsReadToItsBound) {
    auto nested = [](int depth) {
        auto curve = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {1, 0, 0}});
        for (int level = 0; level < depth; ++level) {
            auto outer = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {1, 0, 0}});
            outer->SetMotion(
                std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(curve))));
            curve = std::move(outer);
        }
        return Record(*curve);
    };
    EXPECT_NE(test::Restore(nested(kMaxNestedMotions), ReadPwlCurveRecord, &home.readers), nullptr);
    EXPECT_TRUE(dialogue.Statuses().empty());
    EXPECT_EQ(test::Restore(nested(kMaxNestedMotions + 1), ReadPwlCurveRecord, &home.readers),
              nullptr);
    ASSERT_FALSE(dialogue.Statuses().empty());
    EXPECT_EQ(dialogue.Statuses().front(), "Error restoring body of path motion!");
}

// A stream that takes nothing: each record reports its own failure.
TEST_F(motionRecords, WriteFailures) {
    // Named here because the rows' functions refer to them and run later, in the loop.
    const auto spin = Spin();
    const auto square = SquareRide();
    const auto circle = CircleRide();
    struct row {
        const char* name;
        std::function<bool(imageWriter&)> write;
        std::string status;
    };
    // The last two rows write the path directly. Through the motion they would not get that far,
    // because the motion's own data comes first and fails first, as the second row shows.
    const row rows[] = {
        {"frame motion", [&](imageWriter& w) { return spin->WriteIma(w); },
         "Error saving frame motion!"},
        {"path motion", [&](imageWriter& w) { return square->WriteIma(w); },
         "Error saving path motion!"},
        {"pwl path", [&](imageWriter& w) { return square->path->WriteIma(w); },
         "Error saving pwlPath!"},
        {"smooth path", [&](imageWriter& w) { return circle->path->WriteIma(w); },
         "Error saving smoothPath!"},
    };
    for (const row& r : rows) {
        dialogue.Clear();
        std::ostringstream out;
        // Set before the first write, so not even the code byte gets through.
        out.setstate(std::ios::badbit);
        imageWriter writer(out);
        EXPECT_FALSE(r.write(writer)) << r.name;
        // Exactly one status is expected: a record stops at its first failed write and does not go
        // on to the records nested in it.
        EXPECT_EQ(dialogue.Statuses(), std::vector<std::string>{r.status}) << r.name;
    }
}

}  // namespace
}  // namespace tarn
