// A session script replayed against the real command tree and creation commands, with a host
// that has no window: its views are the view area's, its selection list answers at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commands/command_states.h"
#include "commands/create_commands.h"
#include "display/view_area.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/frm_obj.h"
#include "shell/command_tree.h"
#include "shell/mouse_mode.h"
#include "shell/panel_navigator.h"
#include "shell/session_script.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Replays session scripts through the real command tree, with a host that stands in for the
// window. A script's press line reaches the tree through the panel navigator, and a creation
// command that needs a shape hands its list to the chooser that treeHost installs in the world.
// The list then stays pending until a choose line runs its command. Panel drawing and mouse input
// do nothing here, so the tests judge the final world, the runner's error and the last list title.
class noPanels : public panelPort {
public:
    void HidePanel(const menuPanel&) override {}
    void ShowPanel(const menuPanel&) override {}
    void MovePointerToFirstItem(const menuPanel&) override {}
};

// Presses go through the panel navigator; the selection list is the world's chooser, kept
// open until the script chooses.
class treeHost : public sessionHost {
public:
    treeHost() : navigator(Built(tree), panels) {
        BindCreateCommands(tree, area, states);
        area.world.SetListChooser([this](const std::string& title, const world::choiceNamer& names,
                                         const world::choiceCommand& command) {
            listTitle = title;
            rows.clear();
            for (int i = 0; names(i) != nullptr; ++i) rows.push_back(names(i));
            pending = command;
        });
    }

    bool Press(const std::string& path) override { return navigator.PressPath(path); }
    bool Choose(const std::string& name) override {
        if (!pending) return false;
        // A name that is not in the list fails the step and leaves the list pending.
        if (!name.empty() && std::find(rows.begin(), rows.end(), name) == rows.end()) return false;
        // The command is taken out and pending cleared before the call, because the command may
        // open another list; clearing afterwards would drop that new one.
        auto command = std::move(pending);
        pending = nullptr;
        // An empty name, from a bare choose line, reaches the command as null, meaning nothing was
        // picked.
        command(name.empty() ? nullptr : name.c_str());
        return true;
    }
    void Click(int, int, int) override {}
    void DoubleClick(int, int, int) override {}
    void RightClick(int, int, int) override {}
    void Drag(int, int, int, int, int) override {}
    bool OrthographicPixel(float, float, int&, int&) override { return false; }
    void Key(sessionKey) override {}
    bool Screenshot(const std::string&) override { return false; }
    bool Quit() override { return true; }

    static commandTree& Built(commandTree& t) {
        BuildCommandTree(t);
        return t;
    }

    viewArea area{MakeFrameShape};
    commandTree tree;
    noPanels panels;
    panelNavigator navigator;
    areaViews views{area};
    interaction modes{views};
    commandStates states{modes};
    std::string listTitle;
    std::vector<std::string> rows;
    world::choiceCommand pending;
};

TEST(CreateSessionTest, ScriptCreatesNamesAndCopiesBlocks) {
    scriptedDialogue outside;
    treeHost host;
    sessionRunner runner(host);
    std::istringstream script(
        "# a block refused, a block made, then copied\n"
        "press MAIN/Create\n"
        "press MAIN/Create/Block\n"
        "answer 1 0 1\n"
        "expect-status Degenerate dimensions for block: 1.000,0.000,1.000\n"
        "press MAIN/Create/Block\n"
        "answer 2 3 4\n"
        "answer box\n"
        "press MAIN/Create/Copy\n"
        "choose box\n"
        "answer box2\n"
        "press MAIN/Create/Block\n"
        "answer\n"
        "answer BOX\n"
        "no\n"
        "expect-message Error adding block!\n"
        "press MAIN/Create/Copy\n"
        "choose\n"
        "quit\n");
    ASSERT_EQ(runner.RunScript(script), 0) << runner.Error();

    world& w = host.area.world;
    // Only box and box2 count: the 1 0 1 block is refused for its zero side, and BOX ends in the
    // error message.
    EXPECT_EQ(w.CountShapes(), 2);
    auto* copy = dynamic_cast<block*>(w.FindInWorld("box2"));
    ASSERT_NE(copy, nullptr);
    // The third number of "answer 2 3 4", carried over from box to its copy.
    EXPECT_EQ(copy->c, 4.0f);
    EXPECT_EQ(host.listTitle, "OBJECTS");
    EXPECT_TRUE(runner.Quitted());
    // The script's own answers served every question, so none reached the dialogue outside the
    // runner.
    EXPECT_TRUE(outside.Log().empty());
}

TEST(CreateSessionTest, UnansweredNameStopsAtTheLineAfterTheCommand) {
    scriptedDialogue outside;
    treeHost host;
    sessionRunner runner(host);
    std::istringstream script("press MAIN/Create/Block\nanswer 2 2 2\npress VwAll\n");
    EXPECT_EQ(runner.RunScript(script), 1);
    EXPECT_EQ(runner.Error(),
              "line 3: 'press VwAll' does not answer the question 'Enter block name: ' (answer or "
              "cancel expected)");
    // The dimensions were accepted, but without a name no block enters the world.
    EXPECT_EQ(host.area.world.CountShapes(), 0);
}

}  // namespace
}  // namespace tarn
