#include "shapes/curves/find_interval.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// A non-negative expected index i means knots[i] <= x < knots[i + 1], so the interval found is not
// empty.
struct intervalCase {
    const char* name;
    std::vector<float> knots;
    float x;
    int expected;
};

const intervalCase kCases[] = {
    {"below the first knot", {0, 1, 2, 3}, -0.5f, -2},
    {"at the first knot", {0, 1, 2, 3}, 0, 0},
    {"inside", {0, 1, 2, 3}, 1.5f, 1},
    {"interior break point takes the right interval", {0, 1, 2, 3}, 2, 2},
    {"right end is outside", {0, 1, 2, 3}, 3, -1},
    {"above the last knot", {0, 1, 2, 3}, 7, -1},
    {"clamped start picks the last repeated knot", {0, 0, 0, 0, 1, 2, 2, 2, 2}, 0, 3},
    {"clamped just below the end", {0, 0, 0, 0, 1, 2, 2, 2, 2}, 1.999f, 4},
    {"clamped end is outside", {0, 0, 0, 0, 1, 2, 2, 2, 2}, 2, -1},
    {"repeated interior knot", {0, 0, 0, 0.5f, 0.5f, 1, 1, 1}, 0.5f, 4},
    {"just below a repeated interior knot", {0, 0, 0, 0.5f, 0.5f, 1, 1, 1}, 0.4999f, 2},
    {"single interval", {0, 1}, 0.25f, 0},
    {"long uniform vector, far from the start",
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
     17.5f,
     17},
};

// The result must not depend on where the hunt starts, and the hunt remembers what it found.
TEST(FindInterval, KnotTableFromEveryStart) {
    for (const intervalCase& c : kCases) {
        const int n = int(c.knots.size()) - 1;
        for (int start : {0, n / 2, n - 1, n + 5}) {
            int last = start;
            const int i = FindInterval(n, c.knots.data(), c.x, last);
            EXPECT_EQ(i, c.expected) << c.name << " (start " << start << ")";
            if (i >= 0) {
                EXPECT_EQ(last, i) << c.name;
            }
        }
    }
}

TEST(FindSpan, RightEndIsAcceptedSilently) {
    scriptedDialogue dialogue;
    const float T[] = {0, 0, 1, 2, 2};
    rangeReport report;
    report.left = "left!";
    report.right = "right!";
    float x = 2;
    int last = 0;
    EXPECT_EQ(FindSpan(4, T, x, report, last), 2);
    EXPECT_FLOAT_EQ(x, 2 - 1e-6f);
    EXPECT_LT(x, 2);
    EXPECT_TRUE(dialogue.Statuses().empty());
    EXPECT_TRUE(dialogue.Messages().empty());
}

TEST(FindSpan, OutsideIsReplacedWithTheEvaluatorsTexts) {
    scriptedDialogue dialogue;
    const float T[] = {0, 1, 2};
    rangeReport report;
    report.left = "left!";
    report.right = "right!";
    report.rightInBox = true;
    float x = -3;
    int last = 0;
    EXPECT_EQ(FindSpan(2, T, x, report, last), 0);
    EXPECT_EQ(x, 0);
    x = 2.5f;
    EXPECT_EQ(FindSpan(2, T, x, report, last), 1);
    EXPECT_LT(x, 2);
    EXPECT_EQ(dialogue.Statuses(), std::vector<std::string>{"left!"});
    EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"right!"});
}

TEST(FindSpan, OnceReportsEachTextOnlyOnce) {
    scriptedDialogue dialogue;
    const float T[] = {0, 1};
    rangeReport report;
    report.right = "right!";
    report.once = true;
    int last = 0;
    for (float x : {3.0f, 4.0f, 5.0f}) FindSpan(1, T, x, report, last);
    EXPECT_EQ(dialogue.Statuses().size(), 1u);
}

// Far from zero, T[n] - 1e-6 rounds back to T[n]: the search must still end inside.
TEST(FindSpan, LargeKnotsAndDegenerateKnotsTerminate) {
    scriptedDialogue dialogue;
    const float big[] = {0, 100, 200};
    rangeReport quiet;
    float x = 200;
    int last = 0;
    EXPECT_EQ(FindSpan(2, big, x, quiet, last), 1);
    EXPECT_LT(x, 200);
    const float flat[] = {5, 5, 5};
    for (float y : {4.0f, 5.0f, 6.0f}) {
        const int i = FindSpan(2, flat, y, quiet, last);
        EXPECT_GE(i, 0);
        EXPECT_LE(i, 1);
    }
}

}  // namespace
}  // namespace tarn
