// The pointer events of the script's pointer lines, worked out by hand.
#include "shell/pointer_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarn {
namespace {

using steps = std::vector<pointerStep>;
constexpr pointerAction kMove = pointerAction::move, kDown = pointerAction::leftDown,
                        kUp = pointerAction::leftUp, kDouble = pointerAction::doubleClick,
                        kRightDown = pointerAction::rightDown, kRightUp = pointerAction::rightUp;

TEST(PointerStepsTest, ClicksMoveOntoThePixelFirst) {
    EXPECT_EQ(ClickSteps(5, 6), (steps{{kMove, 5, 6}, {kDown, 5, 6}, {kUp, 5, 6}}));
    // A double click is a whole single click first; doubleClick then stands in place of the second
    // press, and a second leftUp closes it.
    EXPECT_EQ(DoubleClickSteps(5, 6),
              (steps{{kMove, 5, 6}, {kDown, 5, 6}, {kUp, 5, 6}, {kDouble, 5, 6}, {kUp, 5, 6}}));
    EXPECT_EQ(RightClickSteps(-3, 7),
              (steps{{kMove, -3, 7}, {kRightDown, -3, 7}, {kRightUp, -3, 7}}));
}

TEST(PointerStepsTest, DragMovesComeAboutEveryEightPixels) {
    struct dragCase {
        const char* name;
        int x1, y1, x2, y2;
        steps moves;  // between press and release
    };
    // A drag of 20 pixels takes 2 moves of 10. From 100,100 to 76,52 the sides are 24 and 48, so
    // 48 / 8 = 6 moves change x by -4 and y by -8 each.
    const dragCase kCases[] = {
        {"20 pixels: two moves", 0, 0, 20, 0, {{kMove, 10, 0}, {kMove, 20, 0}}},
        {"shorter than 8: one move", 4, 4, 7, -1, {{kMove, 7, -1}}},
        {"no length: one move", 9, 9, 9, 9, {{kMove, 9, 9}}},
        {"the longer side counts, both shrink",
         100,
         100,
         76,
         52,
         {{kMove, 96, 92},
          {kMove, 92, 84},
          {kMove, 88, 76},
          {kMove, 84, 68},
          {kMove, 80, 60},
          {kMove, 76, 52}}},
    };
    for (const dragCase& c : kCases) {
        // The table holds only the middle of a drag; the move onto the start, the press and the
        // release at the end point are the same in each case.
        steps expected = {{kMove, c.x1, c.y1}, {kDown, c.x1, c.y1}};
        expected.insert(expected.end(), c.moves.begin(), c.moves.end());
        expected.push_back({kUp, c.x2, c.y2});
        EXPECT_EQ(DragSteps(c.x1, c.y1, c.x2, c.y2), expected) << c.name;
    }
}

TEST(PointerStepsTest, ALongDragTakesAtMost64Moves) {
    // 1000 pixels would be 125 moves of 8; 64 moves of 15.625 pixels each are made instead.
    const steps s = DragSteps(0, 0, 1000, 0);
    // The three extra steps are the first move, the press and the release, so the drag moves sit
    // at indices 2 to 65.
    ASSERT_EQ(s.size(), 64u + 3u);
    // The fraction is dropped: 15.625 gives 15 and 2 x 15.625 = 31.25 gives 31. Adding up rounded
    // steps of 15 would end at 960, not 1000.
    EXPECT_EQ(s[2], (pointerStep{kMove, 15, 0}));
    EXPECT_EQ(s[3], (pointerStep{kMove, 31, 0}));
    EXPECT_EQ(s[65], (pointerStep{kMove, 1000, 0}));
    EXPECT_EQ(s[66], (pointerStep{kUp, 1000, 0}));
    for (size_t i = 2; i < 66; ++i) EXPECT_EQ(s[i].action, kMove) << i;
}

}  // namespace
}  // namespace tarn
