// Moving between panels: opening submenus, header buttons, Escape, and what the window sees.
#include "shell/panel_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_tree.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Records the window effects as "hide TITLE", "show TITLE", "pointer TITLE".
class recordingPort : public panelPort {
public:
    void HidePanel(const menuPanel& p) override { log.push_back("hide " + p.title); }
    void ShowPanel(const menuPanel& p) override { log.push_back("show " + p.title); }
    void MovePointerToFirstItem(const menuPanel& p) override {
        log.push_back("pointer " + p.title);
    }
    std::vector<std::string> log;
};

using texts = std::vector<std::string>;

class PanelNavigatorTest : public ::testing::Test {
protected:
    // Initialisation follows the declaration order, not this list: tree_ must exist before
    // BuildCommandTree fills it, and port_ before nav_ takes it.
    PanelNavigatorTest() : main_(BuildCommandTree(tree_)), nav_(tree_, port_) {}

    // The path must name a panel of the tree, since the result is dereferenced without a test for
    // null.
    menuPanel& Panel(const char* path) { return *tree_.FindPanelByPath(path); }
    // Records every enter and leave of the panel at path, entering when allow says so.
    void Watch(const char* path, bool allow = true) {
        menuPanel& p = Panel(path);
        // The captured p refers to the panel in tree_, not to a local object, so the callbacks
        // stay usable after Watch returns. A second Watch on the same path replaces the first
        // pair.
        SetPanelCallbacks(
            p,
            [this, &p, allow] {
                calls_.push_back("enter " + p.title);
                return allow;
            },
            [this, &p] { calls_.push_back("leave " + p.title); });
    }
    // ASSERT_TRUE returns from this helper only; the test that called it goes on after a failure.
    void Press(const char* path) { ASSERT_TRUE(nav_.PressPath(path)) << path; }
    // Opens the panel at path from MAIN, forgetting what that did.
    void OpenPanel(const char* path) {
        // ShowPanel runs no enter or leave callbacks, so calls_ stays as it was for a watched
        // panel and only the port's log needs clearing.
        nav_.ShowPanel(Panel(path));
        port_.log.clear();
    }

    scriptedDialogue dialogue_;
    commandTree tree_;
    menuPanel& main_;
    recordingPort port_;
    panelNavigator nav_;
    texts calls_;
};

TEST_F(PanelNavigatorTest, StartsAtMainAndShowPanelSwitchesAndPlacesThePointer) {
    EXPECT_EQ(&nav_.Current(), &main_);
    nav_.ShowPanel(Panel("MAIN/Edit"));
    EXPECT_EQ(nav_.Current().title, "EDIT");
    // The old panel is hidden before the new one is shown, and the pointer moves last, when its
    // target is on the screen.
    EXPECT_EQ(port_.log, (texts{"hide MAIN", "show EDIT", "pointer EDIT"}));
}

TEST_F(PanelNavigatorTest, PointerGoesOntoTheFirstItem) {
    // The results fit x = left + width / 4 and y = top + (last argument + 1) * height + height /
    // 2. Here 900 + 88 / 4 = 922 and 10 + 16 + 8 = 34; below, 90 / 4 drops its fraction to 22,
    // which gives 922 again.
    pointerPosition atMain = FirstItemPointer(900, 10, 88, 16, 0);
    EXPECT_EQ(atMain.x, 922);
    EXPECT_EQ(atMain.y, 34);
    pointerPosition deep = FirstItemPointer(900, 10, 90, 16, 3);
    EXPECT_EQ(deep.x, 922);
    EXPECT_EQ(deep.y, 10 + 4 * 16 + 8);
}

TEST_F(PanelNavigatorTest, ItemRunsItsBoundCommandAndStaysOnThePanel) {
    int runs = 0;
    tree_.BindCommand(commandId::createBlock, [&] { ++runs; });
    OpenPanel("MAIN/Create");
    Press("MAIN/Create/Block");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(nav_.Current().title, "CREATE");
    EXPECT_TRUE(port_.log.empty());
    EXPECT_TRUE(dialogue_.Messages().empty());
}

TEST_F(PanelNavigatorTest, UnboundItemSaysItIsNotImplemented) {
    // No command is bound in this test's own tree, so the press ends in the message.
    Press("MAIN/Restore");
    EXPECT_EQ(dialogue_.Messages(), texts{"This item is not yet implemented!"});
}

TEST_F(PanelNavigatorTest, SubmenuOpensOnlyWhenItsEnterCallbackAgrees) {
    // A refusal comes before any window effect: MAIN is neither hidden nor shown again.
    Watch("MAIN/Move", false);
    Press("MAIN/Move");
    EXPECT_EQ(calls_, texts{"enter MOVE"});
    EXPECT_EQ(&nav_.Current(), &main_);
    EXPECT_TRUE(port_.log.empty());

    Watch("MAIN/Move", true);
    Press("MAIN/Move");
    // One more entry, not two, shows that the second Watch replaced the refusing callback.
    EXPECT_EQ(calls_, (texts{"enter MOVE", "enter MOVE"}));
    EXPECT_EQ(nav_.Current().title, "MOVE");
    EXPECT_EQ(port_.log, (texts{"hide MAIN", "show MOVE", "pointer MOVE"}));
    EXPECT_TRUE(dialogue_.Messages().empty());
}

TEST_F(PanelNavigatorTest, SubmenuItemNeverRunsItsOwnCommand) {
    // Needs its own small tree, in which one item carries both a command and a submenu; the
    // submenu must win.
    commandTree tree;
    menuPanel& root = tree.BuildPanel(nullptr, "MAIN", {{"Go", commandId::restore}});
    menuPanel& sub = tree.BuildPanel(&root, "SUB", {});
    SetSubmenu(root, 0, sub);
    int runs = 0;
    tree.BindCommand(commandId::restore, [&] { ++runs; });
    panelNavigator nav(tree, port_);
    nav.PressButton(root, root.FirstItem());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(&nav.Current(), &sub);
}

// PATH lies three levels below MAIN: MAIN, ANIMATE, CREATE, PATH.
TEST_F(PanelNavigatorTest, HeaderButtonsGoUpLeavingInnermostFirst) {
    for (const char* p : {"MAIN/Animate", "MAIN/Animate/Create", "MAIN/Animate/Create/Path"}) {
        Watch(p);
    }
    OpenPanel("MAIN/Animate/Create/Path");
    Press("MAIN/Animate/Create/Path/MAIN");
    EXPECT_EQ(calls_, (texts{"leave PATH", "leave CREATE", "leave ANIMATE"}));
    EXPECT_EQ(&nav_.Current(), &main_);
    // The panels in between run their leave callbacks but are never shown: one hide and one show
    // cover the whole way.
    EXPECT_EQ(port_.log, (texts{"hide PATH", "show MAIN", "pointer MAIN"}));

    // OpenPanel clears the port's log but not calls_, so the first half's entries must go here.
    calls_.clear();
    OpenPanel("MAIN/Animate/Create/Path");
    Press("MAIN/Animate/Create/Path/ANIMATE");
    // ANIMATE is the destination and therefore is not left.
    EXPECT_EQ(calls_, (texts{"leave PATH", "leave CREATE"}));
    EXPECT_EQ(nav_.Current().title, "ANIMATE");
}

TEST_F(PanelNavigatorTest, OwnTitleDoesNothing) {
    Watch("MAIN/Create/Splines");
    OpenPanel("MAIN/Create/Splines");
    Press("MAIN/Create/Splines/SPLINES");
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(port_.log.empty());
    EXPECT_EQ(nav_.Current().title, "SPLINES");
}

// A path to a button of a panel that is not shown goes there as the user would: the panels in
// between are left and entered with their actions, and one that refuses to open stops the press.
TEST_F(PanelNavigatorTest, PathsElsewhereWalkThroughThePanels) {
    Watch("MAIN/Create");
    Watch("MAIN/Create/Splines");
    Watch("MAIN/Save", false);
    Watch("MAIN/Examples");
    OpenPanel("MAIN/Create/Splines");
    // SPLINES and CREATE are left before SAVE is asked, so its refusal strands the user on MAIN
    // rather than back on SPLINES. PressPath still returns true, because the path exists even
    // though World was never pressed.
    Press("MAIN/Save/World");
    EXPECT_EQ(calls_, (texts{"leave SPLINES", "leave CREATE", "enter SAVE"}));
    EXPECT_EQ(&nav_.Current(), &main_);

    calls_.clear();
    // Starts from MAIN, where the refusal above ended, so there is nothing to leave.
    Press("MAIN/Examples/Teapot");
    EXPECT_EQ(calls_, texts{"enter EXAMPLES"});
    EXPECT_EQ(nav_.Current().title, "EXAMPLES");
    // Within the shown panel nothing is left or entered.
    calls_.clear();
    Press("MAIN/Examples/Teapot");
    EXPECT_TRUE(calls_.empty());
}

TEST_F(PanelNavigatorTest, GoBackLeavesAndShowsTheParent) {
    Watch("MAIN/Create");
    Watch("MAIN/Create/Polygon");
    OpenPanel("MAIN/Create/Polygon");
    nav_.GoBack();
    EXPECT_EQ(calls_, texts{"leave POLYGON"});
    EXPECT_EQ(port_.log, (texts{"hide POLYGON", "show CREATE", "pointer CREATE"}));
    nav_.GoBack();
    EXPECT_EQ(calls_, (texts{"leave POLYGON", "leave CREATE"}));
    EXPECT_EQ(&nav_.Current(), &main_);
    // Arriving at MAIN is silent; a beep comes only from going back when already there.
    EXPECT_EQ(dialogue_.Beeps(), 0);
}

TEST_F(PanelNavigatorTest, GoBackAtMainBeeps) {
    nav_.GoBack();
    EXPECT_EQ(dialogue_.Beeps(), 1);
    EXPECT_EQ(&nav_.Current(), &main_);
    EXPECT_TRUE(port_.log.empty());
}

TEST_F(PanelNavigatorTest, GoBackIsIgnoredWhileTheSelectionListIsVisible) {
    Watch("MAIN/Save");
    OpenPanel("MAIN/Save");
    nav_.SetSelectionListVisible(true);
    nav_.GoBack();
    EXPECT_TRUE(calls_.empty());
    EXPECT_TRUE(port_.log.empty());
    EXPECT_EQ(nav_.Current().title, "SAVE");

    // Repeats the check at MAIN, where GoBack would otherwise beep. ShowPanel itself is not held
    // up by the visible list.
    nav_.ShowPanel(main_);
    nav_.GoBack();
    EXPECT_EQ(dialogue_.Beeps(), 0);

    nav_.SetSelectionListVisible(false);
    nav_.GoBack();
    // The beep returns with the flag cleared, which shows that the flag caused the silence.
    EXPECT_EQ(dialogue_.Beeps(), 1);
}

TEST_F(PanelNavigatorTest, PressPathRefusesUnknownPaths) {
    EXPECT_FALSE(nav_.PressPath("MAIN/Nowhere"));
    EXPECT_TRUE(port_.log.empty());
    // An unknown path must not be taken for an unbound item, which would show the not implemented
    // message.
    EXPECT_TRUE(dialogue_.Messages().empty());
}

}  // namespace
}  // namespace tarn
