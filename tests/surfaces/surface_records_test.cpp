// World image records of the spline surfaces: byte-for-byte round trips with the fields at
// their offsets, the auxiliary Bezier net of several patches, and forged records refused with
// their messages before anything is allocated or evaluated.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "files/shape_kinds.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/surfaces/rbsurf.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using test::PutWord;
using test::Record;
using test::Restore;
using test::Word;

std::vector<point3> Net(int rows, int cols) {
    std::vector<point3> net;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            net.push_back({float(c), float(r), float((r * 7 + c * 3) % 5)});
    return net;
}

// The integers are the upper indices 3 and 2 and the degrees 2 and 2. They fix the array sizes: 4
// x 3 = 12 points and weights, 3 + 2 + 2 = 7 knots in U and 2 + 2 + 2 = 6 in V. The weights
// differ, so the patch is truly rational.
std::unique_ptr<rbsurf> RationalPatch() {
    rbsurfFlags f;
    f.formNo = 3;
    f.polynomial = 0;
    f.closed2 = 1;
    // The first index runs fastest, so each group of four consecutive points shares one j.
    std::vector<point3> p;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) p.push_back({float(i), float(j), float(i * j % 3)});
    return RbsurfP(f, 3, 2, 2, 2, {0, 0, 0, 0.5f, 1, 1, 1}, {0, 0, 0, 2, 2, 2},
                   {1, 0.5f, 2, 1, 1, 1, 1.5f, 1, 0.75f, 1, 1, 1}, p);
}

// Offsets in the record (byte 0 is the kind code).
constexpr std::size_t kClass = 1 + 224;

TEST(SurfaceRecords, BothKindsRoundTripByteForByte) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    scriptedDialogue dialogue;
    std::vector<std::unique_ptr<psurface>> surfaces;
    surfaces.push_back(BezierPatchesP(1, 1, Net(4, 4), 8, 8));
    surfaces.push_back(BezierPatchesP(1, 2, Net(4, 7), 5, 3));
    surfaces.push_back(PmsurfP(1, 0, 1, 1, {0, 1}, {0, 1}, std::vector<float>(16, 1),
                               std::vector<float>(16, 2), std::vector<float>(16, 3)));
    surfaces.push_back(RationalPatch());
    for (auto& s : surfaces) {
        ASSERT_NE(s, nullptr);
        s->SetDescription("part");
        s->MakeBody();
        const std::string bytes = Record(*s);
        const bool spline = s->SurfaceKind() == 4;
        EXPECT_EQ(std::uint8_t(bytes[0]), std::uint8_t(spline ? 135 : 136));
        EXPECT_EQ(Word(bytes, 1 + RawImageSize(spline ? kindCode::pmsurf : kindCode::rbsurf)), 4);
        std::unique_ptr<shape> back = Restore(bytes, spline ? ReadPmsurfRecord : ReadRbsurfRecord);
        ASSERT_NE(back, nullptr);
        // The body is never stored: the restored surface makes its own, as the world does.
        EXPECT_FALSE(back->HasBody());
        back->MakeBody();
        EXPECT_EQ(Record(*back), bytes);
        point3 a, b;
        s->Eval(0.3f, 0.6f, a);
        back->AsPsurface()->Eval(0.3f, 0.6f, b);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.z, b.z);
    }
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(SurfaceRecords, SplineFieldsSitAtTheirOffsetsAndTheNetIsStoredPerPatch) {
    scriptedDialogue dialogue;
    const std::vector<point3> net = Net(4, 7);
    auto s = BezierPatchesP(1, 2, net, 5, 3);
    s->showCtl = true;
    const std::string bytes = Record(*s);
    EXPECT_EQ(Word(bytes, kClass), 4);       // ctyp
    EXPECT_EQ(Word(bytes, kClass + 4), 1);   // ptype
    EXPECT_EQ(Word(bytes, kClass + 8), 2);   // M
    EXPECT_EQ(Word(bytes, kClass + 12), 1);  // N
    EXPECT_NE(Word(bytes, kClass + 36), 0);  // auxP
    EXPECT_EQ(bytes[kClass + 40], 1);        // showCtl
    // No description, TU (3), TV (2), 3 x 32 coefficients, then 16 points per patch.
    const std::size_t arrays = 1 + 268 + 4;
    const std::size_t aux = arrays + 4 * (3 + 2 + 96);
    ASSERT_EQ(bytes.size(), aux + 2 * 16 * 12);
    // The second patch's sub-net starts at column 3 of the net.
    EXPECT_EQ(test::Float(bytes, aux + 16 * 12), net[3].x);
    EXPECT_EQ(test::Float(bytes, aux + 16 * 12 + 8), net[3].z);
    auto back = Restore(bytes, ReadPmsurfRecord);
    ASSERT_NE(back, nullptr);
    const pmsurf& p = static_cast<const pmsurf&>(*back->AsPsurface());
    ASSERT_NE(p.auxP, nullptr);
    ASSERT_EQ(p.auxP->size(), net.size());
    for (std::size_t k = 0; k < net.size(); ++k) EXPECT_EQ((*p.auxP)[k].z, net[k].z) << k;
    EXPECT_TRUE(p.showCtl);
}

TEST(SurfaceRecords, BSplineFieldsSitAtTheirOffsets) {
    auto s = RationalPatch();
    const std::string bytes = Record(*s);
    // Form number, upper indices 3 and 2, degrees 2 and 2, then the flags, where the single 1 is
    // closed2.
    const std::int32_t expected[] = {3, 3, 2, 2, 2, 0, 1, 0, 0, 0};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(Word(bytes, kClass + 4 * k), expected[k]) << k;
    EXPECT_EQ(Word(bytes, kClass + 60), 0);  // pmsrfP
    // Description, U (7), V (6), W (12), P (12 points).
    ASSERT_EQ(bytes.size(), 1u + 288 + 4 + 4 * (7 + 6 + 12) + 12 * 12);
}

// One word of a good record is overwritten at offset with value; spline selects which of the two
// records and readers is used. The messages must match exactly, in order.
struct forgery {
    const char* name;
    bool spline;
    std::size_t offset;
    std::int32_t value;
    std::vector<std::string> messages;
};

TEST(SurfaceRecords, ForgedRecordsAreRefusedWithTheirMessages) {
    const std::string spline = Record(*BezierPatchesP(1, 1, Net(4, 4), 8, 8));
    const std::string bspline = Record(*RationalPatch());
    const forgery cases[] = {
        {"ctyp 9", true, kClass, 9, {"Bad ctyp in pmsurf!", "Error restoring pmsurf!"}},
        {"no u segment", true, kClass + 8, 0, {"Error restoring pmsurf!"}},
        {"more patches than bytes", true, kClass + 8, 1000, {"Error restoring body in pmsurf!"}},
        {"patch count beyond the bound",
         true,
         kClass + 8,
         (1 << 20) + 1,
         {"Error restoring pmsurf!"}},
        {"resolution 0", true, 1 + 204, 0, {"Error restoring pmsurf!"}},
        {"decreasing break points",
         true,
         1 + 268 + 4 + 4,
         std::int32_t(0xbf800000u) /* -1.0f */,
         {"Error restoring body in pmsurf!"}},
        {"K1 + M1 + 1 = 41",
         false,
         kClass + 4,
         38,
         {"Rbsurf arrays too small!", "Error restoring rbsurf!"}},
        {"degree 5",
         false,
         kClass + 12,
         5,
         {"Cannot handle rbsurf degrees higher than 3!", "Error restoring rbsurf!"}},
        {"degree above the upper index", false, kClass + 4, 1, {"Error restoring rbsurf!"}},
        {"more control points than bytes",
         false,
         kClass + 4,
         30,
         {"Error restoring body in rbsurf!"}},
        {"decreasing knots",
         false,
         1 + 288 + 4 + 12,
         0x40000000 /* 2.0f */,
         {"Error restoring body in rbsurf!"}},
    };
    for (const forgery& f : cases) {
        SCOPED_TRACE(f.name);
        std::string bytes = f.spline ? spline : bspline;
        PutWord(bytes, f.offset, f.value);
        scriptedDialogue dialogue;
        EXPECT_EQ(Restore(bytes, f.spline ? ReadPmsurfRecord : ReadRbsurfRecord), nullptr);
        EXPECT_EQ(dialogue.Messages(), f.messages);
    }
    // Every truncation of a record fails.
    for (const std::string* record : {&spline, &bspline}) {
        scriptedDialogue dialogue;
        for (std::size_t n = 1; n < record->size(); n += 37)
            EXPECT_EQ(Restore(record->substr(0, n),
                              record == &spline ? ReadPmsurfRecord : ReadRbsurfRecord),
                      nullptr)
                << n;
    }
}

// A stream that cannot tell its size: a forged count must not be trusted to allocate.
class unsizedBuffer : public std::streambuf {
public:
    // The get area must point into the member, not the parameter, so it is set after the move.
    // Seeking is not overridden, and the default std::streambuf reports failure, which hides the
    // size.
    explicit unsizedBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
    }

private:
    std::string bytes_;
};

TEST(SurfaceRecords, ForgedCountOnAnUnsizedStreamFails) {
    std::string bytes = Record(*BezierPatchesP(1, 1, Net(4, 4), 8, 8));
    // 1024 x 1024 is exactly 1 << 20 patches, which the bound still admits. The coefficients alone
    // would take about 200 MB, and with no known size the reader can't rule that out beforehand.
    PutWord(bytes, kClass + 8, 1024);
    PutWord(bytes, kClass + 12, 1024);
    // The record readers start after the kind code, so byte 0 is dropped.
    unsizedBuffer buffer(bytes.substr(1));
    std::istream in(&buffer);
    imageReader r(in);
    // -1 stands for an unknown size; without it the test would merely repeat the sized case.
    ASSERT_EQ(r.Remaining(), -1);
    scriptedDialogue dialogue;
    EXPECT_EQ(ReadPmsurfRecord(r), nullptr);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Error restoring body in pmsurf!"});
}

TEST(SurfaceRecords, AuxiliaryDataThatCannotBeKeptIsReportedAndDropped) {
    // A bilinear surface announcing a net: reported, restored without one.
    auto square = PmsurfP(1, 0, 1, 1, {0, 1}, {0, 1}, std::vector<float>(16, 0),
                          std::vector<float>(16, 0), std::vector<float>(16, 0));
    std::string bytes = Record(*square);
    PutWord(bytes, kClass + 36, 1);
    scriptedDialogue dialogue;
    auto back = Restore(bytes, ReadPmsurfRecord);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<pmsurf&>(*back->AsPsurface()).auxP, nullptr);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Invalid ctyp in pmsurf case with auxP <> NULL!"});

    // A B-spline surface with an equivalent spline surface: dropped on reading, refused on
    // saving.
    dialogue.Clear();
    std::string b = Record(*RationalPatch());
    PutWord(b, kClass + 60, 1);
    auto restored = Restore(b, ReadRbsurfRecord);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Cannot yet restore pmsurf in rbsurf!"});
    dialogue.Clear();
    auto withSpline = RationalPatch();
    withSpline->pmsrfP = std::move(square);
    std::ostringstream out;
    imageWriter writer(out);
    EXPECT_FALSE(withSpline->WriteIma(writer));
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"Cannot yet save pmsurf in rbsurf::Save!",
                                        "Error saving rbsurf!"}));
}

}  // namespace
}  // namespace tarn
