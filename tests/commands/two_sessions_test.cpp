// Two sets of mouse modes and command states, each over its own view area, as two sessions in
// one process hold them: polygons entered and drags run in both, interleaved event by event, each
// ending as it would alone. (The dialogue is still one for the process: both ask the same
// scripted one, in the order their questions come.)
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/command_states.h"
#include "commands/edit_state.h"
#include "commands/point_drag.h"
#include "commands/polygon_commands.h"
#include "display/view_area.h"
#include "shapes/discrete/dcurve.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/shape.h"
#include "shapes/world.h"
#include "shell/drag.h"
#include "shell/mouse_mode.h"
#include "shell/point_entry.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// What one session holds of the commands: its view area (the x-y view active), its mouse modes
// and its command states.
struct sessionBench {
    sessionBench() : views(area), modes(views), states(modes) {
        area.Resize(640, 480);
        area.ActivateView(1);
        modes.SetWorld(&area.world);
    }
    void Click(int px, int py) {
        modes.LeftDown(1, px, py);
        modes.LeftUp(1, px, py);
    }
    // The points of the polygonal curve name of this session's world; empty when it has none.
    std::vector<point3> PointsOf(const std::string& name) {
        shape* s = area.world.FindInWorld(name);
        dcurve* curve = s != nullptr ? s->AsDcurve() : nullptr;
        if (curve == nullptr || !curve->bodyP) return {};
        return curve->bodyP->points;
    }

    viewArea area{MakeFrameShape};
    areaViews views;
    interaction modes;
    commandStates states;
};

using pixels = std::vector<std::pair<int, int>>;

bool SamePoints(const std::vector<point3>& a, const std::vector<point3>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
    return true;
}

const pixels kTriangle{{100, 100}, {200, 100}, {150, 200}};
const pixels kLine{{300, 300}, {400, 200}};

// The points a polygon entered in a session of its own gets.
std::vector<point3> PolygonAlone(scriptedDialogue& dialogue, bool closed, const pixels& clicks) {
    sessionBench alone;
    if (closed)
        dialogue.Yes();
    else
        dialogue.No();
    CreatePolygon(alone.states, alone.area);
    for (auto [x, y] : clicks) alone.Click(x, y);
    dialogue.Answer("alone");
    alone.modes.Key(1, kKeyInsert);
    return alone.PointsOf("alone");
}

TEST(TwoSessions, PolygonsEnteredInterleavedEndAsTheyWouldAlone) {
    scriptedDialogue dialogue;
    const std::vector<point3> triangleAlone = PolygonAlone(dialogue, true, kTriangle);
    const std::vector<point3> lineAlone = PolygonAlone(dialogue, false, kLine);
    ASSERT_EQ(triangleAlone.size(), 4u) << "three clicks and the first again";
    ASSERT_EQ(lineAlone.size(), 2u);

    sessionBench a, b;
    dialogue.Yes();
    CreatePolygon(a.states, a.area);
    dialogue.No();
    CreatePolygon(b.states, b.area);
    EXPECT_TRUE(a.states.edit.closed);
    EXPECT_FALSE(b.states.edit.closed);
    for (std::size_t i = 0; i < kTriangle.size(); ++i) {
        a.Click(kTriangle[i].first, kTriangle[i].second);
        if (i < kLine.size()) b.Click(kLine[i].first, kLine[i].second);
    }
    EXPECT_EQ(a.modes.Entry().points.size(), 3u);
    EXPECT_EQ(b.modes.Entry().points.size(), 2u);

    dialogue.Answer("tri");
    a.modes.Key(1, kKeyInsert);
    EXPECT_FALSE(a.modes.InMode(1));
    EXPECT_TRUE(b.modes.InMode(1)) << "the other session is still picking";
    EXPECT_EQ(b.modes.Entry().points.size(), 2u);
    dialogue.Answer("line");
    b.modes.Key(1, kKeyInsert);
    EXPECT_FALSE(b.modes.InMode(1));

    EXPECT_TRUE(SamePoints(a.PointsOf("tri"), triangleAlone));
    EXPECT_TRUE(SamePoints(b.PointsOf("line"), lineAlone));
    EXPECT_EQ(a.area.world.FindInWorld("line"), nullptr);
    EXPECT_EQ(b.area.world.FindInWorld("tri"), nullptr);
    EXPECT_EQ(CurrentPolygon(a.states.edit, a.area.world), a.area.world.FindInWorld("tri"));
    EXPECT_EQ(CurrentPolygon(b.states.edit, b.area.world), b.area.world.FindInWorld("line"));

    // The point drag loop of one session is not the other's.
    MovePolygonPoints(a.states, a.area);
    EXPECT_TRUE(MovingPoints(a.states));
    EXPECT_FALSE(MovingPoints(b.states));
    EXPECT_FALSE(b.modes.InMode(1));
    a.modes.Key(1, kKeyEscape);
    EXPECT_FALSE(MovingPoints(a.states));
    EXPECT_EQ(dialogue.Pending(), 0u);
}

// A line drag in one session and a point drag in the other, their moves interleaved: each keeps
// its own pixels and ending.
TEST(TwoSessions, DragsRunInterleavedKeepTheirOwnPixels) {
    scriptedDialogue dialogue;
    sessionBench a, b;
    int endedA = 0, endedB = 0;
    std::vector<std::pair<int, int>> movedB;
    SetDragAnchor(a.modes, 10, 10);
    DragLine(a.modes, [&endedA] { ++endedA; });
    DragPoint(
        b.modes, [&movedB](int x, int y) { movedB.emplace_back(x, y); }, [&endedB] { ++endedB; },
        50, 60);
    a.modes.Move(1, 100, 40);
    b.modes.Move(1, 70, 80);
    a.modes.Move(1, 120, 30);
    EXPECT_EQ(a.modes.Drag().anchorX, 10);
    EXPECT_EQ(b.modes.Drag().anchorX, 50);
    EXPECT_EQ(std::pair(a.modes.Drag().currentX, a.modes.Drag().currentY), std::pair(120, 30));
    EXPECT_EQ(std::pair(b.modes.Drag().currentX, b.modes.Drag().currentY), std::pair(70, 80));

    b.modes.RightDown(1, 0, 0, false);
    EXPECT_EQ(endedB, 1);
    EXPECT_EQ(endedA, 0);
    EXPECT_TRUE(a.modes.InMode(1)) << "a cancel in one session leaves the other's drag running";
    a.Click(130, 20);
    EXPECT_EQ(endedA, 1);

    bool cancelled = true;
    int x = 0, y = 0;
    DragResult(a.modes, cancelled, x, y);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(std::pair(x, y), std::pair(130, 20));
    DragResult(b.modes, cancelled, x, y);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(std::pair(x, y), std::pair(70, 80));
    EXPECT_EQ(movedB, (std::vector<std::pair<int, int>>{{70, 80}}));
}

}  // namespace
}  // namespace tarn
