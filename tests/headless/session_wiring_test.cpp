// The program's session as a host with no ports of its own makes it: every panel item's command
// bound, the panels' actions and the shapes' view hooks installed while it lives, and nothing of
// it left behind when it goes.
#include "shell/headless/session_wiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/view_area.h"
#include "shapes/view_hooks.h"
#include "shell/command_tree.h"
#include "shell/mouse_mode.h"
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
    viewArea area;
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
    areaViews otherViews(area);
    interaction before(otherViews);
    interaction* const outer = SetInteraction(&before);
    menuPanel* edit = tree.FindPanelByPath("MAIN/Edit");
    ASSERT_NE(edit, nullptr);
    camera cam;
    {
        auto session = std::make_unique<sessionWiring>(tree, area, sessionPorts{});
        EXPECT_EQ(Interaction(), &session->Modes());
        EXPECT_TRUE(area.world.Views().ActiveCamera(cam));
        // EDIT refuses an empty world.
        EXPECT_FALSE(edit->enter());
        EXPECT_EQ(dialogue.Statuses().back(), "No objects in world to edit!");
        session.reset();
    }
    EXPECT_EQ(Interaction(), &before);
    EXPECT_FALSE(area.world.Views().ActiveCamera(cam));
    EXPECT_TRUE(edit->enter());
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
    SetInteraction(outer);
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

}  // namespace
}  // namespace tarn
