// The view tool bar ("Color", "H/Show", "Remove"), the status area ("CurObj:", "CurFrm:") and
// the EDIT panel with its TEXTURES sub-panel, driven through the command tree.
#include "commands/object_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commands/edit_commands.h"
#include "display/persp_dpy.h"
#include "render/textures.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/dsphere.h"
#include "shapes/discrete/frm_obj.h"
#include "shapes/surfaces/rvsurf.h"
#include "shell/fixed_controls.h"
#include "tests/commands/object_fixture.h"

namespace tarn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the object commands as a user would and checks the shapes, texts and lists that result. A
// command starts from the tree or a panel press, the test then picks from the list it opened, and
// the dialogue hands out replies queued beforehand. Replies are used up in order, so they must be
// queued before the step that asks for them. Most effects are checked on both box and lid, since a
// command on a shape also reaches the shapes below it.
class ObjectCommandsTest : public ObjectCommandsFixture {
protected:
    // A box with a lid below it: the subtree the commands act on.
    void MakePair() {
        box = &AddBlock("box");
        // New shapes go below the current one, so box is made current for lid and the world is
        // restored afterwards; otherwise later blocks would land under box too.
        World().SetCurrent(box);
        lid = &AddBlock("lid");
        World().SetCurrent(World().worldP.get());
    }
    // Plain pointers to shapes that the world holds. After a removal, look shapes up by name
    // instead of going through these.
    block* box = nullptr;
    block* lid = nullptr;
};

TEST_F(ObjectCommandsTest, EmptyWorldRefusals) {
    struct refusal {
        const char* control;
        const char* message;
    };
    const refusal kCases[] = {
        {"Color", "There are no objects to color!"},
        {"H/Show", "There are no objects to hide/unhide!"},
        {"Remove", "There are no objects to remove!"},
    };
    for (const refusal& c : kCases) {
        SCOPED_TRACE(c.control);
        dialogue.Clear();
        // Going through the button's label also checks that the label leads to the right command.
        tree.RunCommand(FindFixedButton(c.control)->command);
        EXPECT_THAT(dialogue.Messages(), ElementsAre(c.message));
        // The refusal comes before any list is opened.
        EXPECT_FALSE(list.open);
    }
    dialogue.Clear();
    Press("MAIN/Edit");
    EXPECT_EQ(navigator.Current().title, "MAIN");
    // Edit refuses with a status line, where the three buttons above use a message, and the
    // navigator stays on MAIN.
    EXPECT_THAT(dialogue.Statuses(), ElementsAre("No objects in world to edit!"));
}

TEST_F(ObjectCommandsTest, ColourGoesToTheWholeSubtreeAndACancelIsTold) {
    MakePair();
    // A distinctive hue, so that the colour offered by the dialogue can be recognised as the one
    // box had.
    box->SetHue(MakeColour(10, 20, 30));
    dialogue.Colour(MakeColour(255, 0, 0));
    tree.RunCommand(commandId::color);
    list.Choose("box");
    EXPECT_EQ(box->hue, MakeColour(255, 0, 0));
    EXPECT_EQ(lid->hue, MakeColour(255, 0, 0));
    EXPECT_EQ(dialogue.Log().back().offered, "10,20,30") << "the shape's hue preselected";

    dialogue.Cancel();
    tree.RunCommand(commandId::color);
    list.Choose("lid");
    EXPECT_THAT(dialogue.Messages(), ElementsAre("No color was picked!"));
    // Still the red that lid got through box: a cancelled colour changes nothing.
    EXPECT_EQ(lid->hue, MakeColour(255, 0, 0));

    tree.RunCommand(commandId::color);
    list.Choose(nullptr);
    EXPECT_EQ(dialogue.LastStatus(), "No object was selected!");
}

// Both shapes start visible, so the first run hides the pair and the second shows it again.
TEST_F(ObjectCommandsTest, HideShowTogglesTheSubtree) {
    MakePair();
    tree.RunCommand(commandId::hideShow);
    list.Choose("box");
    EXPECT_FALSE(box->visible);
    EXPECT_FALSE(lid->visible);
    tree.RunCommand(commandId::hideShow);
    list.Choose("box");
    EXPECT_TRUE(box->visible);
    EXPECT_TRUE(lid->visible);
}

TEST_F(ObjectCommandsTest, RemovingTheCurrentObjectAsksForANewOne) {
    MakePair();
    AddBlock("other");
    // The current object lies inside the subtree about to go, which is what makes the command ask
    // for a new one.
    World().SetCurrent(lid);
    // "nothing" names no shape, so the command reports it and asks again; "other" then ends the
    // loop. Hence two equal questions and one message.
    dialogue.Answer("nothing").Answer("other");
    tree.RunCommand(commandId::remove);
    list.Choose("box");
    EXPECT_EQ(World().FindInWorld("box"), nullptr);
    EXPECT_EQ(World().FindInWorld("lid"), nullptr);
    EXPECT_EQ(World().Current(), World().FindInWorld("other"));
    EXPECT_THAT(dialogue.Questions(), ElementsAre("Enter name of new current object: ",
                                                  "Enter name of new current object: "));
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Object named nothing does not exist!"));
}

TEST_F(ObjectCommandsTest, CurrentObjectIsTypedByName) {
    MakePair();
    dialogue.Answer("lid").Answer("cap").Cancel();
    // The three runs use up lid, cap and the cancel in turn. Only the first changes the current
    // object, and the cancel gives no message.
    for (int i = 0; i < 3; ++i) tree.RunCommand(commandId::currentObject);
    EXPECT_EQ(World().Current(), lid);
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Object named cap does not exist!"));
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("", "", ""));
}

TEST_F(ObjectCommandsTest, CurrentFrameReplacesTheUserFrameAndShowsItsAngles) {
    shape* userFrame = Perspective().GetUserFrame();
    // Columns of a quarter turn about z, then the origin.
    dialogue.Answer("0 1 0").Answer("-1 0 0").Answer("0 0 1").Answer("1 2 3");
    tree.RunCommand(commandId::currentFrame);
    ASSERT_EQ(Perspective().GetUserFrame(), userFrame);
    EXPECT_EQ(frameText, "0 0 90 1.0 2.0 3.0");
    EXPECT_NEAR(userFrame->frameOf[1], 1.0f, 1e-6f);
    EXPECT_NEAR(userFrame->frameOf[14], 3.0f, 1e-6f);

    // Without a user frame a new cyan one is made.
    Perspective().SetUserFrame(nullptr);
    dialogue.KeepDefault().KeepDefault().KeepDefault().Answer("0 0 5");
    tree.RunCommand(commandId::currentFrame);
    shape* made = Perspective().GetUserFrame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->hue, kUserFrameColour);
    EXPECT_TRUE(made->HasBody());
    EXPECT_EQ(frameText, "0 0 0 0.0 0.0 5.0");

    area.ActivateView(1);
    tree.RunCommand(commandId::currentFrame);
    EXPECT_THAT(dialogue.Messages(),
                ElementsAre("Can only change current frame in perspective mode!"));
}

TEST_F(ObjectCommandsTest, ColourHideAndTextureSurviveACopy) {
    SetTextureDirectory(TARN_SOURCE_DIR "res/");
    MakePair();
    dialogue.Colour(MakeColour(0, 128, 255));
    tree.RunCommand(commandId::color);
    list.Choose("box");
    tree.RunCommand(commandId::hideShow);
    list.Choose("box");
    tree.RunCommand(commandId::textureExisting);
    // This command opens two lists in turn, first the shape and then the texture.
    list.Choose("box");
    EXPECT_EQ(list.title, "TEXTURES");
    list.Choose("SKY");
    ASSERT_TRUE(box->HasTexture());

    // Copying asks for the new shape's name, so the reply is queued first.
    dialogue.Answer("copy");
    World().CopyIntoWorld(*box);
    shape* copy = World().FindInWorld("copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hue, MakeColour(0, 128, 255));
    EXPECT_FALSE(copy->visible);
    ASSERT_TRUE(copy->HasTexture());
    EXPECT_EQ(copy->GetTexture()->name, box->GetTexture()->name);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
    // Puts the directory back, because the setting outlives this test's fixture.
    SetTextureDirectory("res/");
}

TEST_F(ObjectCommandsTest, TexturesFromTheListFromAFileAndDeleted) {
    SetTextureDirectory(TARN_SOURCE_DIR "res/");
    MakePair();
    Press("MAIN/Edit");
    Press("MAIN/Edit/Textures");
    Press("MAIN/Edit/Textures/FromFile");
    list.Choose("box");
    ASSERT_TRUE(input.open) << "the file chooser's input line";
    // The typed name is lowercased, its extension replaced by .bmp and the texture directory put
    // in front, giving res/rock.bmp.
    input.Type(std::string("ROCK.anything"));
    ASSERT_TRUE(lid->HasTexture()) << "the subtree gets the texture";
    EXPECT_EQ(box->GetTexture()->name, TARN_SOURCE_DIR "res/rock.bmp");
    EXPECT_EQ(box->GetTexture()->ownsPixels, 1);

    Press("MAIN/Edit/Textures/FromFile");
    list.Choose("box");
    // A missing file yields two messages, one for the file and one for the texture. The third
    // expected message comes from the null pick in the texture list below.
    input.Type(std::string("missing"));
    Press("MAIN/Edit/Textures/Existing");
    list.Choose("lid");
    list.Choose(nullptr);
    EXPECT_THAT(dialogue.Messages(),
                ElementsAre("File named " TARN_SOURCE_DIR "res/missing.bmp does not exist!",
                            "Unable to create new texture from file!", "No texture was picked!"));

    Press("MAIN/Edit/Textures/Delete");
    // These are box and lid, which were both textured through box.
    EXPECT_EQ(list.items.size(), 2u) << "only shapes with a texture";
    list.Choose("box");
    EXPECT_FALSE(box->HasTexture());
    EXPECT_FALSE(lid->HasTexture());
    dialogue.Clear();
    Press("MAIN/Edit/Textures/Delete");
    // Deleting from box cleared lid as well, so no textured shape is left to list.
    EXPECT_THAT(dialogue.Messages(), ElementsAre("There are no appropriate shapes in the world!"));
    SetTextureDirectory("res/");
}

TEST_F(ObjectCommandsTest, AffixJoinsTheSecondToTheFirstsGroup) {
    MakePair();
    AddBlock("other");
    Press("MAIN/Edit");
    Press("MAIN/Edit/Affix");
    list.Choose("other");
    list.Choose("box");
    ASSERT_NE(box->afxdP, nullptr);
    // Affixed shapes share one group, seen here as equal afxdP pointers.
    EXPECT_EQ(box->afxdP, World().FindInWorld("other")->afxdP);

    Press("MAIN/Edit/Affix");
    list.Choose("lid");
    // box already belongs to a group, so it is refused as the second shape.
    list.Choose("box");
    Press("MAIN/Edit/Affix");
    list.Choose("lid");
    list.Choose("lid");
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Cannot yet affix an affixed shape!",
                                                 "Cannot affix a shape to itself!"));
    // Neither refused attempt gave lid a group, and affixing its parent box did not either.
    EXPECT_EQ(lid->afxdP, nullptr);
}

TEST_F(ObjectCommandsTest, EditResAndEditDomAskWithTheCurrentValues) {
    std::unique_ptr<shape> sphere = std::make_unique<dsphere>(1.0f, 12);
    // The plain pointer is taken before AddToWorld, which receives the owning pointer by reference
    // and may empty it.
    dsphere* ball = static_cast<dsphere*>(sphere.get());
    ASSERT_EQ(World().AddToWorld(sphere, "ball"), kAdded);
    std::unique_ptr<shape> ring = MakeCircle(2.0f, 12);
    circle* c = static_cast<circle*>(ring.get());
    ASSERT_EQ(World().AddToWorld(ring, "ring"), kAdded);
    AddBlock("box");
    Press("MAIN/Edit");

    // One reply per edit below, in order: the resolution of ball, the resolution of ring, then the
    // domain of ring.
    dialogue.Answer("20").Answer("30").Answer("0 3.14159");
    Press("MAIN/Edit/Edit Res");
    EXPECT_EQ(list.title, "SHAPES");
    EXPECT_THAT(list.items, ElementsAre("ball", "ring")) << "the block has no resolution";
    list.Choose("ball");
    Press("MAIN/Edit/Edit Res");
    list.Choose("ring");
    Press("MAIN/Edit/Edit Dom");
    // ball has a resolution but no domain to edit, so it drops out of this list.
    EXPECT_THAT(list.items, ElementsAre("ring"));
    list.Choose("ring");
    EXPECT_EQ(ball->GetRes(), 20);
    EXPECT_EQ(c->GetCurveRes(), 30);
    float lower = 0, upper = 0;
    c->GetDomain(lower, upper);
    EXPECT_FLOAT_EQ(upper, 3.14159f);
    EXPECT_THAT(dialogue.Questions(),
                ElementsAre("New resolution for ball:  ", "New resolution for ring:  ",
                            "New domain for ring:  "));
    // The values before each edit: both resolutions were 12, and the full circle runs from 0 to 2
    // pi, shown as 6.283.
    EXPECT_THAT(dialogue.Defaults(), ElementsAre("12", "12", "0.000,6.283"));

    Press("MAIN/Edit/Edit Dom");
    list.Choose(nullptr);
    EXPECT_EQ(dialogue.LastStatus(), "No shape was selected!");
}

TEST_F(ObjectCommandsTest, SurfacesAskBothResolutionsAndBothDomains) {
    std::unique_ptr<shape> made = std::make_unique<sphere>(1.0f);
    auto* ball = static_cast<sphere*>(made.get());
    ASSERT_EQ(World().AddToWorld(made, "globe"), kAdded);
    // The u and v values differ, so a mix-up of the two directions would show.
    ball->SetRes2d(6, 8);
    ball->SetDomain2d(0, 3, -1, 1);
    Press("MAIN/Edit");

    // "10 12" answers the resolution. The first domain edit takes "0 6" and is cancelled at v; the
    // second takes "1 2" and "-0.5 0.5".
    dialogue.Answer("10 12").Answer("0 6").Cancel().Answer("1 2").Answer("-0.5 0.5");
    for (const char* command : {"Edit Res", "Edit Dom", "Edit Dom"}) {
        Press(std::string("MAIN/Edit/") + command);
        list.Choose("globe");
    }
    int ures = 0, vres = 0;
    ball->GetRes2d(ures, vres);
    EXPECT_EQ(ures, 10);
    EXPECT_EQ(vres, 12);
    float a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    ball->GetDomain2d(a0, a1, b0, b1);
    EXPECT_FLOAT_EQ(a0, 1);  // the edit cancelled at its v-domain changed nothing
    EXPECT_FLOAT_EQ(a1, 2);
    EXPECT_FLOAT_EQ(b0, -0.5f);
    EXPECT_FLOAT_EQ(b1, 0.5f);
    EXPECT_THAT(dialogue.Questions(),
                ElementsAre("New resolution for globe:  ", "New u-domain for globe:  ",
                            "New v-domain for globe:  ", "New u-domain for globe:  ",
                            "New v-domain for globe:  "));
    // The u-domain is offered as 0 to 3 both times: the "0 6" typed before the cancel was not
    // kept.
    EXPECT_THAT(dialogue.Defaults(),
                ElementsAre("6,8", "0.000,3.000", "-1.000,1.000", "0.000,3.000", "-1.000,1.000"));
}

}  // namespace
}  // namespace tarn
