// The MOVE panel: its opening checks, the translation and rotation drags in the plane of the
// user frame, the object following the pointer, and affixed objects moving along.
#include "commands/move_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "display/persp_dpy.h"
#include "shapes/discrete/frm_obj.h"
#include "tests/commands/object_fixture.h"

namespace tarn {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the rounding of a click to a whole pixel moves a point of the move plane by, seen from
// the close camera.
constexpr float kPixelError = 0.04f;

void ExpectNear(const vector3& actual, const vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class MoveCommandsTest : public ObjectCommandsFixture {
protected:
    MoveCommandsTest() { UseCloseCamera(); }
    shape& UserFrame() { return *Perspective().GetUserFrame(); }
    // Opens MOVE from MAIN; true when the panel opened.
    bool OpenMove() {
        Press("MAIN/Move");
        return navigator.Current().title == "MOVE";
    }
};

TEST_F(MoveCommandsTest, RefusesToOpenWithItsText) {
    struct refusal {
        const char* name;
        const char* message;
    };
    const refusal kCases[] = {
        {"empty world", "There are no objects to move!"},
        {"orthographic view", "In orthographic projection mode!"},
        {"no user frame", "No user frame!"},
    };
    for (const refusal& c : kCases) {
        SCOPED_TRACE(c.name);
        dialogue.Clear();
        if (std::string(c.name) == "orthographic view") {
            AddBlock("box");
            area.ActivateView(1);
        }
        if (std::string(c.name) == "no user frame") {
            area.ActivateView(0);
            Perspective().SetUserFrame(nullptr);
        }
        EXPECT_FALSE(OpenMove());
        EXPECT_EQ(navigator.Current().title, "MAIN");
        EXPECT_THAT(dialogue.Messages(), ElementsAre(c.message));
    }
}

TEST_F(MoveCommandsTest, OpeningShowsTheUserFrameAndLeavingHidesItAgain) {
    AddBlock("box");
    ASSERT_FALSE(UserFrame().visible);
    ASSERT_TRUE(OpenMove());
    EXPECT_TRUE(UserFrame().visible);
    Press("MAIN/Move/MAIN");
    EXPECT_FALSE(UserFrame().visible);

    UserFrame().SetVisible(true);  // shown before: stays shown
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/MAIN");
    EXPECT_TRUE(UserFrame().visible);
}

TEST_F(MoveCommandsTest, WithTheWorldCurrentTheObjectIsAskedFirst) {
    block& box = AddBlock("box");
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/XY Tr");
    ASSERT_TRUE(list.open);
    EXPECT_EQ(list.title, "OBJECTS");
    list.Choose(nullptr);
    EXPECT_EQ(dialogue.LastStatus(), "No object was selected!");

    Press("MAIN/Move/XY Tr");
    list.Choose("box");
    ClickAt({0, 2, 0});
    ExpectNear(Origin(box.frameOf), {0, 2, 0}, kPixelError);
}

// A user frame away from the viewing axis, turned 30 degrees about z: the move plane is its
// x-y plane, and a click moves the object by the vector from the frame's origin to the
// clicked point of that plane.
TEST_F(MoveCommandsTest, TranslationFollowsTheClickedPointOfTheMovePlane) {
    block& box = AddBlock("box");
    World().SetCurrent(&box);
    frame f;
    FrameFromRpy(0, 0, 0.5235988f, 1.5f, -1.0f, 0.5f, f);
    UserFrame().SetFrame(f);
    ASSERT_TRUE(OpenMove());
    const vector3 x = XAxis(f);
    const point3 o = Origin(f);

    Press("MAIN/Move/XY Tr");
    ClickAt(o);
    ExpectNear(Origin(box.frameOf), {0, 0, 0}, kPixelError);

    Press("MAIN/Move/XY Tr");
    ClickAt({o.x + x.x, o.y + x.y, o.z + x.z});
    ExpectNear(Origin(box.frameOf), x, kPixelError);

    // In the x-z plane, a point 1 above the origin lifts the object by 1 along z.
    Press("MAIN/Move/XZ Tr");
    ClickAt({o.x, o.y, o.z + 1});
    ExpectNear(Origin(box.frameOf), {x.x, x.y, x.z + 1}, kPixelError);
    EXPECT_THAT(dialogue.Messages(), IsEmpty());
}

// With the default user frame a click along the plane's second axis turns the first axis onto
// it: a quarter turn about the third axis of the plane.
TEST_F(MoveCommandsTest, RotationTowardsThePlanesSecondAxisTurnsAQuarter) {
    struct turnCase {
        const char* button;
        point3 click;
        vector3 x, y, z;  // the object's axes after the turn
    };
    const turnCase kCases[] = {
        {"XY Rot", {0, 2, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"XZ Rot", {0, 0, 2}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {"YZ Rot", {0, 0, 2}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    block& box = AddBlock("box");
    World().SetCurrent(&box);
    ASSERT_TRUE(OpenMove());
    for (const turnCase& c : kCases) {
        SCOPED_TRACE(c.button);
        box.SetFrame(kIdentityFrame);
        Press(std::string("MAIN/Move/") + c.button);
        ClickAt(c.click);
        ExpectNear(XAxis(box.frameOf), c.x, kPixelError);
        ExpectNear(YAxis(box.frameOf), c.y, kPixelError);
        ExpectNear(ZAxis(box.frameOf), c.z, kPixelError);
        ExpectNear(Origin(box.frameOf), {0, 0, 0}, 1e-5f);
    }
}

// With the user frame moved off the world origin, the turn is about the frame's own z axis
// through its origin: a point on the origin stays, the point one x-axis along goes to the
// clicked direction.
TEST_F(MoveCommandsTest, RotationTurnsAboutTheUserFramesOrigin) {
    block& atOrigin = AddBlock("a");
    block& alongX = AddBlock("b");
    frame f;
    FrameFromRpy(0, 0, 1.5707963f, 2, 1, 0, f);  // x axis along world +y
    UserFrame().SetFrame(f);
    atOrigin.Translate({2, 1, 0});
    alongX.Translate({2, 2, 0});
    World().SetCurrent(&alongX);
    World().AffixTo(alongX, atOrigin);
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/XY Rot");
    ClickAt({1, 1, 0});  // the frame's +y direction: world -x
    ExpectNear(Origin(atOrigin.frameOf), {2, 1, 0}, kPixelError);
    ExpectNear(Origin(alongX.frameOf), {1, 1, 0}, kPixelError);
    ExpectNear(XAxis(alongX.frameOf), {0, 1, 0}, kPixelError);
}

// A click on the move origin, or within a pixel of it, gives no direction: the object keeps its
// frame, in each plane. Two pixels away the click turns it.
TEST_F(MoveCommandsTest, ARotationClickOnTheOriginTurnsNothing) {
    block& box = AddBlock("box");
    World().SetCurrent(&box);
    frame f;  // a user frame turned and off the world origin, seen askew
    FrameFromRpy(0.3f, -0.2f, 0.5235988f, 1.5f, -1.0f, 0.5f, f);
    UserFrame().SetFrame(f);
    ASSERT_TRUE(OpenMove());
    int ox = 0, oy = 0;
    PixelOf(Origin(f), ox, oy);
    const int kNear[][2] = {{0, 0}, {1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (const char* button : {"XY Rot", "XZ Rot", "YZ Rot"}) {
        for (const auto& offset : kNear) {
            SCOPED_TRACE(std::string(button) + " " + std::to_string(offset[0]) + "," +
                         std::to_string(offset[1]));
            dialogue.Clear();
            Press(std::string("MAIN/Move/") + button);
            const int px = ox + offset[0], py = oy + offset[1];
            modes.Move(0, px, py);
            modes.LeftDown(0, px, py);
            modes.LeftUp(0, px, py);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(box.frameOf.m[i], kIdentityFrame.m[i]) << i;
            EXPECT_THAT(dialogue.Statuses(),
                        ElementsAre("No rotation: the click was on the move origin!"));
            EXPECT_FALSE(modes.InMode(0));
        }
    }
    Press("MAIN/Move/XY Rot");
    modes.Move(0, ox + 2, oy);
    modes.LeftDown(0, ox + 2, oy);
    modes.LeftUp(0, ox + 2, oy);
    EXPECT_NE(XAxis(box.frameOf).x, 1.0f) << "two pixels off the origin turn the box";
}

TEST_F(MoveCommandsTest, AffixedObjectsMoveAlongAndFollowTheDrag) {
    block& box = AddBlock("box");
    block& lid = AddBlock("lid");
    lid.Translate({0, 0, 1});
    World().SetCurrent(&box);
    World().AffixTo(box, lid);
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/XY Tr");
    int px = 0, py = 0;
    PixelOf({1, 1, 0}, px, py);
    modes.Move(0, px, py);  // the pair follows the pointer
    ExpectNear(Origin(box.frameOf), {1, 1, 0}, kPixelError);
    ExpectNear(Origin(lid.frameOf), {1, 1, 1}, kPixelError);
    modes.RightDown(0, px, py, false);  // cancelled: both go back
    ExpectNear(Origin(box.frameOf), {0, 0, 0}, 0);
    ExpectNear(Origin(lid.frameOf), {0, 0, 1}, 0);

    Press("MAIN/Move/XY Tr");
    ClickAt({-1, 2, 0});
    ExpectNear(Origin(box.frameOf), {-1, 2, 0}, kPixelError);
    ExpectNear(Origin(lid.frameOf), {-1, 2, 1}, kPixelError);
}

TEST_F(MoveCommandsTest, ADragStartedOverAnotherUndoesWhatThatOneShowed) {
    block& box = AddBlock("box");
    World().SetCurrent(&box);
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/XY Tr");
    int px = 0, py = 0;
    PixelOf({1, 1, 0}, px, py);
    modes.Move(0, px, py);
    Press("MAIN/Move/XZ Tr");
    ClickAt({0, 0, 1});
    ExpectNear(Origin(box.frameOf), {0, 0, 1}, kPixelError);
}

TEST_F(MoveCommandsTest, AMoveFrameOffScreenIsRefused) {
    block& box = AddBlock("box");
    World().SetCurrent(&box);
    frame behind;  // far behind the standard camera's eye
    FrameFromRpy(0, 0, 0, 500, 500, -300, behind);
    UserFrame().SetFrame(behind);
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/YZ Rot");
    EXPECT_THAT(dialogue.Messages(), ElementsAre("Move Frame not in view!"));
    EXPECT_FALSE(modes.InMode(0));
}

TEST_F(MoveCommandsTest, NewObjAndTheFixedTexts) {
    AddBlock("box");
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/New Obj");
    list.Choose("box");
    Press("MAIN/Move/New Obj");
    list.Choose(nullptr);
    Press("MAIN/Move/Tr Vect");
    Press("MAIN/Move/Rot Angl");
    EXPECT_THAT(dialogue.Statuses(),
                ElementsAre("New object for moving is: box", "No new object was selected!"));
    EXPECT_THAT(dialogue.Messages(), ElementsAre("This item is not yet implemented!",
                                                 "This item is not yet implemented!"));
    EXPECT_EQ(states.objects.moveObject, World().FindInWorld("box"));
}

TEST_F(MoveCommandsTest, RotationDrawsTheDialWhileItsDragRuns) {
    block& box = AddBlock("box");
    World().SetCurrent(&box);
    ASSERT_TRUE(OpenMove());
    Press("MAIN/Move/XY Rot");
    EXPECT_EQ(states.objects.dialDisplay, &Perspective());
    recordingPointer device;
    DrawOverlays(World(), device, Perspective(), area.commandOverlay);
    EXPECT_THAT(device.log, Contains(::testing::StartsWith("line "))) << "the dial";
    ClickAt({1, 0, 0});
    EXPECT_EQ(states.objects.dialDisplay, nullptr);
    recordingPointer after;
    DrawOverlays(World(), after, Perspective(), area.commandOverlay);
    EXPECT_THAT(after.log, IsEmpty());
}

}  // namespace
}  // namespace tarn
