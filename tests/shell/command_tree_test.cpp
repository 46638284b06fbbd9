// The shape of the command tree, the texts of its unfinished items and lookup by path.
#include "shell/command_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

// Holds the expected menu as a table and compares the tree made by BuildCommandTree with it, panel
// by panel and button by button. The fixture builds a fresh tree for each test, so a command bound
// in one test cannot leak into another. The structural tests walk the panels and check order,
// titles, headers, items and the links between panels. The remaining tests go through the lookup
// and command calls: a path leads to a button, the button to a command id, and running that id
// gives either the bound action or a message.
struct panelShape {
    // Steps are item labels, not titles: "MAIN/Create" leads to the panel titled "CREATE". The
    // path is what identifies a panel, since the titles "CREATE" and "PATH" each occur twice.
    const char* path;
    const char* title;
    // Items only; the header buttons that come before them on the panel are left out.
    std::vector<std::string> items;
};

// Every panel in the order it is built, with its items in display order.
const panelShape kPanels[] = {
    {"MAIN",
     "MAIN",
     {"Create", "Move", "Edit", "Save", "Restore", "Utils", "Animate", "Robots", "Examples",
      "Render", "Tests"}},
    {"MAIN/Create",
     "CREATE",
     {"Block", "Polygon", "Pwlcurve", "Circle", "Splines", "Sphere", "Cylinder", "Cone", "Rectangl",
      "Facet", "Revolve", "Extrude", "Copy", "ReadShp"}},
    {"MAIN/Create/Polygon", "POLYGON", {"Create", "Move Pts", "Select"}},
    {"MAIN/Create/Pwlcurve", "PWLCURVE", {"Create", "Tgl Parm"}},
    {"MAIN/Create/Splines",
     "SPLINES",
     {"Open", "Periodic", "Closed", "Edit Res", "Mov Ctrl", "New Ctrl", "Tgl Ctrl", "Select"}},
    {"MAIN/Move",
     "MOVE",
     {"XY Tr", "XZ Tr", "YZ Tr", "Tr Vect", "XY Rot", "XZ Rot", "YZ Rot", "Rot Angl", "New Obj"}},
    {"MAIN/Edit",
     "EDIT",
     {"Font Siz", "Textures", "Affix", "Edit Res", "Edit Dom", "Trim", "Togl Ctl"}},
    {"MAIN/Edit/Textures", "TEXTURES", {"Existing", "FromFile", "Delete"}},
    {"MAIN/Edit/Trim", "TRIM", {"Trim Srf", "Trim Dom"}},
    {"MAIN/Save", "SAVE", {"Object", "World", "Environ"}},
    {"MAIN/Utils", "UTILS", {"WriteShp", "Coord Ax", "Ima Dir"}},
    {"MAIN/Animate",
     "ANIMATE",
     {"Create", "Start", "Speed", "Res", "H/Sh Path", "Stop", "Start All", "Stop  All", "SelMoving",
      "Sel Shape"}},
    {"MAIN/Animate/Create", "CREATE", {"Frame", "Path"}},
    {"MAIN/Animate/Create/Path", "PATH", {"Create", "Select"}},
    {"MAIN/Robots", "ROBOTS", {"Create", "Walk", "Speed", "Path", "H/Sh Path", "Reset", "Select"}},
    {"MAIN/Robots/Path", "PATH", {"Create", "Select"}},
    {"MAIN/Examples", "EXAMPLES", {"Teapot"}},
    {"MAIN/Render",
     "RENDER",
     {"Dpth Buf", "Lighting", "LocView", "Lights", "NewLight", "Material", "Bit Plns", "Status"}},
    {"MAIN/Tests", "TESTS", {"Pick Shp", "Pick Srf", "Wrt Text", "FrMotion", "PMotion"}},
};

class CommandTreeTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so tree_ must stay above main_: the
    // builder needs a finished tree to fill.
    CommandTreeTest() : main_(BuildCommandTree(tree_)) {}
    commandTree tree_;
    menuPanel& main_;
};

TEST_F(CommandTreeTest, PanelsAreBuiltMainFirstThenDepthFirst) {
    std::vector<menuPanel*> panels = tree_.Panels();
    // Stops the test on a mismatch, because the loop below uses one index for both the panels and
    // the table.
    ASSERT_EQ(panels.size(), std::size(kPanels));
    EXPECT_EQ(panels[0], &main_);
    EXPECT_EQ(tree_.Root(), &main_);
    for (size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(kPanels[i].path);
        // Compares addresses, so this checks the position in the build order and the path lookup
        // together.
        EXPECT_EQ(tree_.FindPanelByPath(kPanels[i].path), panels[i]);
        EXPECT_EQ(panels[i]->title, kPanels[i].title);
    }
}

// Headers: one per panel on the path from MAIN, bold, at that panel's depth; then the items.
TEST_F(CommandTreeTest, EveryPanelShowsItsPathThenItsItems) {
    for (const panelShape& shape : kPanels) {
        SCOPED_TRACE(shape.path);
        menuPanel* panel = tree_.FindPanelByPath(shape.path);
        ASSERT_NE(panel, nullptr);
        // A panel at depth d has d + 1 headers. MAIN/Create/Polygon is at depth 2, so its three
        // headers MAIN, CREATE and POLYGON and its three items make 6 buttons. A wrong count must
        // stop here, as the loops below index into buttons.
        ASSERT_EQ(panel->buttons.size(), panel->depth + 1 + shape.items.size());
        for (int d = 0; d <= panel->depth; ++d) {
            const menuButton& b = panel->buttons[d];
            EXPECT_EQ(b.label, panel->Ancestor(d).title);
            EXPECT_EQ(b.level, d);
            EXPECT_TRUE(b.header);
            // Headers only show the path; they do not open the panel they name.
            EXPECT_EQ(b.submenu, nullptr);
        }
        for (size_t i = 0; i < shape.items.size(); ++i) {
            // Items start after the headers, so the table's index has to be shifted by FirstItem.
            const menuButton& b = panel->buttons[panel->FirstItem() + i];
            EXPECT_EQ(b.label, shape.items[i]);
            EXPECT_EQ(b.level, panel->depth);
            EXPECT_FALSE(b.header);
            // An item either opens a panel built below this one or names a command.
            if (b.submenu) {
                EXPECT_EQ(b.submenu->parent, panel);
                // A button with a submenu must carry no command, so the two kinds of item can't be
                // confused.
                EXPECT_EQ(b.command, commandId::none);
            } else {
                EXPECT_NE(b.command, commandId::none) << b.label;
            }
        }
    }
}

TEST_F(CommandTreeTest, NoTwoItemsShareACommand) {
    std::set<commandId> seen;
    for (menuPanel* panel : tree_.Panels()) {
        for (const menuButton& b : panel->buttons) {
            // Items that open a panel all carry none, so it has to be left out of the comparison.
            if (b.command == commandId::none) continue;
            // The insert fails when the id was seen before. Equal labels still need separate ids,
            // as with the "Create" items of POLYGON and PWLCURVE.
            EXPECT_TRUE(seen.insert(b.command).second) << panel->title << "/" << b.label;
        }
    }
}

// Only the submenus' parents reach them: 18 panels below MAIN, each opened by one item.
TEST_F(CommandTreeTest, EveryPanelButMainIsOpenedByOneItem) {
    std::set<const menuPanel*> opened;
    for (menuPanel* panel : tree_.Panels()) {
        for (const menuButton& b : panel->buttons) {
            if (b.submenu) {
                // Fails if a second item opens the same panel.
                EXPECT_TRUE(opened.insert(b.submenu).second);
            }
        }
    }
    // With no panel opened twice and MAIN not among them, 18 opened out of 19 leaves no panel out
    // of reach.
    EXPECT_EQ(opened.size(), tree_.Panels().size() - 1);
    EXPECT_EQ(opened.count(&main_), 0u);
}

struct textCase {
    const char* path;
    const char* message;
};

TEST_F(CommandTreeTest, UnfinishedItemsAnswerWithTheirTexts) {
    const textCase kCases[] = {
        {"MAIN/Create/Pwlcurve/Tgl Parm", "Not implemented in this version of Brisk!"},
        {"MAIN/Create/Splines/New Ctrl", "Inserting control points not yet implemented!"},
        {"MAIN/Move/Tr Vect", "This item is not yet implemented!"},
        {"MAIN/Move/Rot Angl", "This item is not yet implemented!"},
        {"MAIN/Edit/Font Siz", "Not implemented in this version of Tarn!"},
        {"MAIN/Edit/Togl Ctl", "Not implemented in this version of Tarn!"},
        {"MAIN/Edit/Trim/Trim Srf", "Not implemented in this version of Tarn!"},
        {"MAIN/Edit/Trim/Trim Dom", "Not implemented in this version of Tarn!"},
        {"MAIN/Save/Environ", "Saving environment in .IMA file not yet implemented!"},
        {"MAIN/Tests/Wrt Text", "Text tests not yet implemented!"},
        {"MAIN/Create/Block", "This item is not yet implemented!"},  // not bound yet
        {"MAIN/Animate/H/Sh Path", "This item is not yet implemented!"},
    };
    for (const textCase& c : kCases) {
        SCOPED_TRACE(c.path);
        // Made anew for each case, so the list compared below holds this command's message alone.
        // It is not passed to RunCommand, so it has to exist before the command runs.
        scriptedDialogue dialogue;
        buttonRef ref = tree_.FindButtonByPath(c.path);
        ASSERT_TRUE(ref);
        tree_.RunCommand(ref.Button().command);
        EXPECT_EQ(dialogue.Messages(), std::vector<std::string>{c.message});
    }
}

TEST_F(CommandTreeTest, BoundCommandRunsInsteadOfTheDefaultText) {
    scriptedDialogue dialogue;
    int runs = 0;
    tree_.BindCommand(commandId::createBlock, [&] { ++runs; });
    EXPECT_TRUE(tree_.IsBound(commandId::createBlock));
    tree_.RunCommand(commandId::createBlock);
    EXPECT_EQ(runs, 1);
    // The bound action replaces the default message; it does not run in addition to it.
    EXPECT_TRUE(dialogue.Messages().empty());
    // Binding null removes the action again.
    tree_.BindCommand(commandId::createBlock, nullptr);
    EXPECT_FALSE(tree_.IsBound(commandId::createBlock));
}

struct pathCase {
    const char* path;
    const char* panel;  // path of the panel expected to hold the button; null: none found
    const char* label;
};

TEST_F(CommandTreeTest, FindsButtonsByPath) {
    // A label may itself contain a slash, so splitting at each one is not enough:
    // "MAIN/Robots/H/Sh Path" must end at the button "H/Sh Path" on MAIN/Robots. Headers can be
    // found too, by title, on the panel that shows them, as "MAIN/Create/Polygon/CREATE" does.
    // Case and double spaces count, and a path has to start at MAIN.
    const pathCase kCases[] = {
        {"MAIN/Create/Block", "MAIN/Create", "Block"},
        {"MAIN/Create", "MAIN", "Create"},
        {"MAIN", "MAIN", "MAIN"},
        {"MAIN/Create/Polygon/MAIN", "MAIN/Create/Polygon", "MAIN"},
        {"MAIN/Create/Polygon/CREATE", "MAIN/Create/Polygon", "CREATE"},
        {"MAIN/Animate/Create/Path/Create", "MAIN/Animate/Create/Path", "Create"},
        {"MAIN/Robots/H/Sh Path", "MAIN/Robots", "H/Sh Path"},
        {"MAIN/Animate/Stop  All", "MAIN/Animate", "Stop  All"},
        {"MAIN/Create/block", nullptr, nullptr},
        {"MAIN/Bogus/Block", nullptr, nullptr},
        {"CREATE/Block", nullptr, nullptr},
        {"MAIN/", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const pathCase& c : kCases) {
        SCOPED_TRACE(c.path);
        buttonRef ref = tree_.FindButtonByPath(c.path);
        if (!c.panel) {
            EXPECT_FALSE(ref);
            // These rows have a null panel and label, which must not reach the comparisons below.
            continue;
        }
        ASSERT_TRUE(ref);
        // The button belongs to the panel that shows it, not the one it opens: "MAIN/Create" gives
        // the button "Create" on MAIN.
        EXPECT_EQ(ref.panel, tree_.FindPanelByPath(c.panel));
        EXPECT_EQ(ref.Button().label, c.label);
    }
    // Block is a command and opens no panel, so the path that finds its button finds no panel.
    EXPECT_EQ(tree_.FindPanelByPath("MAIN/Create/Block"), nullptr);
    // A panel is reached by the label of the item that opens it, so its title "CREATE" does not
    // serve as a step.
    EXPECT_EQ(tree_.FindPanelByPath("MAIN/CREATE"), nullptr);
}

}  // namespace
}  // namespace tarn
