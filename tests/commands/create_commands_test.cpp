// The creation and copy commands driven by a scripted dialogue against a view area's world,
// with no window.
#include "commands/create_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/command_states.h"
#include "display/view_area.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/dcyl_cone.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/facet.h"
#include "shapes/discrete/frm_obj.h"
#include "shell/command_tree.h"
#include "shell/mouse_mode.h"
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

    viewArea area{MakeFrameShape};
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
    const resolutionRange range{4, 768, "too coarse"};
    scriptedDialogue dialogue;
    int res = 0;
    dialogue.Answer("0");
    EXPECT_TRUE(AskResolution(12, range, res));
    EXPECT_EQ(res, 12);
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("Invalid resolution!  Default value used."));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("12"));

    dialogue.Answer("20");
    EXPECT_TRUE(AskResolution(12, range, res));
    EXPECT_EQ(res, 20);
    // A resolution whose body would cost too much memory is refused the same way.
    dialogue.Answer("769");
    EXPECT_TRUE(AskResolution(12, range, res));
    EXPECT_EQ(res, 12);
    dialogue.Answer("768");
    EXPECT_TRUE(AskResolution(12, range, res));
    EXPECT_EQ(res, 768);
    dialogue.Cancel();
    EXPECT_FALSE(AskResolution(12, range, res));
    EXPECT_EQ(res, 768);
    // A cancel after a refused answer stops too, res unchanged.
    dialogue.Answer("3").Cancel();
    EXPECT_FALSE(AskResolution(12, range, res));
    EXPECT_EQ(res, 768);
}

// Below the kind's smallest body (a sphere needs four meridians, a cone or cylinder three
// sides) the kind's text is shown and the resolution asked again, offering the refused answer;
// the smallest resolution itself is taken at once.
TEST_F(CreateCommandsTest, ResolutionsBelowTheKindsSmallestBodyAreAskedAgain) {
    struct kindCase {
        const char* kind;
        int minimum;
        const char* status;
        std::function<void(scriptedDialogue&)> begin;  // the answers before the resolution
        std::function<void(scriptedDialogue&)> end;    // after it
        std::function<void()> create;
        std::function<int(shape*)> resOf;
        std::function<int(shape*)> facetsOf;
        int smallestFacets;  // of the smallest body, counted by hand
    };
    world& w = World();
    const kindCase kCases[] = {
        {"sphere", 4, "Invalid resolution for discrete sphere!",
         [](scriptedDialogue& d) { d.Answer("1").Answer("sphere").Answer("D"); },
         [](scriptedDialogue&) {}, [&w] { CreateSphere(w, {}); },
         [](shape* s) { return dynamic_cast<dsphere*>(s)->res; },
         [](shape* s) { return dynamic_cast<dsphere*>(s)->bodyP->NumFacets(); }, 8},
        {"cylinder", 3, "Invalid resolution for discrete cylinder!",
         [](scriptedDialogue& d) { d.Answer("1 2").Answer("cylinder").Answer("D"); },
         [](scriptedDialogue& d) { d.No(); }, [&w] { CreateCylinder(w, {}); },
         [](shape* s) { return dynamic_cast<dcylinder*>(s)->params.res; },
         [](shape* s) { return dynamic_cast<dcylinder*>(s)->bodyP->NumFacets(); }, 3},
        {"cone", 3, "Invalid resolution for discrete cone!",
         [](scriptedDialogue& d) { d.Answer("1 1"); },
         [](scriptedDialogue& d) { d.No().Answer("cone"); }, [&w] { CreateCone(w); },
         [](shape* s) { return dynamic_cast<dcone*>(s)->params.res; },
         [](shape* s) { return dynamic_cast<dcone*>(s)->bodyP->NumFacets(); }, 3},
    };
    for (const kindCase& c : kCases) {
        SCOPED_TRACE(c.kind);
        dialogue.Clear();
        c.begin(dialogue);
        std::vector<std::string> refused;
        for (int res = 1; res < c.minimum; ++res) {
            refused.push_back(std::to_string(res));
            dialogue.Answer(refused.back());
        }
        dialogue.Answer(std::to_string(c.minimum));
        c.end(dialogue);
        c.create();

        shape* made = Named(c.kind);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(c.resOf(made), c.minimum);
        EXPECT_EQ(c.facetsOf(made), c.smallestFacets);
        EXPECT_EQ(dialogue.Statuses(), std::vector<std::string>(refused.size(), c.status));
        // The resolution question: first the default 12, then each refused answer.
        std::vector<std::string> offered;
        const auto& questions = dialogue.Questions();
        for (size_t i = 0; i < questions.size(); ++i)
            if (questions[i] == "Enter resolution:  res = ")
                offered.push_back(dialogue.Defaults()[i]);
        refused.insert(refused.begin(), "12");
        EXPECT_EQ(offered, refused);
        EXPECT_THAT(dialogue.Messages(), IsEmpty());
        EXPECT_EQ(dialogue.Pending(), 0u);

        // A cancel at the question asked again makes nothing.
        World().ClearWorld();
        dialogue.Clear();
        c.begin(dialogue);
        dialogue.Answer("2").Cancel();
        c.create();
        EXPECT_EQ(World().CountShapes(), 0);
        EXPECT_EQ(dialogue.Pending(), 0u);
        World().ClearWorld();
    }
}

// Radii and heights must be greater than zero: a refused answer gives "Invalid input!" and the
// question again, offering what was read; the shape gets the answer that was taken.
TEST_F(CreateCommandsTest, RadiiAndHeightsOfZeroOrBelowAreAskedAgain) {
    struct sizeCase {
        const char* name;
        const char* refusedAnswer;
        const char* offeredAgain;  // the refused values as the question's new default
    };
    const sizeCase kSphereCases[] = {
        {"zero", "0", "0.000"},
        {"negative", "-2", "-2.000"},
        {"letters", "abc", "0.000"},
        {"below the default's rounding", "0.0000001", "0.000"},
    };
    for (const sizeCase& c : kSphereCases) {
        SCOPED_TRACE(std::string("sphere, ") + c.name);
        World().ClearWorld();
        dialogue.Clear();
        dialogue.Answer(c.refusedAnswer).Answer("0.5").Answer("ball").Answer("D").KeepDefault();
        CreateSphere(World(), {});
        auto* s = dynamic_cast<dsphere*>(Named("ball"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->r, 0.5f);
        EXPECT_THAT(dialogue.Messages(), ElementsAre("Invalid input!"));
        ASSERT_GE(dialogue.Defaults().size(), 2u);
        EXPECT_EQ(dialogue.Defaults()[1], c.offeredAgain);
    }

    const sizeCase kPairCases[] = {
        {"zero radius", "0 2", "0.000,2.000"},
        {"zero height", "1 0", "1.000,0.000"},
        {"negative radius", "-1 2", "-1.000,2.000"},
        {"negative height", "1,-3", "1.000,-3.000"},
        // The height keeps the kind's default.
        {"radius alone, zero", "0", nullptr},
    };
    world& w = World();
    const struct {
        const char* kind;
        std::function<void(scriptedDialogue&)> rest;
        std::function<void()> create;
        const char* radiusAloneOffered;  // a zero radius with the kind's default height
    } kKinds[] = {
        {"cylinder", [](scriptedDialogue& d) { d.Answer("post").Answer("D").KeepDefault().No(); },
         [&w] { CreateCylinder(w, {}); }, "0.000,2.000"},
        {"cone", [](scriptedDialogue& d) { d.KeepDefault().No().Answer("post"); },
         [&w] { CreateCone(w); }, "0.000,1.000"},
    };
    for (const auto& kind : kKinds) {
        for (const sizeCase& c : kPairCases) {
            SCOPED_TRACE(std::string(kind.kind) + ", " + c.name);
            World().ClearWorld();
            dialogue.Clear();
            dialogue.Answer(c.refusedAnswer).Answer("0.5 4");
            kind.rest(dialogue);
            kind.create();
            auto* made = dynamic_cast<dcylCone*>(Named("post"));
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->params.r, 0.5f);
            EXPECT_EQ(made->params.h, 4.0f);
            EXPECT_THAT(dialogue.Messages(), ElementsAre("Invalid input!"));
            ASSERT_GE(dialogue.Defaults().size(), 2u);
            EXPECT_EQ(dialogue.Defaults()[1],
                      c.offeredAgain ? c.offeredAgain : kind.radiusAloneOffered);
        }
    }

    // A cancel after a refused size makes nothing and says nothing more.
    World().ClearWorld();
    dialogue.Clear();
    dialogue.Answer("0").Cancel();
    CreateSphere(World(), {});
    dialogue.Answer("1 0").Cancel();
    CreateCone(World());
    EXPECT_EQ(World().CountShapes(), 0);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Invalid input!", "Invalid input!"));
    EXPECT_EQ(dialogue.Pending(), 0u);
}

// The parametric sphere takes the same radius question.
TEST_F(CreateCommandsTest, ParametricSphereRadiusIsCheckedToo) {
    parametricQuadrics parametric;
    float madeRadius = 0;
    parametric.sphere = [&](float r) -> std::unique_ptr<shape> {
        madeRadius = r;
        return std::make_unique<dsphere>(r, 8);
    };
    dialogue.Answer("-1").Answer("2").Answer("p ball").Answer("P");
    CreateSphere(World(), parametric);
    EXPECT_EQ(madeRadius, 2.0f);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Invalid input!"));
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
    viewArea area{MakeFrameShape};
    scriptedDialogue dialogue;
    CopyObject(area.world);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("There are no objects in the world!"));
}

// --- binding ---

TEST(BindCreateCommandsTest, PanelButtonsRunTheCommands) {
    viewArea area{MakeFrameShape};
    commandTree tree;
    BuildCommandTree(tree);
    areaViews views(area);
    interaction modes(views);
    commandStates states(modes);
    BindCreateCommands(tree, area, states);
    scriptedDialogue dialogue;

    dialogue.Answer("1 1 1").Answer("b");
    tree.RunCommand(tree.FindButtonByPath("MAIN/Create/Block").Button().command);
    dialogue.Answer("1 1").Answer("r");
    tree.RunCommand(tree.FindButtonByPath("MAIN/Create/Rectangl").Button().command);
    EXPECT_NE(area.world.FindInWorld("b"), nullptr);
    EXPECT_NE(area.world.FindInWorld("r"), nullptr);
    for (commandId id : {commandId::createSphere, commandId::createCylinder, commandId::createCone,
                         commandId::copyObject}) {
        EXPECT_TRUE(tree.IsBound(id));
    }
}

}  // namespace
}  // namespace tarn
