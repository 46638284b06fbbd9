// The creation and copy commands driven by a scripted dialogue against a view area's world,
// with no window.
#include "commands/create_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "display/view_area.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shell/command_tree.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CreateCommandsTest : public ::testing::Test {
protected:
    world& World() { return area.world; }
    // Null when no shape has the name. A dynamic_cast of null is null as well, so the one
    // ASSERT_NE after each cast covers both a missing shape and one of the wrong type.
    shape* Named(const std::string& name) { return World().FindInWorld(name); }

    viewArea area;
    scriptedDialogue dialogue;
};

TEST_F(CreateCommandsTest, BlockIsCreatedAndNamedBelowTheCurrentObject) {
    // The replies are used up in the order the command asks its questions: dimensions first, then
    // the name.
    dialogue.Answer("2 3 4").Answer("box");
    CreateBlock(World());

    auto* b = dynamic_cast<block*>(Named("box"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->a, 2.0f);
    EXPECT_EQ(b->b, 3.0f);
    EXPECT_EQ(b->c, 4.0f);
    EXPECT_EQ(b->nodeP->parent, &World().RootNode());
    EXPECT_TRUE(b->HasBody());
    EXPECT_THAT(dialogue.Questions(),
                ElementsAre("Enter dimensions of block:  x y z = ", "Enter block name: "));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("1.000,1.000,1.000", ""));
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
}

TEST_F(CreateCommandsTest, DefaultDimensionsMakeTheUnitCube) {
    // Keeping the default accepts the offered "1.000,1.000,1.000", so this also checks that the
    // command can parse its own default text.
    dialogue.KeepDefault().Answer("cube");
    CreateBlock(World());
    auto* b = dynamic_cast<block*>(Named("cube"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->a, 1.0f);
    EXPECT_EQ(b->b, 1.0f);
    EXPECT_EQ(b->c, 1.0f);
}

TEST_F(CreateCommandsTest, DegenerateDimensionsAreReportedAndNothingIsMade) {
    struct degenerateCase {
        const char* name;
        const char* answer;
        const char* status;
    };
    // Spaces and commas both separate the numbers. The status prints three decimals, so -0.0000001
    // appears as -0.000 with its sign kept, although the value itself is not zero.
    const degenerateCase kCases[] = {
        {"zero y", "1 0 1", "Degenerate dimensions for block: 1.000,0.000,1.000"},
        {"tiny negative z", "2,3,-0.0000001",
         "Degenerate dimensions for block: 2.000,3.000,-0.000"},
        {"all zero", "0 0 0", "Degenerate dimensions for block: 0.000,0.000,0.000"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Drops what the previous case recorded; without it the single status and single question
        // expected below would pile up over the loop.
        dialogue.Clear();
        dialogue.Answer(c.answer);
        CreateBlock(World());
        EXPECT_THAT(dialogue.Statuses(), ElementsAre(c.status));
        EXPECT_EQ(dialogue.Questions().size(), 1u);  // no name is asked
        EXPECT_EQ(World().CountShapes(), 0);
    }
}

TEST_F(CreateCommandsTest, NegativeDimensionsAreNotDegenerate) {
    // Size and not sign decides what is degenerate: -1 passes here, while -0.0000001 is refused in
    // the test above. The sign is stored in the block unchanged.
    dialogue.Answer("-1 2 3").Answer("mirrored");
    CreateBlock(World());
    auto* b = dynamic_cast<block*>(Named("mirrored"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->a, -1.0f);
    EXPECT_EQ(b->b, 2.0f);
    EXPECT_EQ(b->c, 3.0f);
    EXPECT_TRUE(b->HasBody());
    EXPECT_TRUE(dialogue.Statuses().empty());
}

TEST_F(CreateCommandsTest, CancelAtEachStepStopsSilently) {
    // Each command is cancelled twice, first at the dimensions and then at the name. In the second
    // run valid dimensions have been given, but without a name nothing may reach the world.
    dialogue.Cancel();
    CreateBlock(World());
    dialogue.Answer("1 1 1").Cancel();
    CreateBlock(World());
    dialogue.Cancel();
    CreateRectangle(World());
    dialogue.Answer("1 1").Cancel();
    CreateRectangle(World());

    EXPECT_EQ(World().CountShapes(), 0);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
    EXPECT_THAT(dialogue.Statuses(), IsEmpty());
    // No reply is left over, so every command asked as many questions as were scripted for it and
    // did not stop early.
    EXPECT_EQ(dialogue.Pending(), 0u);
}

TEST_F(CreateCommandsTest, NameClashIsRenamedOrRefused) {
    dialogue.Answer("1 1 1").Answer("box");
    CreateBlock(World());
    // Same name, letter case ignored: change it to "box2".
    dialogue.Answer("2 2 2").Answer("BOX").Yes().Answer("box2");
    CreateBlock(World());
    ASSERT_NE(Named("box2"), nullptr);
    EXPECT_EQ(dynamic_cast<block*>(Named("box2"))->a, 2.0f);

    // Declining the rename refuses the block, which is reported and destroyed.
    dialogue.Clear();
    dialogue.Answer("3 3 3").Answer("box").No();
    CreateBlock(World());
    // Only "box" and "box2" are there; the 3 3 3 block was not added under any name.
    EXPECT_EQ(World().CountShapes(), 2);
    EXPECT_THAT(dialogue.Questions().back(), "Name box already exists.  Change name? (Y/N) ");
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Error adding block!"));
}

TEST_F(CreateCommandsTest, RectangleIsACentredFacet) {
    dialogue.Answer("4 2").Answer("plate");
    CreateRectangle(World());

    auto* f = dynamic_cast<facet*>(Named("plate"));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Count(), 5);  // four corners and the closing repeat
    // Width 4 and height 2 are halved about the origin, giving x = -2 or 2 and y = -1 or 1. The
    // corners run anticlockwise from the lower left, and this order is part of what is checked.
    const float expected[4][2] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->points[i].x, expected[i][0]);
        EXPECT_EQ(f->points[i].y, expected[i][1]);
        EXPECT_EQ(f->points[i].z, 0.0f);
    }
    EXPECT_THAT(dialogue.Questions(), ElementsAre("Enter width and height of rectangle:  w h = ",
                                                  "Enter rectangle name: "));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("1.000,1.000", ""));
}

TEST_F(CreateCommandsTest, DegenerateRectangle) {
    // One side near zero is enough to refuse the rectangle, even with the other at 3.
    dialogue.Answer("3 0.0000001");
    CreateRectangle(World());
    EXPECT_THAT(dialogue.Statuses(),
                ElementsAre("Degenerate dimensions for rectangle: 3.000,0.000"));
    EXPECT_EQ(World().CountShapes(), 0);
}

// --- quadrics ---

TEST_F(CreateCommandsTest, DiscreteSphereAsksItsResolution) {
    // The name is asked before the kind and the resolution, so the replies must keep this order.
    // The lower-case "d" shows that the letter's case does not matter.
    dialogue.Answer("2.5").Answer("ball").Answer("d").Answer("16");
    // The empty braces pass a parametricQuadrics with no makers set; the discrete choice does not
    // need one.
    CreateSphere(World(), {});
    auto* s = dynamic_cast<dsphere*>(Named("ball"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->r, 2.5f);
    EXPECT_EQ(s->res, 16);
    EXPECT_TRUE(s->HasBody());
    EXPECT_THAT(dialogue.Questions(), ElementsAre("Enter radius:  r = ", "Enter sphere name: ",
                                                  "(P)arametric or (D)iscrete sphere? (P/D) ",
                                                  "Enter resolution:  res = "));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("1.000", "", "", "12"));
}

TEST_F(CreateCommandsTest, ParametricChoiceUsesTheInstalledMaker) {
    parametricQuadrics parametric;
    // Written by the maker below through its reference capture. It starts at 0, so finding 3
    // afterwards shows both that the maker ran and that it was given the typed radius.
    float madeRadius = 0;
    parametric.sphere = [&](float r) -> std::unique_ptr<shape> {
        madeRadius = r;
        return std::make_unique<dsphere>(r, 8);  // stands for the parametric sphere
    };
    // No resolution is scripted: the parametric branch goes straight from the choice to the maker.
    dialogue.Answer("3").Answer("p sphere").Answer("P");
    CreateSphere(World(), parametric);
    EXPECT_EQ(madeRadius, 3.0f);
    EXPECT_NE(Named("p sphere"), nullptr);

    // Without a maker the parametric cylinder is not there yet.
    dialogue.Clear();
    // The name is already answered when the missing maker is noticed, so the lookup of "tube"
    // checks that the name was not put to use.
    dialogue.Answer("1 2").Answer("tube").Answer("p");
    CreateCylinder(World(), {});
    EXPECT_EQ(Named("tube"), nullptr);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("This item is not yet implemented!"));
}

TEST_F(CreateCommandsTest, DiscreteCylinderAndConeAskSolidity) {
    // Radius 0.5 and height 3, then the name, the discrete kind, the default resolution of 12, and
    // yes to a solid body.
    dialogue.Answer("0.5 3").Answer("tube").Answer("D").KeepDefault().Yes();
    CreateCylinder(World(), {});
    auto* cyl = dynamic_cast<dcylinder*>(Named("tube"));
    ASSERT_NE(cyl, nullptr);
    EXPECT_EQ(cyl->params.r, 0.5f);
    EXPECT_EQ(cyl->params.h, 3.0f);
    EXPECT_EQ(cyl->params.res, 12);
    EXPECT_TRUE(cyl->params.solid);
    EXPECT_EQ(dialogue.Defaults()[0], "1.000,2.000");
    EXPECT_EQ(dialogue.Questions().back(), "Create a solid cylinder? ");

    dialogue.Clear();
    // The cone has no parametric choice and asks its name last, after the solidity. The "2" sets
    // only the radius.
    dialogue.Answer("2").Answer("6").No().Answer("hat");
    CreateCone(World());
    auto* cone = dynamic_cast<dcone*>(Named("hat"));
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->params.r, 2.0f);
    EXPECT_EQ(cone->params.h, 1.0f);  // one number keeps the default height
    EXPECT_EQ(cone->params.res, 6);
    EXPECT_FALSE(cone->params.solid);
    EXPECT_THAT(dialogue.Questions(),
                ElementsAre("Enter radius and height:  r,h = ", "Enter resolution:  res = ",
                            "Create a solid cone? ", "Enter cone name: "));
}

TEST_F(CreateCommandsTest, QuadricCancelsStopSilently) {
    // The cancels fall, in turn, at the sphere's radius, name and resolution, the cylinder's
    // resolution, and the cone's resolution and name. Where the name was given before the cancel,
    // still nothing is added: the shape joins the world only once all its questions are answered.
    dialogue.Cancel();
    CreateSphere(World(), {});
    dialogue.Answer("1").Cancel();
    CreateSphere(World(), {});
    dialogue.Answer("1").Answer("s").Answer("D").Cancel();
    CreateSphere(World(), {});
    dialogue.Answer("1 1").Answer("c").Answer("D").Cancel();
    CreateCylinder(World(), {});
    dialogue.Answer("1 1").Cancel();
    CreateCone(World());
    dialogue.Answer("1 1").KeepDefault().Yes().Cancel();
    CreateCone(World());
    EXPECT_EQ(World().CountShapes(), 0);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
    EXPECT_EQ(dialogue.Pending(), 0u);
}

TEST(AskResolutionTest, BelowOneKeepsTheDefaultAndCancelStops) {
    scriptedDialogue dialogue;
    // Starts at a value that is not a valid resolution, so the 12 below must have been written by
    // the call.
    int res = 0;
    dialogue.Answer("0");
    // The arguments are the default, the largest value allowed and the result. A refused number
    // still returns true, with the default in res, so the calling command carries on.
    EXPECT_TRUE(AskResolution(12, 768, res));
    EXPECT_EQ(res, 12);
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Invalid resolution!  Default value used."));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("12"));

    dialogue.Answer("20");
    EXPECT_TRUE(AskResolution(12, 768, res));
    EXPECT_EQ(res, 20);
    // A resolution whose body would cost too much memory is refused the same way.
    dialogue.Answer("769");
    EXPECT_TRUE(AskResolution(12, 768, res));
    EXPECT_EQ(res, 12);
    // The limit itself is accepted: 768 passes where 769 fell back to 12.
    dialogue.Answer("768");
    EXPECT_TRUE(AskResolution(12, 768, res));
    EXPECT_EQ(res, 768);
    dialogue.Cancel();
    // False is kept for a cancel, which is how a caller tells it from a refused number.
    EXPECT_FALSE(AskResolution(12, 768, res));
}

// --- Copy ---

class CopyCommandTest : public CreateCommandsTest {
protected:
    void SetUp() override {
        // The original is made by the real command, and the dialogue is then cleared so that the
        // tests see only the questions of the copy.
        dialogue.Answer("1 2 3").Answer("box");
        CreateBlock(World());
        dialogue.Clear();
        // Stands in for the list window and answers before it returns, so the copy is finished
        // when CopyObject comes back. The names are read by index until a null ends them. choice
        // is read at the time of the call, so a test can set it after SetUp; left empty, it passes
        // null, meaning nothing was chosen.
        World().SetListChooser([this](const std::string& title, const world::choiceNamer& names,
                                      const world::choiceCommand& command) {
            titles.push_back(title);
            for (int i = 0; names(i) != nullptr; ++i) offered.push_back(names(i));
            command(choice.empty() ? nullptr : choice.c_str());
        });
    }

    std::string choice;
    std::vector<std::string> titles, offered;
};

TEST_F(CopyCommandTest, ChosenShapeIsCopiedUnderItsNewName) {
    choice = "box";
    dialogue.Answer("box copy");
    CopyObject(World());

    EXPECT_THAT(titles, ElementsAre("OBJECTS"));
    EXPECT_THAT(offered, ElementsAre("box"));
    EXPECT_THAT(dialogue.Questions(), ElementsAre("Enter new shape name:  "));
    auto* copy = dynamic_cast<block*>(Named("box copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, Named("box"));
    // The 2 comes from the "1 2 3" of the original, so the copy took over its dimensions.
    EXPECT_EQ(copy->b, 2.0f);
    EXPECT_EQ(World().CountShapes(), 2);
}

TEST_F(CopyCommandTest, NoChoiceOrCancelledNameDoesNothing) {
    // choice is still empty here, so the command gets null and must stop before asking for a name.
    // The second run chooses the box and cancels at the name instead.
    CopyObject(World());
    choice = "box";
    dialogue.Cancel();
    CopyObject(World());
    EXPECT_EQ(World().CountShapes(), 1);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
    EXPECT_THAT(dialogue.Statuses(), IsEmpty());
}

TEST_F(CopyCommandTest, RefusedCopyIsReported) {
    choice = "box";
    // The "No" declines the offer to change the clashing name, which makes the world refuse the
    // copy.
    dialogue.Answer("box").No();  // the copy would clash with its original
    CopyObject(World());
    EXPECT_EQ(World().CountShapes(), 1);
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Error adding copy of shape to world!"));
}

TEST(CopyEmptyWorldTest, EmptyWorldHasNoObjects) {
    viewArea area;
    scriptedDialogue dialogue;
    CopyObject(area.world);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("There are no objects in the world!"));
}

// --- binding ---

TEST(BindCreateCommandsTest, PanelButtonsRunTheCommands) {
    viewArea area;
    commandTree tree;
    // The tree must be built before the commands are bound and the buttons looked up by path.
    BuildCommandTree(tree);
    BindCreateCommands(tree, area);
    scriptedDialogue dialogue;

    dialogue.Answer("1 1 1").Answer("b");
    // Runs the command through the id stored in the button, so a wrong id in the panel would fail
    // here as well as a missing binding.
    tree.RunCommand(tree.FindButtonByPath("MAIN/Create/Block").Button().command);
    dialogue.Answer("1 1").Answer("r");
    tree.RunCommand(tree.FindButtonByPath("MAIN/Create/Rectangl").Button().command);
    EXPECT_NE(area.world.FindInWorld("b"), nullptr);
    EXPECT_NE(area.world.FindInWorld("r"), nullptr);
    // These four are only checked for a binding, since running them would need a script of replies
    // for each.
    for (commandId id : {commandId::createSphere, commandId::createCylinder, commandId::createCone,
                         commandId::copyObject}) {
        EXPECT_TRUE(tree.IsBound(id));
    }
}

}  // namespace
}  // namespace tarn
