// The world tree: naming and lookup, adding and removing, the current object, affix groups,
// copies, object choices and the motion timer.
#include "shapes/world.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <memory>
#include <string>
#include <vector>

#include "shapes/view_hooks.h"
#include "tests/shapes/test_shapes.h"
#include "tests/support/scripted_dialogue.h"

namespace tarn {
namespace {

using names = std::vector<std::string>;

// A shape that needs a body and records what the world does with it.
class probeShape : public dummyShape {
public:
    explicit probeShape(bool labelSet = false) : labelSet_(labelSet) {}
    std::unique_ptr<shape> Copy() const override { return std::make_unique<probeShape>(*this); }
    bool NeedsBody() const override { return true; }
    bool HasBody() const override { return hasBody; }
    void MakeBody() override {
        hasBody = true;
        ++bodiesMade;
    }
    void PrepareBody() override { ++prepared; }
    void SetReproject(bool on) override { reproject = on; }
    void ReProject(display& d) override { projectedIn.push_back(&d); }
    bool IsLabelSet() const override { return labelSet_; }

    bool hasBody = false, reproject = false;
    int bodiesMade = 0, prepared = 0;
    std::vector<display*> projectedIn;

    // Public so that make_unique in Copy can reach it. A copy also takes over the counters and
    // hasBody.
    probeShape(const probeShape& source) = default;

private:
    bool labelSet_;
};

// Counts its ticks.
class countingMotion : public motion {
public:
    std::unique_ptr<motion> Copy() const override {
        return std::make_unique<countingMotion>(*this);
    }
    void PrintBody(std::ostream&) const override {}
    bool WriteIma(imageWriter&) const override { return true; }
    // Replaces the whole step and leaves the shape alone, so a test sees just how often the world
    // called it.
    void Tick(shape&) override { ++ticks; }
    int ticks = 0;

protected:
    void Move(shape&) override {}
};

// A manual clock behind the timer port: it records the requests and fires ticks on demand.
class manualClock : public timerPort {
public:
    // A failed start is still logged but leaves the clock not running, so Fire does nothing after
    // it.
    bool Start(int id, int periodMs) override {
        log.push_back("start " + std::to_string(id) + " " + std::to_string(periodMs));
        running = startOk;
        return startOk;
    }
    // The clock counts as stopped even when it reports a failure.
    bool Stop(int id) override {
        log.push_back("stop " + std::to_string(id));
        running = false;
        return stopOk;
    }
    void Fire(world& w) {
        if (running) w.MotionTick();
    }
    names log;
    bool running = false, startOk = true, stopOk = true;
};

class worldTest : public ::testing::Test {
protected:
    worldTest() {
        w.Views().SetRefresh([this] { ++refreshes; });
        w.SetCurrentObjectField([this](const std::string& name) { field = name; });
    }

    // Adds a new probe under parent (the current object when null); the probe, or null.
    probeShape* Add(const std::string& name, shape* parent = nullptr, bool labelSet = false) {
        // The raw pointer is taken before the call, because an accepted shape leaves s empty. A
        // refused one stays in s and is deleted on return, so the pointer must not be handed out
        // then.
        std::unique_ptr<shape> s = std::make_unique<probeShape>(labelSet);
        auto* raw = static_cast<probeShape*>(s.get());
        const int result = parent ? w.MakeChild(*parent, s, name) : w.AddToWorld(s, name);
        return result == kAdded ? raw : nullptr;
    }
    names Children(const shapeNode& node) const {
        names out;
        for (const shapeNode* c = node.firstChild; c; c = c->nextSibling) out.push_back(c->name);
        return out;
    }
    names Listed(const std::vector<shape*>& list) const {
        names out;
        for (const shape* s : list) out.push_back(s->nodeP->name);
        return out;
    }

    scriptedDialogue dialogue;
    int refreshes = 0;
    std::string field;
    // The world comes last among the members: it is built after the dialogue and the field it
    // reports to, and destroyed before them.
    world w;
};

TEST_F(worldTest, StartsWithTheRootCurrentAndNoShapes) {
    EXPECT_EQ(w.RootNode().name, "world");
    EXPECT_EQ(w.Current(), &w.Root());
    EXPECT_EQ(w.Root().nodeP, &w.RootNode());
    EXPECT_EQ(w.Root().flags, kInWorldFlag);
    EXPECT_EQ(w.CountShapes(), 0);
    EXPECT_FALSE(w.TimerRunning());
    EXPECT_EQ(field, "world");
}

// A sibling clash is found whatever the letter case; the rename dialogue loops until the name
// is free, and a "no" or a cancel adds nothing.
TEST_F(worldTest, SiblingNameClashAsksForAnotherName) {
    // The question quotes the new name as typed, not the one in the tree: "Box" is offered while
    // "box" is there.
    const std::string clash = "Name Box already exists.  Change name? (Y/N) ";
    struct renameCase {
        const char* name;
        void (*script)(scriptedDialogue&);
        int result;
        names children;
        names questions;
        names defaults;
        int beeps;
    };
    const renameCase cases[] = {
        {"renamed after a second clash",
         [](scriptedDialogue& d) { d.Yes().Answer("BOX").Yes().Answer("lid"); },
         kAdded,
         {"lid", "box"},
         {clash, "New name: ", "Name BOX already exists.  Change name? (Y/N) ", "New name: "},
         {"Box", "BOX"},
         2},
        {"declined", [](scriptedDialogue& d) { d.No(); }, kNameClash, {"box"}, {clash}, {}, 1},
        {"rename cancelled",
         [](scriptedDialogue& d) { d.Yes().Cancel(); },
         kNameClash,
         {"box"},
         {clash, "New name: "},
         {"Box"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world, or the names accepted in one would clash in the next.
        world fresh;
        std::unique_ptr<shape> first = std::make_unique<probeShape>();
        ASSERT_EQ(fresh.AddToWorld(first, "box"), kAdded);
        dialogue.Clear();
        c.script(dialogue);
        std::unique_ptr<shape> second = std::make_unique<probeShape>();
        std::string name = "Box";
        EXPECT_EQ(fresh.AddBelow(fresh.RootNode(), second, name), c.result);
        EXPECT_EQ(Children(fresh.RootNode()), c.children);
        EXPECT_EQ(dialogue.Questions(), c.questions);
        EXPECT_EQ(dialogue.Defaults(), c.defaults);
        // One beep for each clash, so the first case, where "Box" and then "BOX" clash, has two.
        EXPECT_EQ(dialogue.Beeps(), c.beeps);
        // Ownership moves only on success; after a refusal the caller still holds the shape.
        EXPECT_EQ(second == nullptr, c.result == kAdded);
        EXPECT_EQ(fresh.CountShapes(), c.result == kAdded ? 2 : 1);
    }
    EXPECT_EQ(dialogue.Pending(), 0u);
}

// The clash rule covers the children of one parent; the parent's own name does not count.
TEST_F(worldTest, SameNameUnderAnotherParentIsAccepted) {
    probeShape* box = Add("box");
    ASSERT_TRUE(Add("Box", box));
    EXPECT_TRUE(dialogue.Questions().empty());
    EXPECT_EQ(Children(*box->nodeP), names{"Box"});
}

// Lookup differs from the clash rule: letter case matters, and equal names under different parents
// are allowed, so the entry order decides which one is found.
TEST_F(worldTest, LookupIsExactAndTheFirstToEnterWins) {
    probeShape* a = Add("a");
    probeShape* b = Add("b");
    probeShape* first = Add("Box", a);
    Add("Box", b);
    EXPECT_EQ(w.FindInWorld("Box"), first);
    EXPECT_EQ(w.FindInWorld("box"), nullptr);
    w.FillChoices();
    EXPECT_EQ(w.FindChoice("Box"), first);
    EXPECT_EQ(w.FindChoice("box"), nullptr);
}

// The world answers name lookups from its indexes; a plain walk of the tree and of the entry
// list, written here with its own letter-case comparison, must give the same answers on worlds
// built by every kind of change: names repeated in other letter cases under other parents,
// removed and re-added shapes, names changed by the rename dialogue, a cleared world, and a
// subtree made outside the world that repeats a name among siblings.
class indexedLookupTest : public worldTest {
public:
    using worldTest::Add;
    using worldTest::dialogue;
    using worldTest::w;

protected:
    static bool SameFolded(const std::string& a, const std::string& b) {
        return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
    }
    static shapeNode* WalkSiblings(shapeNode* first, const std::string& name) {
        for (; first; first = first->nextSibling)
            if (SameFolded(first->name, name)) return first;
        return nullptr;
    }
    shape* WalkWorld(const std::string& name) const {
        for (shape* s : w.worldShapes)
            if (s->nodeP->name == name) return s;
        return nullptr;
    }
    // Every list of the tree from every one of its nodes, and every lookup, for each probe.
    void ExpectSameAnswers(const names& probes) {
        std::vector<shapeNode*> nodes{&w.RootNode()};
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (shapeNode* c = nodes[i]->firstChild; c; c = c->nextSibling) nodes.push_back(c);
        for (const std::string& probe : probes) {
            SCOPED_TRACE(probe);
            EXPECT_EQ(w.FindInWorld(probe), WalkWorld(probe));
            for (shapeNode* node : nodes) {
                EXPECT_EQ(w.ChildNamed(*node, probe),
                          WalkSiblings(node->firstChild, probe) != nullptr);
                EXPECT_EQ(w.SiblingNamed(node, probe), WalkSiblings(node, probe)) << node->name;
            }
        }
    }
};

TEST_F(indexedLookupTest, IndexesAnswerAsTheWalksDo) {
    const names probes{"box", "Box", "BOX", "lid", "LID",     "Lid",     "a",       "A", "b",
                       "c",   "x",   "X",   "y",   "renamed", "RENAMED", "missing", ""};
    struct worldCase {
        const char* name;
        void (*build)(indexedLookupTest&);
        names order;  // the entry list afterwards
    };
    const worldCase cases[] = {
        {"letter cases under other parents, three deep",
         [](indexedLookupTest& t) {
             shape* a = t.Add("Box");
             shape* b = t.Add("box", a);
             shape* c = t.Add("BOX", b);
             t.Add("lid", c);
             t.Add("Lid");
         },
         {"Box", "box", "BOX", "lid", "Lid"}},
        {"removed and re-added",
         [](indexedLookupTest& t) {
             shape* a = t.Add("a");
             shape* x = t.Add("x", a);
             t.Add("y", x);
             t.Add("X");
             std::vector<std::unique_ptr<shape>> released;
             ASSERT_EQ(t.w.RemoveShape(x, false, &released), kRemoved);
             ASSERT_EQ(released.size(), 2u);
             shape* y = released[1].get();
             ASSERT_EQ(t.w.MakeChild(*a, released[1], "y"), kAdded);
             ASSERT_EQ(t.w.MakeChild(*y, released[0], "x"), kAdded);
             shape* gone = t.Add("box", a);
             t.Add("Box");
             ASSERT_EQ(t.w.RemoveShape(gone, true), kRemoved);
         },
         {"a", "X", "y", "x", "Box"}},
        {"renamed by the dialogue",
         [](indexedLookupTest& t) {
             t.Add("box");
             t.dialogue.Yes().Answer("Renamed");
             t.Add("BOX");
             t.dialogue.Yes().Answer("renamed").Yes().Answer("lid");
             t.Add("Box");
         },
         {"box", "Renamed", "lid"}},
        {"cleared and filled again",
         [](indexedLookupTest& t) {
             shape* a = t.Add("box");
             t.Add("lid", a);
             t.w.ClearWorld();
             t.Add("LID");
             t.Add("Box");
         },
         {"LID", "Box"}},
        {"a subtree made outside repeating a sibling name",
         [](indexedLookupTest& t) {
             auto top = std::make_unique<probeShape>();
             auto* topNode = new shapeNode{"c", nullptr, nullptr, nullptr, top.get()};
             top->nodeP = topNode;
             shapeNode* previous = nullptr;
             for (const char* name : {"lid", "LID", "box"}) {
                 auto* child = new shapeNode{name, topNode, nullptr, nullptr, new probeShape};
                 child->shape->nodeP = child;
                 (previous ? previous->nextSibling : topNode->firstChild) = child;
                 previous = child;
             }
             std::unique_ptr<shape> s = std::move(top);
             std::string name = "c";
             ASSERT_EQ(t.w.AddBelow(t.w.RootNode(), s, name), kAdded);
             t.Add("LID");
         },
         {"c", "lid", "LID", "box", "LID"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.ClearWorld();
        dialogue.Clear();
        c.build(*this);
        EXPECT_EQ(Listed(w.worldShapes), c.order);
        EXPECT_EQ(dialogue.Pending(), 0u);
        ExpectSameAnswers(probes);
    }
}

// A list of a tree the world does not hold is walked, not answered "none" from the index.
TEST_F(indexedLookupTest, ListsOfAnotherTreeAreWalked) {
    // Lid is held by the other world alone. Sibling and child questions are about the nodes passed
    // in, while FindInWorld asks about w itself and finds nothing.
    world other;
    std::unique_ptr<shape> s = std::make_unique<probeShape>();
    ASSERT_EQ(other.AddToWorld(s, "Lid"), kAdded);
    shapeNode* lid = other.RootNode().firstChild;
    EXPECT_EQ(w.SiblingNamed(lid, "LID"), lid);
    EXPECT_TRUE(w.ChildNamed(other.RootNode(), "lid"));
    EXPECT_EQ(w.FindInWorld("Lid"), nullptr);
}

// Inside batches the adds ask for refreshes that come as one when the outermost batch ends;
// a batch in which nothing asked refreshes nothing.
TEST_F(worldTest, BatchedChangesRefreshTheViewsOnce) {
    {
        const refreshBatch outer(w.Views());
        Add("a");
        {
            const refreshBatch inner(w.Views());
            Add("b");
        }
        Add("c");
        EXPECT_EQ(refreshes, 0);
    }
    EXPECT_EQ(refreshes, 1);
    { const refreshBatch idle(w.Views()); }
    EXPECT_EQ(refreshes, 1);
    Add("d");
    EXPECT_EQ(refreshes, 2);
}

// Two orders must not be confused: a new child is put at the head of its parent's list, while
// worldShapes gets it at the end. Lookup by name and the object choices follow the second.
TEST_F(worldTest, NewChildGoesFirstWhileTheListKeepsEntryOrder) {
    Add("one");
    Add("two");
    Add("three");
    EXPECT_EQ(Children(w.RootNode()), (names{"three", "two", "one"}));
    EXPECT_EQ(Listed(w.worldShapes), (names{"one", "two", "three"}));
}

TEST_F(worldTest, EnteringGivesBodiesFlagsAndLabelLists) {
    probeShape* label = Add("labels", nullptr, true);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->flags, kInWorldFlag);
    EXPECT_EQ(label->bodiesMade, 1);
    EXPECT_EQ(label->prepared, 0);
    EXPECT_EQ(w.labelSets, std::vector<shape*>{label});
    EXPECT_EQ(refreshes, 1);
}

TEST_F(worldTest, RefusedAddsLeaveTheShapeWithTheCaller) {
    probeShape* in = Add("in");
    // A second owner of a shape that the world already owns, made just for this call. It must be
    // released below, before it goes out of scope, or the shape is deleted twice; EXPECT lets the
    // test reach that line after a failure.
    std::unique_ptr<shape> again(in);
    std::string name = "again";
    EXPECT_EQ(w.AddBelow(w.RootNode(), again, name), kAlreadyInWorld);
    EXPECT_EQ(dialogue.LastStatus(), "Cannot add shape:  Already in world!");
    again.release();

    probeShape outside;
    std::unique_ptr<shape> s = std::make_unique<probeShape>();
    EXPECT_EQ(w.MakeChild(outside, s, "child"), kNotUnderWorld);
    EXPECT_EQ(dialogue.LastStatus(), "Cannot make shape child of one not in world!");
    ASSERT_TRUE(s);

    // A node with a sibling of its own cannot simply be put at the head of a child list, as its
    // link to the next child is already taken; the add is refused.
    shapeNode sibling{"sibling"};
    shapeNode node{"node", nullptr, &sibling, nullptr, s.get()};
    s->nodeP = &node;
    name = "node";
    EXPECT_EQ(w.AddBelow(w.RootNode(), s, name), kNodeHasSiblings);
    EXPECT_EQ(dialogue.Messages(), names{"Shape in AddBelow had siblings!  Add aborted."});
    // The shape outlives node, which was declared later, so the pointer is cleared before it
    // dangles.
    s->nodeP = nullptr;
    EXPECT_EQ(w.CountShapes(), 1);
}

// Tree: root -> a -> (b -> c), d; e beside a. a's subtree goes; e stays.
class removalTest : public worldTest {
protected:
    // New children go first, so d is added before b to give a the children b, d; the entry order
    // is a, d, b, c, e. One group reaches from c to e outside the subtree of a, the other lies
    // inside it, so removal meets both kinds. Clearing the dialogue drops what the setup may have
    // left there.
    removalTest() {
        a = Add("a");
        d = Add("d", a);
        b = Add("b", a);
        c = Add("c", b, true);
        e = Add("e");
        w.AffixTo(*e, *c);
        w.AffixTo(*d, *b);
        dialogue.Clear();
    }
    probeShape *a, *b, *c, *d, *e;
};

// The group of b and d loses both members and disappears, while that of c and e shrinks to e
// alone. The current object is outside the subtree, so nothing is asked.
TEST_F(removalTest, RemovingASubtreeClearsEveryList) {
    w.SetCurrent(e);
    w.FillChoices();
    EXPECT_EQ(w.RemoveShape(a, true), kRemoved);
    EXPECT_EQ(Listed(w.worldShapes), names{"e"});
    EXPECT_TRUE(w.labelSets.empty());
    EXPECT_EQ(Listed(w.choices), names{"e"});
    ASSERT_EQ(w.affixGroups.size(), 1u);
    EXPECT_EQ(w.affixGroups[0]->members, std::vector<shape*>{e});
    EXPECT_EQ(Children(w.RootNode()), names{"e"});
    EXPECT_TRUE(dialogue.Questions().empty());
    EXPECT_EQ(w.Current(), e);
}

TEST_F(removalTest, RemovingTheCurrentObjectAsksForANewOne) {
    w.SetCurrent(c);
    // The current object c is inside the removed subtree. The question comes after the removal:
    // "a" is gone by then, "E" fails on its letter case, and "e" ends the loop.
    dialogue.Answer("a").Answer("E").Answer("e");
    ASSERT_EQ(w.RemoveShape(a, true), kRemoved);
    EXPECT_EQ(w.Current(), e);
    EXPECT_EQ(field, "e");
    EXPECT_EQ(dialogue.Messages(),
              (names{"Object named a does not exist!", "Object named E does not exist!"}));
    EXPECT_EQ(dialogue.Questions(), names(3, "Enter name of new current object: "));
}

TEST_F(removalTest, CancellingTheNewCurrentObjectMakesTheWorldCurrent) {
    w.SetCurrent(b);
    dialogue.Cancel();
    ASSERT_EQ(w.RemoveShape(b, true), kRemoved);
    EXPECT_EQ(w.Current(), &w.Root());
    EXPECT_EQ(field, "world");
    // c goes with b, so each of the two groups loses one member and is kept with the other.
    EXPECT_EQ(Listed(w.worldShapes), (names{"a", "d", "e"}));
    EXPECT_EQ(w.affixGroups.size(), 2u);  // d keeps its group alone
}

TEST_F(removalTest, RemovingWithoutDestroyingHandsTheShapesBack) {
    std::vector<std::unique_ptr<shape>> released;
    ASSERT_EQ(w.RemoveShape(b, false, &released), kRemoved);
    // Parent before child, the order of the tree walk. The shapes come back detached, with no
    // node, world flag or group.
    ASSERT_EQ(released.size(), 2u);
    EXPECT_EQ(released[0].get(), b);
    EXPECT_EQ(released[1].get(), c);
    for (const auto& s : released) {
        EXPECT_EQ(s->nodeP, nullptr);
        EXPECT_EQ(s->flags, 0);
        EXPECT_EQ(s->afxdP, nullptr);
    }
    EXPECT_EQ(Children(*a->nodeP), names{"d"});
}

TEST_F(removalTest, RemovalResultsAndTheInconsistentTree) {
    probeShape outside;
    EXPECT_EQ(w.RemoveShape(&w.Root(), true), kIsWorld);
    EXPECT_EQ(w.RemoveShape(&outside, true), kNotInWorld);

    shapeNode* realParent = b->nodeP->parent;
    // Makes the tree contradict itself: b names e as its parent but is in the list of a. The
    // removal must notice this before it changes anything, as the checks on count, children and
    // flag below require.
    b->nodeP->parent = e->nodeP;  // b is not among e's children
    EXPECT_EQ(w.RemoveShape(b, true), kTreeInconsistent);
    EXPECT_EQ(dialogue.Messages(), names{"Impossible case in RemoveFromWorldTree!"});
    // Restored so that the checks below and the destruction of the world meet a consistent tree.
    b->nodeP->parent = realParent;
    EXPECT_EQ(w.CountShapes(), 5);
    EXPECT_EQ(Children(*a->nodeP), (names{"b", "d"}));
    EXPECT_EQ(b->flags, kInWorldFlag);
}

TEST_F(removalTest, ClearWorldEmptiesEverythingAndMakesTheWorldCurrent) {
    w.SetCurrent(c);
    w.FillChoices();
    // c is current and no answer is scripted: clearing goes back to the root without asking,
    // unlike removal.
    w.ClearWorld();
    EXPECT_EQ(w.CountShapes(), 0);
    EXPECT_EQ(w.RootNode().firstChild, nullptr);
    EXPECT_TRUE(w.labelSets.empty());
    EXPECT_TRUE(w.affixGroups.empty());
    EXPECT_TRUE(w.choices.empty());
    EXPECT_EQ(w.Current(), &w.Root());
    EXPECT_EQ(field, "world");
    EXPECT_TRUE(Add("a"));
}

TEST_F(worldTest, OnlyWorldShapesBecomeCurrent) {
    probeShape outside;
    w.SetCurrent(&outside);
    EXPECT_EQ(dialogue.LastStatus(), "Cannot make non-world shape the current one!");
    EXPECT_EQ(w.Current(), &w.Root());
    dialogue.Answer("nothing");
    // With false, one unknown name ends the matter, whereas the question after a removal is
    // repeated.
    EXPECT_FALSE(w.AskNewCurrent(false));
    EXPECT_EQ(dialogue.Messages(), names{"Object named nothing does not exist!"});
}

TEST_F(worldTest, TimerStartsOnceAndTicksTheVisibleMovers) {
    manualClock clock;
    w.SetTimerPort(&clock);
    std::vector<countingMotion*> motions;
    for (const char* name : {"m1", "m2"}) {
        std::unique_ptr<shape> s = std::make_unique<probeShape>();
        // The shape becomes the owner on the next line; the vector keeps plain pointers for
        // reading the counts.
        motions.push_back(new countingMotion);
        s->SetMotion(std::unique_ptr<motion>(motions.back()));
        ASSERT_EQ(w.AddToWorld(s, name), kAdded);
    }
    Add("still");
    // The first mover starts the timer, the second finds it running, and a shape without motion
    // needs none: one start in all.
    EXPECT_EQ(clock.log, names{"start 100 1"});
    EXPECT_TRUE(w.TimerRunning());

    // A hidden mover gets no ticks, so m2 stands still while the timer goes on for m1.
    w.FindInWorld("m2")->visible = false;
    refreshes = 0;
    clock.Fire(w);
    clock.Fire(w);
    EXPECT_EQ(motions[0]->ticks, 2);
    EXPECT_EQ(motions[1]->ticks, 0);
    EXPECT_EQ(refreshes, 2);

    // The second stop finds no running timer and does not reach the port. Stopping also matters
    // because the clock is a local and is destroyed before the fixture's world, whose destructor
    // stops a running timer.
    w.StopTimer();
    w.StopTimer();
    EXPECT_EQ(clock.log, (names{"start 100 1", "stop 100"}));
    EXPECT_TRUE(dialogue.Messages().empty());
}

// A late timer event carries the ticks due since the last one, one refresh for them all; a tick
// arriving while a step runs (from the nested loop of a message it shows) is dropped.
TEST_F(worldTest, LateTicksCatchUpWithOneRefreshAndNeverNest) {
    std::unique_ptr<shape> s = std::make_unique<probeShape>();
    auto* counting = new countingMotion;
    s->SetMotion(std::unique_ptr<motion>(counting));
    ASSERT_EQ(w.AddToWorld(s, "m"), kAdded);
    refreshes = 0;
    w.MotionTick(7);
    EXPECT_EQ(counting->ticks, 7);
    EXPECT_EQ(refreshes, 1);

    // Each tick asks for three more from inside the step. Taking them would recurse without end,
    // as each would ask again; dropped, they leave this motion at 2 ticks and the other at 7 + 2 =
    // 9.
    struct nestingMotion : countingMotion {
        world* w = nullptr;
        void Tick(shape& s) override {
            countingMotion::Tick(s);
            w->MotionTick(3);
        }
    };
    std::unique_ptr<shape> t = std::make_unique<probeShape>();
    auto* nesting = new nestingMotion;
    nesting->w = &w;
    t->SetMotion(std::unique_ptr<motion>(nesting));
    ASSERT_EQ(w.AddToWorld(t, "n"), kAdded);
    w.MotionTick(2);
    EXPECT_EQ(nesting->ticks, 2);
    EXPECT_EQ(counting->ticks, 9);
}

// The pacer hands out the periods passed since the last event, at most 50 at once.
TEST(MotionTimer, PacerCountsTheTicksDue) {
    tickPacer pacer;
    pacer.Start(10.0, 0.001);
    struct step {
        double at;
        int due;
    };
    // One pacer runs through the steps in order. At 10.0035 three periods have passed and one was
    // handed out, so 2 are due. At 11.0 it is 1000 - 3 = 997, of which 50 are given and 947
    // dropped for good: 11.0025 gives just 2. A time before the last one gives 0, not a negative
    // count.
    const step steps[] = {{10.0004, 0}, {10.0011, 1}, {10.0035, 2}, {10.0036, 0},
                          {11.0, 50},   {11.0025, 2}, {9.0, 0}};
    for (const step& st : steps) EXPECT_EQ(pacer.Due(st.at), st.due) << st.at;
    EXPECT_EQ(pacer.Delivered(), 55);
    EXPECT_EQ(pacer.Dropped(), 1002 - 55) << "what was due beyond 50 after the stall";
}

TEST(MotionTimer, PortFailuresAreReported) {
    scriptedDialogue dialogue;
    manualClock clock;
    clock.startOk = clock.stopOk = false;
    {
        // The inner scope destroys the world while the clock and the dialogue still exist, so that
        // its last stop and message can be seen.
        world w;
        w.SetTimerPort(&clock);
        w.StartTimer();
        // The world counts the timer as running although the port refused, so its destructor still
        // asks for a stop.
        EXPECT_TRUE(w.TimerRunning());
    }  // destroying the world kills the running timer
    EXPECT_EQ(clock.log, (names{"start 100 1", "stop 100"}));
    EXPECT_EQ(dialogue.Messages(),
              (names{"Error in setting motion timer!", "Error in killing motion timer!"}));
}

TEST_F(worldTest, CopyIntoWorldAddsAnIndependentCopy) {
    probeShape* box = Add("box");
    box->hue = MakeColour(1, 2, 3);
    // The answers serve three calls in turn: "copy" for the first, "box" and No for the second,
    // Cancel for the third.
    dialogue.Answer("copy").Answer("box").No().Cancel();
    w.CopyIntoWorld(*box);
    shape* copy = w.FindInWorld("copy");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, box);
    EXPECT_EQ(copy->hue, box->hue);
    EXPECT_EQ(w.Current(), &w.Root());

    w.CopyIntoWorld(*box);  // "box" clashes and the rename is declined: the copy is dropped
    EXPECT_EQ(dialogue.LastStatus(), "Error adding copy of shape to world!");
    w.CopyIntoWorld(*box);  // cancelled
    EXPECT_EQ(w.CountShapes(), 2);
    EXPECT_EQ(dialogue.Questions()[0], "Enter new shape name:  ");
    EXPECT_EQ(dialogue.Pending(), 0u);
}

TEST_F(worldTest, ChoicesFollowTheFilterAndTheChooser) {
    // NoObjects shows the message itself, and ShowObjectChoices shows it again instead of opening
    // a list, hence two messages.
    EXPECT_TRUE(w.NoObjects());
    bool called = false;
    w.ShowObjectChoices([&called](shape*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(dialogue.Messages(),
              (names{"There are no objects in the world!", "There are no objects in the world!"}));

    Add("plain");
    auto labels = Add("labels", nullptr, true);
    Add("more labels", nullptr, true);
    const shapePredicate isLabelSet = [](const shape& s) { return s.IsLabelSet(); };
    const shapePredicate isSurface = [](const shape& s) { return s.IsSurface(); };
    EXPECT_EQ(w.CountMatching(isLabelSet), 2);
    EXPECT_TRUE(w.AnyMatching(isLabelSet));
    dialogue.Clear();
    EXPECT_FALSE(w.AnyMatching(isSurface));
    EXPECT_EQ(dialogue.Messages(), names{"There are no appropriate shapes in the world!"});

    w.FillChoicesMatching(isLabelSet);
    // Choices keep the entry order, and null past the last one tells a caller where to stop; the
    // chooser below relies on that.
    EXPECT_EQ(w.ChoiceName(0), std::string("labels"));
    EXPECT_EQ(w.ChoiceName(1), std::string("more labels"));
    EXPECT_EQ(w.ChoiceName(2), nullptr);
    EXPECT_EQ(w.FindChoice("plain"), nullptr);

    std::string title;
    names listed;
    // Plays the part of a list window: it reads names until null, then picks one by name before
    // returning, so chosen is already set when ShowObjectChoices comes back.
    w.SetListChooser([&](const std::string& t, const world::choiceNamer& name,
                         const world::choiceCommand& command) {
        title = t;
        for (int i = 0; name(i); ++i) listed.push_back(name(i));
        command("labels");
    });
    shape* chosen = nullptr;
    w.ShowObjectChoices([&chosen](shape* s) { chosen = s; });
    EXPECT_EQ(title, "OBJECTS");
    // The choices were last filled with label sets alone; showing them fills the list anew, so
    // plain is back.
    EXPECT_EQ(listed, (names{"plain", "labels", "more labels"}));
    EXPECT_EQ(chosen, labels);
}

TEST_F(worldTest, RemakeInViewsReprojectsTheSubtreeInEachViewInTurn) {
    testing::fakeDisplay inactive, active;
    // The world hands over a function, and this callback applies it to each view in turn; the
    // order here is the order the probes record.
    w.SetViewDisplays([&](const std::function<void(display&)>& project) {
        project(inactive);
        project(active);
    });
    probeShape* parent = Add("parent");
    probeShape* child = Add("child", parent);
    probeShape bodiless;
    // This probe never entered a world and has no body, so it is projected in no view.
    w.RemakeInViews(bodiless);
    EXPECT_TRUE(bodiless.projectedIn.empty());

    w.RemakeInViews(*parent);
    // One body from entering the world and one from the remake, which also prepares it; entering
    // alone did not.
    EXPECT_EQ(parent->bodiesMade, 2);
    EXPECT_EQ(parent->prepared, 1);
    const std::vector<display*> order{&inactive, &active};
    EXPECT_EQ(parent->projectedIn, order);
    EXPECT_EQ(child->projectedIn, order);
    EXPECT_TRUE(child->reproject);
}

}  // namespace
}  // namespace tarn
