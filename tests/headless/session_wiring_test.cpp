// The program's session as a host with no ports of its own makes it: every panel item's command
// bound, the panels' actions and the shapes' view hooks installed while it lives, and nothing of
// it left behind when it goes.
#include "shell/headless/session_wiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/edit_state.h"
#include "display/view_area.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/command_tree.h"
#include "shell/headless/headless_ports.h"
#include "shell/mouse_mode.h"
#include "shell/panel_navigator.h"
#include "shell/session_keys.h"
#include "shell/session_script.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

struct panelItem {
    std::string path;  // panel path and label, "MAIN/Move/Tr Vect"
    commandId command;
};

// Every item of every panel that runs a command rather than opening a sub-panel.
std::vector<panelItem> CommandItems(const commandTree& tree) {
    std::vector<panelItem> items;
    for (menuPanel* panel : tree.Panels()) {
        std::string path;
        for (int d = 0; d <= panel->depth; ++d) path += (d ? "/" : "") + panel->Ancestor(d).title;
        for (int i = panel->FirstItem(); i < static_cast<int>(panel->buttons.size()); ++i) {
            const menuButton& b = panel->buttons[i];
            if (!b.header && !b.submenu && b.command != commandId::none)
                items.push_back({path + "/" + b.label, b.command});
        }
    }
    return items;
}

class sessionWiringTest : public ::testing::Test {
protected:
    sessionWiringTest() { BuildCommandTree(tree); }

    scriptedDialogue dialogue;
    commandTree tree;
    viewArea area{MakeFrameShape};
};

TEST_F(sessionWiringTest, BindsTheCommandOfEveryPanelItem) {
    const std::vector<panelItem> items = CommandItems(tree);
    ASSERT_FALSE(items.empty());
    // The tree alone binds only the items answering with a fixed text.
    int unboundBefore = 0;
    for (const panelItem& item : items) unboundBefore += tree.IsBound(item.command) ? 0 : 1;
    EXPECT_GT(unboundBefore, 0);
    EXPECT_FALSE(tree.IsBound(tree.FindButtonByPath("MAIN/Create/Block").Button().command));

    sessionWiring session(tree, area, {});
    for (const panelItem& item : items)
        EXPECT_TRUE(tree.IsBound(item.command)) << item.path << " is not bound";
}

// The two items of MOVE the program leaves unfinished on purpose keep their answer: the wiring
// binds nothing over them.
TEST_F(sessionWiringTest, TheItemsLeftUnfinishedKeepTheirText) {
    sessionWiring session(tree, area, {});
    for (const char* path : {"MAIN/Move/Tr Vect", "MAIN/Move/Rot Angl"}) {
        const buttonRef ref = tree.FindButtonByPath(path);
        ASSERT_TRUE(ref) << path;
        dialogue.Clear();
        tree.RunCommand(ref.Button().command);
        EXPECT_EQ(dialogue.Messages(),
                  std::vector<std::string>{"This item is not yet implemented!"})
            << path;
    }
}

TEST_F(sessionWiringTest, TeardownTakesBackEveryHookItInstalled) {
    menuPanel* edit = tree.FindPanelByPath("MAIN/Edit");
    ASSERT_NE(edit, nullptr);
    camera cam;
    {
        auto session = std::make_unique<sessionWiring>(tree, area, sessionPorts{});
        EXPECT_TRUE(area.world.Views().ActiveCamera(cam));
        // EDIT refuses an empty world.
        EXPECT_FALSE(edit->enter());
        EXPECT_EQ(dialogue.Statuses().back(), "No objects in world to edit!");
        session.reset();
    }
    EXPECT_FALSE(area.world.Views().ActiveCamera(cam));
    EXPECT_TRUE(edit->enter());
    // The commands it bound reach its states and go with it; the fixed texts stay.
    EXPECT_FALSE(tree.IsBound(tree.FindButtonByPath("MAIN/Create/Block").Button().command));
    EXPECT_TRUE(tree.IsBound(tree.FindButtonByPath("MAIN/Move/Tr Vect").Button().command));
    menuPanel* move = tree.FindPanelByPath("MAIN/Move");
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->enter()) << "MOVE opens without the session's check";
    // The world's lists answer "nothing chosen" at once.
    bool answered = false;
    const char* chosen = "unset";
    area.world.ChooseFromList("Objects", [&](const char* name) {
        answered = true;
        chosen = name;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(chosen, nullptr);
    // No observer of the history that went is called before a command.
    bool ran = false;
    tree.BindCommand(commandId::about, [&ran] { ran = true; });
    tree.RunCommand(commandId::about);
    EXPECT_TRUE(ran);
}

TEST_F(sessionWiringTest, ThePointerLinesNameTheViewsShown) {
    sessionWiring session(tree, area, {});
    const int active = area.ActiveIndex();
    struct row {
        int view;
        bool shown0, shown1;
        int expected;
    } rows[] = {
        {kActiveView, true, true, active},
        {kActiveView, active != 0, active != 1, -1},
        {0, true, false, 0},
        {1, true, false, -1},
        {1, false, true, 1},
        {2, true, true, -1},
        {-2, true, true, -1},
    };
    for (const row& r : rows) {
        const auto shown = [&r](int v) { return v == 0 ? r.shown0 : r.shown1; };
        EXPECT_EQ(session.ShownView(r.view, shown), r.expected)
            << "view " << r.view << " shown " << r.shown0 << r.shown1;
    }
    int px = -7, py = -7;
    EXPECT_FALSE(session.OrthographicPixel(
        0, 0, [](int v) { return v == 0; }, px, py));
    EXPECT_EQ(px, -7);
    EXPECT_EQ(py, -7);
}

// A world with nothing in it ends without the exit question; with no motion, ticks do nothing.
TEST_F(sessionWiringTest, QuitsAnEmptyWorldAtOnce) {
    sessionWiring session(tree, area, {});
    EXPECT_TRUE(session.Quit());
    EXPECT_TRUE(dialogue.Log().empty());
    EXPECT_TRUE(session.Tick(5));
    EXPECT_EQ(session.History().UndoSteps(), 0u);
}

// Two sessions side by side, each over its own tree and view area, a polygon entered in each,
// click by click in turn: each keeps its own figure, its own mouse modes and its own undo
// history. (The dialogue is still one for the process, so both ask the same scripted one.)
TEST(twoSessionWirings, KeepTheirOwnFiguresModesAndHistories) {
    scriptedDialogue dialogue;
    struct side {
        side() {
            BuildCommandTree(tree);
            area.Resize(640, 480);
            area.ActivateView(1);
        }
        void Click(int px, int py) {
            session->Modes().LeftDown(1, px, py);
            session->Modes().LeftUp(1, px, py);
        }
        shape* Current() { return CurrentPolygon(session->Commands().edit, area.world); }
        commandTree tree;
        viewArea area{MakeFrameShape};
        std::optional<sessionWiring> session;
    };
    side a, b;
    a.session.emplace(a.tree, a.area, sessionPorts{});
    b.session.emplace(b.tree, b.area, sessionPorts{});

    dialogue.Yes();
    a.tree.RunCommand(commandId::polygonCreate);
    dialogue.No();
    b.tree.RunCommand(commandId::polygonCreate);
    a.Click(100, 100);
    b.Click(300, 300);
    a.Click(200, 100);
    b.Click(400, 200);
    a.Click(150, 200);
    dialogue.Answer("tri");
    a.session->Modes().Key(1, kKeyInsert);
    EXPECT_TRUE(b.session->Modes().InMode(1)) << "the other session is still picking";
    dialogue.Answer("line");
    b.session->Modes().Key(1, kKeyInsert);

    shape* tri = a.area.world.FindInWorld("tri");
    shape* line = b.area.world.FindInWorld("line");
    ASSERT_NE(tri, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(tri->IsClosed());
    EXPECT_FALSE(line->IsClosed());
    EXPECT_EQ(a.area.world.FindInWorld("line"), nullptr);
    EXPECT_EQ(b.area.world.FindInWorld("tri"), nullptr);
    EXPECT_EQ(a.Current(), tri);
    EXPECT_EQ(b.Current(), line);

    // Undoing in one session takes back its polygon only.
    EXPECT_TRUE(a.session->History().Undo());
    EXPECT_EQ(a.area.world.FindInWorld("tri"), nullptr);
    EXPECT_EQ(b.area.world.FindInWorld("line"), line);
    EXPECT_EQ(b.Current(), line);
    EXPECT_TRUE(b.session->History().Undo());
    EXPECT_EQ(b.area.world.FindInWorld("line"), nullptr);
    EXPECT_EQ(a.session->History().RedoSteps(), 1u);
    EXPECT_EQ(b.session->History().RedoSteps(), 1u);
    b.session.reset();
    a.session.reset();
}

// The About box is the host's when it has one; a host without shows its text as a message. The
// fixed controls run by their labels, with the blanks around a label left out or not.
TEST_F(sessionWiringTest, AboutGoesToTheHostsBoxOrIsAMessage) {
    {
        sessionWiring session(tree, area, {});
        ASSERT_TRUE(session.PressFixedButton("About"));
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{"Tarn Version 1.0"});
    }
    dialogue.Clear();
    std::vector<std::string> boxes;
    sessionPorts ports;
    ports.showAbout = [&boxes](const std::string& text) { boxes.push_back(text); };
    sessionWiring session(tree, area, std::move(ports));
    ASSERT_TRUE(session.PressFixedButton(" About "));
    EXPECT_EQ(boxes, std::vector<std::string>{"Tarn Version 1.0"});
    EXPECT_TRUE(dialogue.Messages().empty());
    EXPECT_FALSE(session.PressFixedButton("MAIN/Create"));
    EXPECT_FALSE(session.PressFixedButton("Abou"));
}

// The session's keys: Escape goes back a panel when no mouse mode takes it, undo and redo go
// to the history, which names the step taken back.
TEST_F(sessionWiringTest, TheKeysReachThePanelsAndTheHistory) {
    sessionWiring session(tree, area, {});
    noPanels panels;
    panelNavigator navigator(tree, panels);
    const keyTargets keys = session.Keys(navigator);
    menuPanel* create = tree.FindPanelByPath("MAIN/Create");
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(navigator.GoTo(*create));
    EXPECT_TRUE(RouteKey(keys, sessionKey::escape));
    EXPECT_EQ(&navigator.Current(), tree.Root());
    dialogue.Answer("1 1 1").Answer("cube");
    tree.RunCommand(tree.FindButtonByPath("MAIN/Create/Block").Button().command);
    ASSERT_EQ(area.world.CountShapes(), 1);
    EXPECT_TRUE(RouteKey(keys, sessionKey::undo));
    EXPECT_EQ(area.world.CountShapes(), 0);
    EXPECT_EQ(dialogue.Statuses().back(), "Undone: Block cube");
    EXPECT_TRUE(RouteKey(keys, sessionKey::redo));
    EXPECT_EQ(area.world.CountShapes(), 1);
    EXPECT_EQ(dialogue.Statuses().back(), "Redone: Block cube");
}

// A view's commanded redraw reaches the host while the session lives, and nothing after.
TEST_F(sessionWiringTest, RedrawsReachTheHostWhileTheSessionLives) {
    std::vector<int> redrawn;
    sessionPorts ports;
    ports.redraw = [&redrawn](tarnVuport& view) { redrawn.push_back(view.index); };
    auto session = std::make_unique<sessionWiring>(tree, area, std::move(ports));
    area.View(1).Redraw();
    area.View(0).Redraw();
    EXPECT_EQ(redrawn, (std::vector<int>{1, 0}));
    session.reset();
    area.View(0).Redraw();
    EXPECT_EQ(redrawn.size(), 2u);
}

}  // namespace
}  // namespace tarn
