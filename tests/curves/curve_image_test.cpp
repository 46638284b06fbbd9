// World image records of the parametric curves: round trips of every kind with the fields at
// their offsets, and forged records refused before anything is allocated or evaluated.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "files/shape_kinds.h"
#include "shapes/curves/ellipse.h"
#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/image_io.h"
#include "shapes/kind_codes.h"
#include "tests/support/image_round_trip.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using test::Record;

std::unique_ptr<shape> ReadRecord(const std::string& bytes) {
    RegisterShapeKinds();
    return test::ReadCoded(bytes);
}

// Reads a value at an offset counted from the start of the raw image. The kind code takes byte 0
// of the record, so raw offset 140 begins at byte 141; at such odd addresses memcpy is needed
// instead of a pointer cast. The offset isn't checked against the length of the record.
template <class T>
T At(const std::string& bytes, std::size_t rawOffset) {
    T v{};
    std::memcpy(&v, bytes.data() + 1 + rawOffset, sizeof v);
    return v;
}

// Overwrites one 32-bit word, with the offset counted as in At, so the same number serves to check
// a field and to forge it.
void PutI32(std::string& bytes, std::size_t rawOffset, std::int32_t v) {
    test::PutWord(bytes, 1 + rawOffset, v);
}

// A two-segment planar cubic of type 4 with its eight auxiliary points.
std::unique_ptr<pmspline> TwoSegmentSpline() {
    // Each coordinate has four coefficients for each of the two segments, eight in all, and the
    // knots 0, 1, 2 bound the segments. The z row starts both segments with 3 and is otherwise
    // zero, so the curve stays in the plane z = 3.
    auto s = PmsplineP(4, 1, 2, {0, 1, 2}, {0, 1, 0, 0, 1, 1, 0.5f, 0}, {0, 0, 1, 0, 1, 2, 0, 0},
                       {3, 0, 0, 0, 3, 0, 0, 0});
    s->auxP = std::make_unique<std::vector<point3>>(8, point3{1, 2, 3});
    s->SetDomain(0, 2);
    return s;
}

// One curve to write and read back. The curve comes from a function, so it is built inside the
// test while the scripted dialogue exists. A float field is given by its bit pattern, because
// fieldValue is compared as an integer.
struct recordCase {
    const char* name;
    std::function<std::unique_ptr<pcurve>()> make;
    kindCode code;
    std::size_t fieldOffset;  // a class field after the common part, and its value
    std::int32_t fieldValue;
    // Whether the test calls MakeBody before writing, so that records with and without a display
    // body are both covered.
    bool body;
};

const recordCase kRecords[] = {
    {"ellipse", [] { return std::make_unique<ellipse>(3, 2); }, kindCode::ellipse, 140,
     0x40400000 /* 3.0f */, true},
    {"circle arc", [] { return MakeArc(2, 0, 1, 7); }, kindCode::circle, 144, 0x40000000 /* 2.0f */,
     true},
    {"pmspline with auxiliary points", [] { return TwoSegmentSpline(); }, kindCode::pmspline, 152,
     2, true},
    {"rational circle",
     [] {
         // K = 2 means three control points, and with degree 2 they take 3 + 2 + 1 = 6 knots.
         rbsFlags f;
         f.polynomial = 0;
         return RbsplineP(f, 2, 2, {0, 0, 0, 1, 1, 1}, {1, 0.5f, 1},
                          {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1});
     },
     kindCode::rbspline, 144, 2, true},
    {"uniform B-spline without body",
     [] {
         return UniformBsplineP({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 4, 0}}, 5);
     },
     kindCode::rbspline, 140, 6, false},
};

TEST(CurveImages, EveryKindRoundTripsWithItsFieldsAtTheirOffsets) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    for (const recordCase& c : kRecords) {
        SCOPED_TRACE(c.name);
        scriptedDialogue dialogue;
        std::unique_ptr<pcurve> curve = c.make();
        ASSERT_NE(curve, nullptr);
        curve->SetDescription("d");
        if (c.body) curve->MakeBody();
        dialogue.Clear();
        const std::string bytes = Record(*curve);
        EXPECT_EQ(std::uint8_t(bytes[0]), std::uint8_t(c.code));
        EXPECT_EQ(At<std::uint32_t>(bytes, 116) != 0, curve->HasBody());
        EXPECT_EQ(At<float>(bytes, 124), curve->lb);
        EXPECT_EQ(At<float>(bytes, 128), curve->ub);
        EXPECT_EQ(At<std::int32_t>(bytes, 132), curve->res);
        EXPECT_EQ(At<std::int32_t>(bytes, c.fieldOffset), c.fieldValue);
        // The description record follows the raw image.
        EXPECT_EQ(At<std::int32_t>(bytes, std::size_t(RawImageSize(c.code))), 1);

        std::unique_ptr<shape> back = ReadRecord(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(Record(*back), bytes);
        EXPECT_EQ(back->HasBody(), curve->HasBody());
        EXPECT_TRUE(dialogue.Messages().empty());
    }
}

TEST(CurveImages, RestoredSplinesEvaluateLikeTheirOriginals) {
    scriptedDialogue dialogue;
    auto spline = TwoSegmentSpline();
    auto back = ReadRecord(Record(*spline));
    ASSERT_NE(back, nullptr);
    point3 a, b;
    // Parameter 1.5 lies in the second segment, between the knots 1 and 2, so the restored knots
    // and the later coefficients are both used.
    back->AsPcurve()->Eval(1.5f, b);
    spline->Eval(1.5f, a);
    // Exact equality is meant: the coefficients come back bit for bit, so the same arithmetic must
    // give the same float.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.z, 3);
    EXPECT_EQ(back->AsPcurve()->CurveKind(), 5);
}

TEST(CurveImages, AnInvalidCtypIsRefusedBeforeAnythingIsEvaluated) {
    scriptedDialogue dialogue;
    std::string bytes = Record(*TwoSegmentSpline());
    // Raw offset 140 holds the ctype of a pmspline; the 4 given by the factory becomes 9.
    PutI32(bytes, 140, 9);
    dialogue.Clear();
    EXPECT_EQ(ReadRecord(bytes), nullptr);
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"Invalid ctype for this parametric spline!",
                                        "Error restoring pmspline!"}));
    EXPECT_TRUE(dialogue.Statuses().empty());
}

// Knots read from an image that leave no valid span are refused before anything evaluates.
TEST(CurveImages, KnotsWithoutAValidSpanAreRefused) {
    RegisterShapeKinds();  // the raw image sizes of the kind table
    scriptedDialogue dialogue;
    auto curve = UniformBsplineP({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}, {4, 4, 0}}, 5);
    curve->SetDescription("d");
    std::string bytes = Record(*curve);
    // The knots 0..8 follow the raw image and the description's 6 bytes.
    const std::size_t knots = 1 + std::size_t(RawImageSize(kindCode::rbspline)) + 6;
    ASSERT_EQ(test::Float(bytes, knots + 4 * 8), 8.0f);
    for (int i = 0; i < 9; ++i) test::PutWord(bytes, knots + 4 * i, 0x3f800000);  // 1.0f
    dialogue.Clear();
    EXPECT_EQ(ReadRecord(bytes), nullptr);
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Error restoring body in rbspline!"});
}

TEST(CurveImages, ForgedCountsAreRefused) {
    struct forged {
        const char* name;
        std::function<std::unique_ptr<pcurve>()> make;
        std::size_t offset;
        std::int32_t value;
        const char* firstMessage;
    };
    // The messages show how far reading gets. A segment count of 1 << 26 fails only when the body
    // is restored, while a count of 0 fails for the pmspline itself. The K of 0x7fffffff is the
    // largest 32-bit int, so even K + 1 would overflow. Four control points mean K = 3, which a
    // degree of 5 exceeds.
    const forged cases[] = {
        {"pmspline segment count beyond the input", [] { return TwoSegmentSpline(); }, 152, 1 << 26,
         "Error restoring body in pmspline!"},
        {"pmspline without segments", [] { return TwoSegmentSpline(); }, 152, 0,
         "Error restoring pmspline!"},
        {"rbspline K beyond the limits",
         [] {
             return UniformBsplineP({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}}, 4);
         },
         144, 0x7fffffff, "Rbspline arrays too small!"},
        {"rbspline degree above K",
         [] {
             return UniformBsplineP({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}}, 4);
         },
         148, 5, "Error restoring rbspline!"},
        {"zero resolution", [] { return std::make_unique<circle>(1); }, 132, 0,
         "Error restoring circle!"},
    };
    for (const forged& f : cases) {
        SCOPED_TRACE(f.name);
        scriptedDialogue dialogue;
        std::string bytes = Record(*f.make());
        PutI32(bytes, f.offset, f.value);
        dialogue.Clear();
        EXPECT_EQ(ReadRecord(bytes), nullptr);
        // Must stop the test here, since front() on an empty vector is undefined.
        ASSERT_FALSE(dialogue.Messages().empty());
        EXPECT_EQ(dialogue.Messages().front(), f.firstMessage);
    }
}

TEST(CurveListings, CommonLinesAndSplineRows) {
    auto c = std::make_unique<circle>(2);
    c->spcng = kArcln;
    std::ostringstream out;
    c->Print(out);
    const std::string text = out.str();
    EXPECT_EQ(text.rfind("Shape type:  circle\n", 0), 0u);
    EXPECT_NE(text.find("  dom1d :  \n    lb   :  0\n    ub   :  6.28319\n  res   :  12\n"
                        "  spcng :  arcln\n\n  a :  2\n  b :  2\n"),
              std::string::npos);

    std::ostringstream rows;
    // A row holds eleven values, so twelve is the smallest count that shows the break: the last
    // value opens a second row with the same indent.
    std::vector<float> values(12, 1.5f);
    PrintValueRows(rows, 12, values.data());
    EXPECT_EQ(rows.str(),
              "      1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,  1.5,\n"
              "    "
              "  1.5,\n");
}

}  // namespace
}  // namespace tarn
