// The numeric questions: offered defaults, parsing, asking again and cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/dialogue/dialogue.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// One scripted answer: a text, a cancel or the offered default kept.
struct step {
    // The kind decides which scriptedDialogue call queues the answer: Answer, Cancel or
    // KeepDefault.
    enum { kText, kCancel, kKeep } kind;
    // Read only for kText; the other two kinds leave it empty.
    std::string text;
};
step A(std::string text) { return {step::kText, std::move(text)}; }
const step kC{step::kCancel, {}};
const step kK{step::kKeep, {}};

enum question { kInt, kWhole, kFloat, kTwoInts, kTwoFloats, kVector };

// One row per conversation. Rows are filled by position, so a member added anywhere but at the end
// shifts the initialisers of the whole table.
struct askCase {
    const char* name;
    question q;
    // Needs one number for kInt and kFloat, two for kTwoInts and kTwoFloats and three for kVector,
    // because AskOne indexes it on that basis. Integers are held as floats, which is exact for the
    // small values used here.
    std::vector<float> init;  // the values before the question
    std::vector<step> answers;
    bool result;
    std::vector<float> values;  // the values after it
    // One entry for each time the question is put. After a rejected answer the next offer is the
    // rejected text, not the starting value: 12 answered with "99999999999" gives {"12",
    // "99999999999"}.
    std::vector<std::string> defaults;
    // One entry per rejected answer, so each row has one message fewer than it has defaults.
    std::vector<std::string> messages;
};

const std::string kInvalid = "Invalid input!";

const std::vector<askCase>& Cases() {
    // clang-format off
    static const std::vector<askCase> cases = {
        // AskInt
        {"int offers %i", kInt, {12}, {A("34")}, true, {34}, {"12"}, {}},
        {"int trailing junk ignored", kInt, {-5}, {A("7x")}, true, {7}, {"-5"}, {}},
        {"int without digits reads 0", kInt, {12}, {A("abc")}, true, {0}, {"12"}, {}},
        {"int kept default", kInt, {12}, {kK}, true, {12}, {"12"}, {}},
        {"int empty is a cancel", kInt, {12}, {A("")}, false, {12}, {"12"}, {}},
        {"int cancel", kInt, {12}, {kC}, false, {12}, {"12"}, {}},
        {"int beyond range asks again", kInt, {12}, {A("99999999999"), A("5")}, true, {5},
         {"12", "99999999999"}, {kInvalid}},
        // AskWholeNumber
        {"whole offers %i", kWhole, {12}, {A("34")}, true, {34}, {"12"}, {}},
        {"whole blanks around", kWhole, {12}, {A("  -7 ")}, true, {-7}, {"12"}, {}},
        {"whole kept default", kWhole, {12}, {kK}, true, {12}, {"12"}, {}},
        {"whole word asks again", kWhole, {12}, {A("abc"), A("0")}, true, {0}, {"12", "abc"},
         {kInvalid}},
        {"whole trailing junk asks again", kWhole, {12}, {A("7x"), A("8")}, true, {8},
         {"12", "7x"}, {kInvalid}},
        {"whole fraction asks again", kWhole, {12}, {A("3.5"), A("3")}, true, {3},
         {"12", "3.5"}, {kInvalid}},
        {"whole two numbers ask again", kWhole, {12}, {A("3 4"), kC}, false, {12},
         {"12", "3 4"}, {kInvalid}},
        {"whole beyond range asks again", kWhole, {12}, {A("2147483648"), A("2147483647")}, true,
         {2147483647.0f}, {"12", "2147483648"}, {kInvalid}},
        {"whole empty is a cancel", kWhole, {12}, {A("")}, false, {12}, {"12"}, {}},
        {"whole cancel", kWhole, {12}, {kC}, false, {12}, {"12"}, {}},
        // AskFloat
        {"float offers %-15.3f trimmed", kFloat, {1}, {A("2.5")}, true, {2.5f}, {"1.000"}, {}},
        {"float negative default kept", kFloat, {-0.5f}, {kK}, true, {-0.5f}, {"-0.500"}, {}},
        {"float empty is a cancel", kFloat, {1}, {A("")}, false, {1}, {"1.000"}, {}},
        {"float NaN asks again", kFloat, {1}, {A("nan"), A("-3")}, true, {-3}, {"1.000", "nan"},
         {kInvalid}},
        {"float overflow asks again, then cancel", kFloat, {1}, {A("1e50"), kC}, false, {1},
         {"1.000", "1e50"}, {kInvalid}},
        // AskTwoInts
        {"ints offer a,b", kTwoInts, {12, 7}, {A("3 4")}, true, {3, 4}, {"12,7"}, {}},
        {"ints blanks and commas", kTwoInts, {12, 7}, {A("  3,,  4")}, true, {3, 4}, {"12,7"}, {}},
        {"ints one number keeps b", kTwoInts, {12, 7}, {A("3")}, true, {3, 7}, {"12,7"}, {}},
        {"ints are decimal", kTwoInts, {12, 7}, {A("010 08")}, true, {10, 8}, {"12,7"}, {}},
        {"ints third token ignored", kTwoInts, {12, 7}, {A("1 2 x")}, true, {1, 2}, {"12,7"}, {}},
        {"ints bad first token", kTwoInts, {12, 7}, {A("x 4"), A("5")}, true, {5, 7},
         {"12,7", "x 4"}, {kInvalid}},
        {"ints blanks only", kTwoInts, {12, 7}, {A("   "), A("1 2")}, true, {1, 2},
         {"12,7", "   "}, {kInvalid}},
        {"ints bad second token, then cancel", kTwoInts, {12, 7}, {A("3 y"), kC}, false,
         {12, 7}, {"12,7", "3 y"}, {kInvalid}},
        {"ints empty is a cancel", kTwoInts, {12, 7}, {A("")}, false, {12, 7}, {"12,7"}, {}},
        {"ints 200 characters", kTwoInts, {12, 7},
         {A(std::string(150, ' ') + "3," + std::string(47, ' ') + "4")}, true, {3, 4}, {"12,7"},
         {}},
        // AskTwoFloats
        {"floats one number keeps b", kTwoFloats, {1, 2}, {A("3")}, true, {3, 2},
         {"1.000,2.000"}, {}},
        {"floats offer a,b", kTwoFloats, {1, 1}, {A("2.5 -1.25")}, true, {2.5f, -1.25f},
         {"1.000,1.000"}, {}},
        {"floats trailing comma asks again", kTwoFloats, {1, 1}, {A("3,"), A("3,4")}, true,
         {3, 4}, {"1.000,1.000", "3,"}, {kInvalid}},
        {"floats trailing comma, then cancel", kTwoFloats, {1, 1}, {A("3,"), kC}, false, {1, 1},
         {"1.000,1.000", "3,"}, {kInvalid}},
        {"floats infinite second value", kTwoFloats, {1, 1}, {A("2 inf"), A("2 3")}, true,
         {2, 3}, {"1.000,1.000", "2 inf"}, {kInvalid}},
        // AskVector3
        {"vector offers x,y,z", kVector, {0.5f, -2, 3}, {kK}, true, {0.5f, -2, 3},
         {"0.500,-2.000,3.000"}, {}},
        {"vector two numbers ask again, fourth ignored", kVector, {1, 1, 1},
         {A("1 2"), A("1 2 3 4")}, true, {1, 2, 3}, {"1.000,1.000,1.000", "1 2"}, {kInvalid}},
        {"vector components read stay changed", kVector, {0, 0, 0}, {A("4 5"), kC}, false,
         {4, 5, 0}, {"0.000,0.000,0.000", "4 5"}, {kInvalid}},
        {"vector commas and blanks", kVector, {0, 0, 0}, {A(" 1,2,, 3")}, true, {1, 2, 3},
         {"0.000,0.000,0.000"}, {}},
        {"vector words read as 0", kVector, {1, 1, 1}, {A("a b c")}, true, {0, 0, 0},
         {"1.000,1.000,1.000"}, {}},
        {"vector empty is a cancel", kVector, {1, 1, 1}, {A("")}, false, {1, 1, 1},
         {"1.000,1.000,1.000"}, {}},
        {"vector 200 characters", kVector, {0, 0, 0},
         {A(std::string(120, ' ') + "7 8 9" + std::string(75, ','))}, true, {7, 8, 9},
         {"0.000,0.000,0.000"}, {}},
    };
    // clang-format on
    return cases;
}

bool AskOne(question q, std::vector<float>& v) {
    int a = static_cast<int>(v[0]);
    int b = v.size() > 1 ? static_cast<int>(v[1]) : 0;
    bool result = false;
    switch (q) {
        case kInt:
            result = AskInt("n = ", a);
            v = {static_cast<float>(a)};
            break;
        case kWhole:
            result = AskWholeNumber("n = ", a);
            v = {static_cast<float>(a)};
            break;
        case kTwoInts:
            result = AskTwoInts("m n = ", a, b);
            v = {static_cast<float>(a), static_cast<float>(b)};
            break;
        case kFloat:
            result = AskFloat("f = ", v[0]);
            break;
        case kTwoFloats:
            result = AskTwoFloats("f g = ", v[0], v[1]);
            break;
        case kVector:
            result = AskVector3("x y z = ", v[0], v[1], v[2]);
            break;
    }
    return result;
}

TEST(TypedAnswers, ParseDefaultAndRepeat) {
    for (const askCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new dialogue for each row keeps the recorded texts and any leftover answers of one row
        // out of the next.
        scriptedDialogue dialogue;
        for (const step& s : c.answers) {
            // The whole script is queued before the question starts, because AskOne returns only
            // when the question has ended.
            if (s.kind == step::kText) dialogue.Answer(s.text);
            if (s.kind == step::kCancel) dialogue.Cancel();
            if (s.kind == step::kKeep) dialogue.KeepDefault();
        }
        std::vector<float> v = c.init;
        EXPECT_EQ(AskOne(c.q, v), c.result);
        // Exact comparison works because the expected numbers, such as 2.5 and -1.25, have exact
        // binary forms.
        EXPECT_EQ(v, c.values);
        EXPECT_EQ(dialogue.Defaults(), c.defaults);
        EXPECT_EQ(dialogue.Messages(), c.messages);
        // A question that wrongly accepts its first answer would leave the second one queued and
        // fail here.
        EXPECT_EQ(dialogue.Pending(), 0u);
    }
}

// Numbers read for a question of its own (a roll-pitch-yaw frame): each must be there and
// finite, or nothing is taken.
TEST(TypedAnswers, ReadFiniteNumbers) {
    const struct {
        const char* answer;
        bool read;
        std::vector<float> values;
    } cases[] = {
        {"1 2 3", true, {1, 2, 3}},      {"  -1.5\t2e3 0 4", true, {-1.5f, 2000, 0}},
        {"1 2", false, {9, 9, 9}},       {"", false, {9, 9, 9}},
        {"1e400 0 0", false, {9, 9, 9}}, {"0 -1e39 0", false, {9, 9, 9}},
        {"0 0 inf", false, {9, 9, 9}},   {"nan 0 0", false, {9, 9, 9}},
        {"1 x 3", false, {9, 9, 9}},     {"3e38 -3e38 1e-40", true, {3e38f, -3e38f, 1e-40f}},
    };
    for (const auto& c : cases) {
        float v[3] = {9, 9, 9};
        EXPECT_EQ(ReadFiniteNumbers(c.answer, 3, v), c.read) << c.answer;
        EXPECT_EQ(std::vector<float>(v, v + 3), c.values) << c.answer;
    }
}

struct formatCase {
    float v;
    const char* text;
};

TEST(TypedAnswers, FormatFloatTrimsTrailingBlanks) {
    // The float nearest 0.0005 lies slightly above it, so three decimals round up to 0.001. The
    // other rows cover the sign, zero and a number with seven digits before the point.
    const formatCase cases[] = {
        {1, "1.000"},
        {0, "0.000"},
        {-0.5f, "-0.500"},
        {0.0005f, "0.001"},
        {1234567, "1234567.000"},
        {-12.3456f, "-12.346"},
    };
    for (const formatCase& c : cases) EXPECT_EQ(FormatFloat(c.v), c.text) << c.v;
    // 3e38 has 39 digits before the point, far more than the 15 columns of the format. Only the
    // length and the lack of blanks are checked, since the float's digits are not a 3 followed by
    // zeros.
    const std::string huge = FormatFloat(3e38f);
    EXPECT_GT(huge.size(), 38u);
    EXPECT_EQ(huge.find(' '), std::string::npos);
}

}  // namespace
}  // namespace tarn
