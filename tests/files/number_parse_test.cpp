// The number conversion of shape files: separators, the zero of a conversion without digits,
// ranges.
#include "files/number_parse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tarn {
namespace {

using ::testing::ElementsAreArray;

// The size of values is also the expected count, which may be below n; name only labels a failure.
struct floatsCase {
    const char* name;
    const char* line;
    int n;
    std::vector<float> values;
};

TEST(NumberParseTest, ParseFloatsTakesUpToNValues) {
    constexpr float kMax = std::numeric_limits<float>::max();
    // A separator after the last number adds one 0 if there is still room below n, however many
    // separators follow. Text that is no number also takes a place as 0: "1e 3" gives 1 and then 0
    // for the "e", which fills n = 2 before the 3 is reached.
    const floatsCase cases[] = {
        {"blanks", "1 2 3", 3, {1, 2, 3}},
        {"commas", "1,2,3", 3, {1, 2, 3}},
        {"blanks and commas", "  1 ,, 2 , 3", 3, {1, 2, 3}},
        {"tabs", "1\t2\t3", 3, {1, 2, 3}},
        {"more than n", "1 2 3 4", 3, {1, 2, 3}},
        {"fewer than n", "1 2", 3, {1, 2}},
        {"trailing blank adds a zero", "1 2 ", 3, {1, 2, 0}},
        {"trailing comma adds a zero", "1 2,", 3, {1, 2, 0}},
        {"only one zero for many separators", "1 2 , ,", 4, {1, 2, 0}},
        {"signs, fractions, exponents", "-1.5e2 +.5 2.", 3, {-150, 0.5f, 2}},
        {"an exponent without digits", "1e 3", 2, {1, 0}},
        {"a word reads as zero", "abc", 3, {0}},
        {"words among numbers", "x 2 y", 3, {0, 2, 0}},
        {"a lone sign", "- 4", 2, {0, 4}},
        {"beyond the float range", "1e999 -1e999 1e-999", 3, {kMax, -kMax, 0}},
        {"blank line", "   ", 3, {}},
    };
    for (const floatsCase& c : cases) {
        // Must hold at least the largest n in the table, which is 4.
        float out[8] = {};
        const int count = ParseFloats(c.line, c.n, out);
        // Comparing just the first count elements checks the count and the values together.
        EXPECT_THAT(std::vector<float>(out, out + count), ElementsAreArray(c.values)) << c.name;
    }
}

TEST(NumberParseTest, ParseIntsReadsDecimalIntegers) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Reading stops at the first character that cannot belong to an integer: "7.9 4" gives 7, then
    // 0 for ".9", then 4. Values out of range end at the limits of int.
    const struct {
        const char* line;
        int n;
        std::vector<int> values;
    } cases[] = {
        {"300 0 0", 3, {300, 0, 0}},
        {"-5,+7", 2, {-5, 7}},
        {"010", 1, {10}},  // no octal
        {"7.9 4", 3, {7, 0, 4}},
        {"99999999999 -99999999999", 2, {kMax, kMin}},
        {"1 2 ", 3, {1, 2, 0}},
        {"abc", 2, {0}},
    };
    for (const auto& c : cases) {
        int out[8] = {};
        const int count = ParseInts(c.line, c.n, out);
        EXPECT_THAT(std::vector<int>(out, out + count), ElementsAreArray(c.values)) << c.line;
    }
}

TEST(NumberParseTest, FirstAndNextFloatWalkALine) {
    const std::string line = " 1, 2.5  x ,";
    // Starts at a value the line does not hold, so that a store can be told from no store.
    float v = -1;
    std::size_t pos = FirstFloat(line, v);
    EXPECT_EQ(v, 1.0f);
    pos = NextFloat(line, pos, v);
    EXPECT_EQ(v, 2.5f);
    // Tells a stored 0, as for the word, from the end of the line, where v is left alone.
    bool stored = false;
    pos = NextFloat(line, pos, v, &stored);
    EXPECT_TRUE(stored);
    EXPECT_EQ(v, 0.0f);  // the word
    v = -1;
    // Only a blank and a comma are left. Unlike in ParseFloats, they add no zero here, and the
    // position moves to the end.
    pos = NextFloat(line, pos, v, &stored);
    EXPECT_FALSE(stored);
    EXPECT_EQ(v, -1.0f);
    EXPECT_EQ(pos, line.size());

    v = -1;
    // The position returned is the line's length, 3. ParseFloats differs on such a line: it gives
    // no values at all.
    EXPECT_EQ(FirstFloat("   ", v), 3u);
    EXPECT_EQ(v, 0.0f);  // a blank line stores 0
}

}  // namespace
}  // namespace tarn
