// Subtree operations, the renormalisation rule, textures, and the affix and bound checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shapes/shape_node.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "tests/shapes/test_shapes.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using testing::testSurface;

// A hand-built world fragment:  root -> a, b;  b -> c.  Children are linked in sibling order;
// the shapes count as in the world home, whose views count the refreshes.
class smallTree : public ::testing::Test {
protected:
    void SetUp() override {
        Link(rootNode, root, nullptr);
        Link(aNode, a, &rootNode);
        Link(bNode, b, &rootNode);
        Link(cNode, c, &bNode);
        rootNode.firstChild = &aNode;
        aNode.nextSibling = &bNode;
        bNode.firstChild = &cNode;
        home.Views().SetRefresh([this] { ++refreshes; });
    }

    void Link(shapeNode& node, shape& s, shapeNode* parent) {
        node.shape = &s;
        node.parent = parent;
        s.nodeP = &node;
        s.flags = kInWorldFlag;
        s.homeP = &home;
    }

    world home;
    testSurface root, a, b, c;
    shapeNode rootNode{"root"}, aNode{"a"}, bNode{"b"}, cNode{"c"};
    int refreshes = 0;
};

TEST_F(smallTree, VisitsNodeThenChildrenInSiblingOrder) {
    std::vector<shape*> order;
    root.ForEachInSubtree([&order](shape& s) { order.push_back(&s); });
    EXPECT_EQ(order, (std::vector<shape*>{&root, &a, &b, &c}));
}

// The refresh count follows calls, not shapes: b.Hide() makes it 1, and root.Hide() and
// root.Show() make it 3, though each of these two reaches four shapes.
TEST_F(smallTree, HideReachesEveryShapeOfTheSubtreeOnly) {
    b.Hide();
    EXPECT_TRUE(root.visible);
    EXPECT_TRUE(a.visible);
    EXPECT_FALSE(b.visible);
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(refreshes, 1);

    root.Hide();
    EXPECT_FALSE(root.visible || a.visible || b.visible || c.visible);
    root.Show();
    EXPECT_TRUE(root.visible && a.visible && b.visible && c.visible);
    EXPECT_EQ(refreshes, 3);
}

// The origin of a shape's frame (its translation column) and the image of its x axis.
std::vector<float> Origin(const shape& s) { return {s.frameOf[12], s.frameOf[13], s.frameOf[14]}; }
std::vector<float> XAxis(const shape& s) { return {s.frameOf[0], s.frameOf[1], s.frameOf[2]}; }
// Compares exactly, without a tolerance, so it suits frames that were left alone rather than
// results of arithmetic.
bool Unmoved(const shape& s) {
    for (int i = 0; i < 16; ++i)
        if (s.frameOf[i] != kIdentityFrame[i]) return false;
    return true;
}

// A quarter turn about z (x to y) that also moves the origin by (1, 0, 0).
frame QuarterTurnAndShift() {
    // Columns are stored one after another: elements 0 to 2 are the image of x, 4 to 6 the image
    // of y, and 12 to 14 the origin.
    frame m = kIdentityFrame;
    m[0] = 0, m[1] = 1;   // x axis to y
    m[4] = -1, m[5] = 0;  // y axis to -x
    m[12] = 1;
    return m;
}

// Moves of a subtree, and of every subtree of an affix group (from any member); the other
// shapes stay where they are.
TEST_F(smallTree, TreeAndAffixedTranslationsReachTheirSubtreesOnly) {
    const struct {
        const char* name;
        bool grouped;  // a and b in one affix group
        std::function<void()> move;
        std::vector<shape*> moved;
    } kCases[] = {
        {"translate tree",
         false,
         [this] {
             b.TranslateTree({1, 2, 3});
         },
         {&b, &c}},
        {"translate affixed, no group",
         false,
         [this] {
             b.TranslateAffixed({1, 2, 3});
         },
         {&b, &c}},
        {"translate affixed group",
         true,
         [this] {
             a.TranslateAffixed({1, 2, 3});
         },
         {&a, &b, &c}},
        {"from another member",
         true,
         [this] {
             b.TranslateAffixed({1, 2, 3});
         },
         {&a, &b, &c}},
        {"tree of a grouped shape",
         true,
         [this] {
             a.TranslateTree({1, 2, 3});
         },
         {&a}},
    };
    affixGroup group;
    group.members = {&a, &b};
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.name);
        for (shape* s : {&root, &a, &b, &c}) s->frameOf = kIdentityFrame;
        a.afxdP = b.afxdP = k.grouped ? &group : nullptr;
        k.move();
        for (shape* s : {&root, &a, &b, &c}) {
            const bool moved = std::find(k.moved.begin(), k.moved.end(), s) != k.moved.end();
            const std::vector<float> expected =
                moved ? std::vector<float>{1, 2, 3} : std::vector<float>{0, 0, 0};
            EXPECT_EQ(Origin(*s), expected) << s->nodeP->name;
        }
    }
    a.afxdP = b.afxdP = nullptr;
}

// A quarter turn twice is a half turn: the x axis goes to -x, and the shift of the first turn,
// turned by the second, lands the origin on (1, 1, 0).
TEST_F(smallTree, TreeAndAffixedTransformsComposeOnTheLeft) {
    b.TransformTree(QuarterTurnAndShift());
    b.TransformTree(QuarterTurnAndShift());
    // c ends with the same frame as b: a frame is placed in the world, not relative to the parent,
    // so a tree move has to apply the matrix to each shape of the subtree.
    for (shape* s : {&b, &c}) {
        EXPECT_EQ(XAxis(*s), (std::vector<float>{-1, 0, 0})) << s->nodeP->name;
        EXPECT_EQ(Origin(*s), (std::vector<float>{1, 1, 0})) << s->nodeP->name;
    }
    EXPECT_TRUE(Unmoved(root) && Unmoved(a));

    affixGroup group;
    group.members = {&a, &b};
    a.afxdP = b.afxdP = &group;
    for (shape* s : {&b, &c}) s->frameOf = kIdentityFrame;
    b.TransformAffixed(QuarterTurnAndShift());
    for (shape* s : {&a, &b, &c}) {
        EXPECT_EQ(XAxis(*s), (std::vector<float>{0, 1, 0})) << s->nodeP->name;
        EXPECT_EQ(Origin(*s), (std::vector<float>{1, 0, 0})) << s->nodeP->name;
    }
    EXPECT_TRUE(Unmoved(root));
    a.afxdP = b.afxdP = nullptr;
}

// The loose shape has no node, so there is no subtree to walk; the refresh count shows that its
// change asks for no redraw.
TEST_F(smallTree, HideOutsideTheWorldClearsOnlyTheOwnFlag) {
    testSurface loose;
    loose.Hide();
    EXPECT_FALSE(loose.visible);
    EXPECT_TRUE(root.visible && a.visible && b.visible && c.visible);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(smallTree, TreeHueAndLineStyleReachTheSubtree) {
    b.SetTreeHue(MakeColour(255, 0, 0));
    EXPECT_EQ(c.hue, MakeColour(255, 0, 0));
    // The hue also drives the diffuse colour of the material: red 255 becomes 1.0, green 0 becomes
    // 0.0.
    EXPECT_EQ(c.mat.diffuse[0], 1.0f);
    EXPECT_EQ(c.mat.diffuse[1], 0.0f);
    EXPECT_EQ(a.hue, kDefaultHue);
    root.SetTreeLineStyle(3);
    int style = 0, width = 0;
    c.GetLineAttr(style, width);
    EXPECT_EQ(style, 3);
    EXPECT_EQ(width, 1);
}

TEST_F(smallTree, TreeTextureGivesTheFirstShapeTheTextureAndTheOthersCopies) {
    // Three surfaces: b heads c; a is moved below b for this case.
    rootNode.firstChild = &bNode;
    bNode.firstChild = &aNode;
    // Replaces a's old link to b. Left in place, it would make the walk circle from b to a and
    // back to b.
    aNode.nextSibling = &cNode;
    auto t = std::make_unique<texture>();
    t->name = "res\\rock.bmp";
    t->ownsPixels = 1;
    t->pixels = std::make_shared<std::vector<std::uint8_t>>(12, 7);
    // The pointer t is empty after the move below, so the address is taken now to recognise the
    // original.
    texture* given = t.get();

    b.SetTreeTexture(std::move(t));
    EXPECT_EQ(b.GetTexture(), given);
    ASSERT_TRUE(a.HasTexture() && c.HasTexture());
    EXPECT_NE(a.GetTexture(), given);
    EXPECT_NE(c.GetTexture(), given);
    EXPECT_NE(a.GetTexture()->pixels, c.GetTexture()->pixels);  // owned pixels are duplicated
    EXPECT_EQ(*c.GetTexture()->pixels, *given->pixels);
    EXPECT_EQ(c.GetTexture()->name, "res\\rock.bmp");
    EXPECT_FALSE(root.HasTexture());

    b.SetTreeTexture(nullptr);
    EXPECT_FALSE(a.HasTexture() || b.HasTexture() || c.HasTexture());
    // One refresh for setting the texture and one for clearing it, whatever the number of shapes.
    EXPECT_EQ(refreshes, 2);
}

TEST(Renormalisation, TwelveTransformsRenormaliseOnceBeforeTheTwelfth) {
    testSurface s;
    frame stretch;
    stretch[0] = 1.01f;  // lengthens the x axis a little each time
    // With no renormalisation yet the stretches multiply: 1.01 to the 11th power is about 1.116.
    for (int i = 0; i < 11; ++i) s.Transform(stretch);
    EXPECT_EQ(s.renormalizeCount, 11);
    EXPECT_NEAR(Length(XAxis(s.frameOf)), std::pow(1.01f, 11.0f), 1e-5);

    s.Transform(stretch);
    // The twelfth call finds the count at 11, first brings the axes back to length 1 and restarts
    // the count, then applies the stretch and counts itself. The x axis is therefore 1.01 long,
    // not 1.01 to the 12th power.
    EXPECT_EQ(s.renormalizeCount, 1);
    EXPECT_NEAR(Length(XAxis(s.frameOf)), 1.01f, 1e-5);

    // A translation counts as a change of the frame too, whereas SetFrame below leaves the count
    // as it is.
    s.Translate({1, 2, 3});
    EXPECT_EQ(s.renormalizeCount, 2);
    s.SetFrame(kIdentityFrame);
    EXPECT_EQ(s.renormalizeCount, 2);
}

struct checkCase {
    const char* name;
    bool inWorld;
    bool affixed;
    const char* affixMessage;  // nullptr: CheckAffix passes
    const char* boundMessage;  // nullptr: CheckBound passes
};

// The two affixed cases fix the order inside the checks: CheckAffix reports an affixed shape
// before one outside the world, while CheckBound reports a shape in the world before an affixed
// one.
TEST(ShapeChecks, AffixAndBoundRefuseWithTheirMessages) {
    const checkCase cases[] = {
        {"loose shape", false, false, "Cannot affix shape not in world!", nullptr},
        {"world shape", true, false, nullptr, "Cannot bound a shape with one in world!"},
        {"affixed world shape", true, true, "Cannot yet affix an affixed shape!",
         "Cannot bound a shape with one in world!"},
        {"affixed loose shape", false, true, "Cannot yet affix an affixed shape!",
         "Cannot bound a shape with one that is affixed!"},
    };
    affixGroup group;
    for (const checkCase& c : cases) {
        scriptedDialogue dialogue;
        testSurface s;
        s.flags = c.inWorld ? kInWorldFlag : 0;
        s.afxdP = c.affixed ? &group : nullptr;
        EXPECT_EQ(CheckAffix(&s), c.affixMessage == nullptr) << c.name;
        EXPECT_EQ(CheckBound(&s), c.boundMessage == nullptr) << c.name;
        std::vector<std::string> expected;
        if (c.affixMessage) expected.push_back(c.affixMessage);
        if (c.boundMessage) expected.push_back(c.boundMessage);
        EXPECT_EQ(dialogue.Messages(), expected) << c.name;
    }
    // Null passes both checks; for a bound it means taking the old one away, as SetBound(nullptr)
    // does in the next test.
    EXPECT_TRUE(CheckAffix(nullptr));
    EXPECT_TRUE(CheckBound(nullptr));
}

TEST(ShapeChecks, SetBoundKeepsTheOldBoundWhenTheCheckFails) {
    scriptedDialogue dialogue;
    testSurface s, inWorld;
    auto first = std::make_unique<testSurface>();
    shape* firstBound = first.get();
    // SetBound takes a raw pointer and becomes its owner only when it returns true, hence
    // release() here. On refusal the caller keeps the shape; inWorld below is a local and would
    // otherwise be deleted twice.
    EXPECT_TRUE(s.SetBound(first.release()));
    inWorld.flags = kInWorldFlag;
    EXPECT_FALSE(s.SetBound(&inWorld));  // stays with its owner, the world
    EXPECT_EQ(s.boundP.get(), firstBound);
    EXPECT_TRUE(s.SetBound(nullptr));
    EXPECT_EQ(s.boundP, nullptr);
    EXPECT_EQ(dialogue.Messages(),
              std::vector<std::string>{"Cannot bound a shape with one in world!"});
}

TEST(ShapeChecks, MotionAndDisplayRefusals) {
    scriptedDialogue dialogue;
    testSurface s;
    testing::fakeDisplay d;
    s.StartMoving();
    s.StopMoving();
    s.flags = kInWorldFlag;
    s.DpyAdd(d);
    EXPECT_EQ(dialogue.Messages(),
              (std::vector<std::string>{"Can only start moving an object that has a motion!",
                                        "Can only stop moving an object that has a motion!",
                                        "DpyAdd called on shape in world!"}));
}

// The source gets state that ties it to a world (node and flag) and state that it owns
// (description, texture, bound). The first must be missing from the copy, and the second must be
// duplicated, not shared.
TEST(ShapeCopy, CopyIsIndependentAndOutsideTheWorld) {
    testSurface s;
    shapeNode node{"s", nullptr, nullptr, nullptr, &s};
    s.nodeP = &node;
    s.flags = kInWorldFlag;
    s.SetDescription("orig");
    s.SetHue(MakeColour(0, 128, 0));
    s.SetLineWidth(3);
    s.SetTexture(std::make_unique<texture>());
    s.boundP = std::make_unique<testSurface>();
    auto copy = s.Copy();
    // Changed after copying, so a copy that shared the text would show the new word.
    s.SetDescription("changed");
    EXPECT_EQ(copy->nodeP, nullptr);
    EXPECT_EQ(copy->flags, 0);
    EXPECT_EQ(*copy->Description(), "orig");
    EXPECT_EQ(copy->hue, MakeColour(0, 128, 0));
    int style = 0, width = 0;
    copy->GetLineAttr(style, width);
    EXPECT_EQ(width, 3);
    ASSERT_TRUE(copy->HasTexture());
    EXPECT_NE(copy->GetTexture(), s.GetTexture());
    ASSERT_NE(copy->boundP, nullptr);
    EXPECT_NE(copy->boundP.get(), s.boundP.get());
}

}  // namespace
}  // namespace tarn
