// World image records of block arms and robots: the fields at their offsets, round trips of
// nested links and paths byte for byte, and the values a file must not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "animation/paths.h"
#include "robots/robot.h"
#include "shapes/view_box.h"
#include "shell/headless/record_kinds.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

void PutFloat(std::string& bytes, std::size_t offset, float v) {
    std::int32_t w = 0;
    std::memcpy(&w, &v, 4);
    test::PutWord(bytes, offset, w);
}

std::unique_ptr<robot> WalkedRobot() {
    auto r = std::make_unique<robot>(4);
    r->SetPath(std::make_unique<pwlPath>(std::make_unique<pwlCurve>(
        std::vector<point3>{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}})));
    r->ResetRobot();
    r->Walk(3);
    r->nSteps = 7;
    r->MakeBody();
    return r;
}

// Where two records first differ (kSame when they do not), so a failure names the offset.
constexpr std::size_t kSame = std::string::npos;
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? kSame : n;
}

class RobotRecord : public ::testing::Test {
protected:
    void SetUp() override { RegisterEveryRecordKind(); }
    scriptedDialogue dialogue_;
};

TEST_F(RobotRecord, ArmFieldsLieAtTheirOffsets) {
    const float angles[4] = {1, 2, 3, 4};
    blockArm arm(0.5f, 3, 0.4f, 2, 0.3f, 1, angles);
    arm.SetJoint(2, 10);
    const std::string bytes = test::Record(arm);
    ASSERT_EQ(std::uint8_t(bytes[0]), 150);
    // Offsets of the raw image, one past the code byte.
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 204 + 4), 2 * 0.017453f);         // initAngle[1]
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 220 + 48), 0.25f);                // off1 origin x
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 476 + 20), 3 - 0.25f - 0.2f);     // joint[1].L
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 476 + 40 + 12), 13 * 0.017453f);  // joint[2].theta
    EXPECT_EQ(bytes[1 + 476 + 40 + 16], 0);  // joint[2].changed: its links are placed at once
    // After the raw image: the description (none), the three link records.
    EXPECT_EQ(test::Word(bytes, 1 + 812), -1);
    EXPECT_EQ(std::uint8_t(bytes[1 + 812 + 4]), 100);
}

TEST_F(RobotRecord, RobotFieldsLieAtTheirOffsets) {
    std::unique_ptr<robot> r = WalkedRobot();
    const std::string bytes = test::Record(*r);
    ASSERT_EQ(std::uint8_t(bytes[0]), 151);
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 212 + 48), Origin(r->bodyFrame).x);
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 276), 30.0f);
    EXPECT_FLOAT_EQ(test::Float(bytes, 1 + 280), 30.0f);
    EXPECT_EQ(test::Word(bytes, 1 + 284), 7);
    EXPECT_NE(test::Word(bytes, 1 + 288), 0);          // a path follows
    EXPECT_EQ(std::uint8_t(bytes[1 + 292 + 4]), 100);  // the head's record
}

TEST_F(RobotRecord, NestedLinksAndPathsReadBackToTheSameBytes) {
    std::unique_ptr<robot> r = WalkedRobot();
    const std::string bytes = test::Record(*r);
    std::unique_ptr<shape> back = test::ReadCoded(bytes);
    ASSERT_NE(back, nullptr);
    robot* restored = back->AsRobot();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(test::Record(*restored), bytes);
    ASSERT_NE(restored->path, nullptr);
    // The restored robot walks on from where the stored one stood.
    r->Walk(2);
    restored->Walk(2);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(restored->frameOf[i], r->frameOf[i]);
        EXPECT_FLOAT_EQ(restored->leg2->link3->frameOf[i], r->leg2->link3->frameOf[i]);
    }
    EXPECT_TRUE(dialogue_.Messages().empty());
}

// Whatever changed a robot brings its links up to date itself: drawing it or fitting a view to
// it (which update the links first) leaves its record as it was, byte for byte.
TEST_F(RobotRecord, DrawingFindsTheLinksUpToDate) {
    const std::function<void(robot&)> changes[] = {
        [](robot&) {},
        [](robot& r) { r.Walk(3); },
        [](robot& r) {
            r.Translate({1, 2, 3});
        },
        [](robot& r) {
            frame turn;
            const float rows[12] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3};
            FrameFromRows(rows, turn);
            r.Transform(turn);
        },
        [](robot& r) {
            r.Walk(2);
            r.ResetRobot();
        },
        [](robot& r) { r.leg1->SetJoint(2, 15); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<robot> r = WalkedRobot();
        changes[i](*r);
        const std::string bytes = test::Record(*r);
        r->UpdateLinks();
        viewBox box;
        r->AddToViewBox(box);
        EXPECT_EQ(FirstDifference(test::Record(*r), bytes), kSame);
        std::unique_ptr<shape> copy = r->Copy();
        const std::string copied = test::Record(*copy);
        copy->AsRobot()->UpdateLinks();
        EXPECT_EQ(FirstDifference(test::Record(*copy), copied), kSame);
    }
}

// An arm stored as moved, with its chain out of date, is placed as it is read.
TEST_F(RobotRecord, AnArmStoredAsMovedIsPlacedWhenRead) {
    const float angles[4] = {0, 10, 20, 30};
    blockArm arm(0.5f, 3, 0.4f, 2, 0.3f, 1, angles);
    std::string bytes = test::Record(arm);
    bytes[1 + 200] = 1;                    // moved
    PutFloat(bytes, 1 + 556 + 48, 99.0f);  // base origin x, stale
    std::unique_ptr<shape> back = test::ReadCoded(bytes);
    ASSERT_NE(back, nullptr);
    const std::string read = test::Record(*back);
    EXPECT_EQ(FirstDifference(read, test::Record(arm)), kSame);
    auto* restored = dynamic_cast<blockArm*>(back.get());
    ASSERT_NE(restored, nullptr);
    restored->UpdateLinks();
    EXPECT_EQ(FirstDifference(test::Record(*restored), read), kSame);
}

// Values no robot of the program holds, which would keep a walk from ending (a step count
// below one divides by zero, a negative or endless amplitude or angle never reaches its bound).
TEST_F(RobotRecord, ValuesThatWouldNeverFinishAStepAreRefused) {
    const std::string bytes = test::Record(robot(2));
    const struct {
        std::size_t offset;
        float value;
        bool asWord;
    } forged[] = {
        {1 + 284, 0, true},
        {1 + 284, -3, true},
        {1 + 284, 1e6f, true},
        {1 + 280, -30, false},
        {1 + 276, 0, false},
        {1 + 280, 1e30f, false},
        {1 + 212 + 4 * 12, std::numeric_limits<float>::quiet_NaN(), false},  // bodyFrame
        {1 + 212, std::numeric_limits<float>::infinity(), false},
    };
    for (const auto& f : forged) {
        SCOPED_TRACE(::testing::Message() << f.offset << " " << f.value);
        dialogue_.Clear();
        std::string bad = bytes;
        if (f.asWord)
            test::PutWord(bad, f.offset, static_cast<std::int32_t>(f.value));
        else
            PutFloat(bad, f.offset, f.value);
        EXPECT_EQ(test::ReadCoded(bad), nullptr);
        EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{"Error restoring robot!"});
    }
    // A joint angle far out of bounds in the first leg's record.
    const float angles[4] = {0, 0, 0, 0};
    std::string arm = test::Record(blockArm(1, 1, 1, 1, 1, 1, angles));
    PutFloat(arm, 1 + 476 + 20 + 12, -1e30f);
    dialogue_.Clear();
    EXPECT_EQ(test::ReadCoded(arm), nullptr);
    EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{"Error restoring blockArm!"});
    // A frame of the arm that is not finite: off1, invOff3, base, after3.
    for (const std::size_t frameAt : {220, 412, 556, 748}) {
        SCOPED_TRACE(frameAt);
        std::string badFrame = test::Record(blockArm(1, 1, 1, 1, 1, 1, angles));
        PutFloat(badFrame, 1 + frameAt + 4 * 13, std::numeric_limits<float>::quiet_NaN());
        dialogue_.Clear();
        EXPECT_EQ(test::ReadCoded(badFrame), nullptr);
        EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{"Error restoring blockArm!"});
    }
}

TEST_F(RobotRecord, ALinkOfTheWrongKindFailsTheRobot) {
    const float angles[4] = {0, 0, 0, 0};
    blockArm arm(1, 1, 1, 1, 1, 1, angles);
    std::string bytes = test::Record(arm);
    // The first link's record replaced by a block arm's: a block is needed there.
    const std::size_t firstLink = 1 + 812 + 4;
    ASSERT_EQ(std::uint8_t(bytes[firstLink]), 100);
    bytes = bytes.substr(0, firstLink) + test::Record(arm);
    EXPECT_EQ(test::ReadCoded(bytes), nullptr);
    EXPECT_EQ(dialogue_.Messages(), std::vector<std::string>{"Error restoring links in blockArm!"});
}

// A record that ends inside its parts is told once, as its parts' failure: the links of an arm,
// the six links or the path of a robot.
TEST_F(RobotRecord, MissingPartsAreToldOnceAsTheParts) {
    const float angles[4] = {0, 0, 0, 0};
    const std::string arm = test::Record(blockArm(1, 1, 1, 1, 1, 1, angles));
    const std::string walker = test::Record(*WalkedRobot());
    const std::size_t armParts = 1 + 812 + 4;  // after the code, raw image, no description
    const std::size_t robotParts = 1 + 292 + 4;
    const struct {
        const char* what;
        std::string bytes;
        const char* alert;
    } cases[] = {
        {"arm without links", arm.substr(0, armParts), "Error restoring links in blockArm!"},
        {"arm with two links", arm.substr(0, arm.size() - 1), "Error restoring links in blockArm!"},
        {"robot without links", walker.substr(0, robotParts), "Error restoring parts of robot!"},
        {"robot without its path", walker.substr(0, walker.size() - 1),
         "Error restoring parts of robot!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogue_.Clear();
        EXPECT_EQ(test::ReadCoded(c.bytes), nullptr);
        const std::vector<std::string>& shown = dialogue_.Messages();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.alert);
        // Only the records nested in the parts speak before: never the body of the arm or robot.
        for (const std::string& m : shown) {
            EXPECT_EQ(m.find("Error restoring body in blockArm"), std::string::npos) << m;
            EXPECT_EQ(m.find("Error restoring body in robot"), std::string::npos) << m;
        }
    }
    // Without any part missing, nothing is said.
    dialogue_.Clear();
    EXPECT_NE(test::ReadCoded(walker), nullptr);
    EXPECT_TRUE(dialogue_.Messages().empty());
}

}  // namespace
}  // namespace tarn
