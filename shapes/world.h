// The world: the tree of named shapes under the root "world", the flat lists beside it, the
// current object, the affix groups, the object choices and the motion timer.
//
// The tree owns its nodes and, through them, the shapes; the lists (worldShapes, labelSets,
// the choices) hold references only, and the affix groups are owned by affixGroups. Every walk
// over a subtree visits a node before its children, children in sibling order, depth first.
//
// Shapes handed to the world travel in a std::unique_ptr: a successful add takes it (the
// pointer becomes null), a refused add leaves it with the caller. Nodes and shapes of a subtree
// built outside the world (a shape that already has a node with children) must have been made
// with new; the world frees them with delete.
//
// What the window layer provides is installed here as seams: the timer port, the
// current-object field of the status area, the selection-list chooser, the per-view
// re-projection of the view area and the views' hooks (view_hooks.h). With none installed the
// world works alone (see each setter). Each shape in the world points back to it (homeP), so a
// change of a shape refreshes the views of its own world only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shapes/dummy_shape.h"
#include "shapes/flat_index.h"
#include "shapes/motion_timer.h"
#include "shapes/pick_record.h"
#include "shapes/record_readers.h"
#include "shapes/shape_node.h"
#include "shapes/view_hooks.h"

namespace tarn {

class display;

// Runs the motion timer's ticks of a world for what watches them (the session's undo history,
// which must see what the ticks change); see world::SetTickRunner.
class motionTickRunner {
public:
    virtual void RunTicks(int ticks) = 0;

protected:
    ~motionTickRunner() = default;
};

using shapePredicate = std::function<bool(const shape&)>;

// Results of AddBelow (MakeChild adds kNotUnderWorld).
inline constexpr int kAdded = 0;
inline constexpr int kAlreadyInWorld = 1;
inline constexpr int kNameClash = 2;
inline constexpr int kNodeHasSiblings = 3;
inline constexpr int kNotUnderWorld = -1;

// Results of RemoveShape.
inline constexpr int kRemoved = 0;
inline constexpr int kIsWorld = 1;
inline constexpr int kNotInWorld = 2;
inline constexpr int kTreeInconsistent = 3;

// The node names from below the root down to s, joined by "/"; empty for the root and for a
// shape without a node.
std::string TreePath(const shape* s);

class world {
public:
    // Names the choice at an index, or null past the end.
    using choiceNamer = std::function<const char*(int index)>;
    // Receives the chosen name; null when nothing was chosen.
    using choiceCommand = std::function<void(const char* name)>;
    // Shows the selection list: title, its names through choiceNamer, and later calls the
    // command with the answer.
    using listChooser = std::function<void(const std::string& title, const choiceNamer& names,
                                           const choiceCommand& command)>;
    // Calls project with each view's display: the inactive view first, then the active one;
    // only the active one when one view is shown.
    using viewDisplays = std::function<void(const std::function<void(display&)>& project)>;

    // The root dummy shape with its node named rootName, in the world and current.
    explicit world(const std::string& rootName = "world");
    world(const world&) = delete;
    world& operator=(const world&) = delete;
    // Kills the timer if it runs and destroys the whole tree; the views are not refreshed.
    ~world();

    // --- seams ---
    // Null: no ticks ever come (the running state is still kept).
    void SetTimerPort(timerPort* port) { timer.SetPort(port); }
    // Shows the current object's name in the status area. Null: not shown.
    void SetCurrentObjectField(std::function<void(const std::string&)> show);
    // The selection lists. Null: every list answers "nothing chosen" at once.
    void SetListChooser(listChooser chooser) { chooser_ = std::move(chooser); }
    // The views' displays for RemakeInViews. Null: no view to re-project in.
    void SetViewDisplays(viewDisplays displays) { viewDisplays_ = std::move(displays); }
    // The refresh, active camera and bound maker of the views showing this world.
    viewHooks& Views() { return views_; }
    // What the hosts' timer ticks go through (RunMotionTicks); it must outlive its setting.
    // Null: MotionTick straight on.
    void SetTickRunner(motionTickRunner* runner) { tickRunner_ = runner; }
    motionTickRunner* TickRunner() const { return tickRunner_; }

    // --- adding ---
    // Adds s (with its subtree when it already has a node) as the first child of parent,
    // after the rename dialogue while parent has a child named name (letter case ignored).
    // kAdded, kAlreadyInWorld, kNameClash (declined or cancelled) or kNodeHasSiblings.
    int AddBelow(shapeNode& parent, std::unique_ptr<shape>& s, std::string& name);
    // AddBelow under parent's node, starting the timer when s has a motion; refreshes the
    // views. kNotUnderWorld when parent is not in the world.
    int MakeChild(shape& parent, std::unique_ptr<shape>& s, std::string name);
    // MakeChild under the current object.
    int AddToWorld(std::unique_ptr<shape>& s, std::string name);

    // --- removing ---
    // Unlinks node from its parent's child list. A node missing from that list is reported
    // as "Impossible case in RemoveFromWorldTree!" and nothing changes: false.
    bool RemoveFromWorldTree(shapeNode& node);
    // Removes s and its subtree from the world, asking for a new current object when the
    // current one went with it. destroy: the shapes are destroyed. Otherwise each shape leaves
    // its node (nodeP null, flags 0) and goes to released, s first, in subtree order.
    // kRemoved, kIsWorld, kNotInWorld or kTreeInconsistent (nothing changed).
    int RemoveShape(shape* s, bool destroy,
                    std::vector<std::unique_ptr<shape>>* released = nullptr);
    // Destroys everything below the root; the world becomes current.
    void ClearWorld();

    // After a change of s's resolution: RemakeBody and, when that rebuilt the body of a shape
    // in the world, re-projection of its subtree in every view.
    void RemakeInViews(shape& s);

    // --- names ---
    // The names of the shapes in this world are looked up through indexes the world keeps as
    // shapes enter and leave it, so a lookup does not walk the world. A node's name must not
    // change while it is in the world.
    //
    // The first node of the list from first whose name equals name, letter case ignored. A
    // list headed by the first child of a node of this world is answered from the index; any
    // other list is walked.
    shapeNode* SiblingNamed(shapeNode* first, const std::string& name) const;
    bool ChildNamed(const shapeNode& parent, const std::string& name) const;
    // The first shape to have entered the world whose name is exactly name; null if none.
    shape* FindInWorld(const std::string& name) const;
    // The plain walk of SiblingNamed, for a list of any tree.
    static shapeNode* SiblingNamedInList(shapeNode* first, const std::string& name);

    // --- current object ---
    // Refused for a shape without a node ("Cannot make non-world shape the current one!").
    void SetCurrent(shape* s);
    // Asks "Enter name of new current object: " until a shape of that name is found (true) or
    // the question is cancelled (false). repeat false: one question only.
    bool AskNewCurrent(bool repeat = true);

    // --- affix groups and copies ---
    // Puts b into a's affix group, making the group on a when it has none; refused by
    // CheckAffix(b).
    void AffixTo(shape& a, shape& b);
    // Asks for a name and adds a copy of s under the current object.
    void CopyIntoWorld(const shape& s);

    // --- counting ---
    int CountShapes() const { return static_cast<int>(worldShapes.size()); }
    int CountMatching(const shapePredicate& matches) const;
    // "There are no appropriate shapes in the world!" when none matches.
    bool AnyMatching(const shapePredicate& matches) const;
    // True, after "There are no objects in the world!", when the world holds no shape.
    bool NoObjects() const;

    // --- object choices ---
    void FillChoices();
    void FillChoicesMatching(const shapePredicate& matches);
    const char* ChoiceName(int index) const;
    // The first choice named exactly name; null if none.
    shape* FindChoice(const std::string& name) const;
    // The selection list titled title over the choices; the chosen name goes to command.
    void ChooseFromList(const std::string& title, const choiceCommand& command);
    // The selection list titled title over names (not the object choices); the chosen name
    // goes to command.
    void ChooseFromNames(const std::string& title, std::vector<std::string> names,
                         const choiceCommand& command);
    // All shapes in the "OBJECTS" list; command gets the chosen shape, or null. An empty
    // world only shows the NoObjects error.
    void ShowObjectChoices(const std::function<void(shape*)>& command);

    // --- motion timer ---
    void StartTimer() { timer.Start(); }
    void StopTimer() { timer.Stop(); }
    bool TimerRunning() const { return timer.timerRunning; }
    // ticks ticks of timer 100 (AdvanceMotions), then one refresh of the views. Ticks asked for
    // while the motions are moving (from within a move) are dropped.
    void MotionTick(int ticks = 1);

    dummyShape& Root() { return *worldP; }
    shapeNode& RootNode() { return worldNode; }
    shape* Current() const { return current; }

    // --- members ---
    std::unique_ptr<dummyShape> worldP;
    shapeNode worldNode;
    std::vector<shape*> worldShapes;  // entry order; the root is not listed
    std::vector<std::unique_ptr<affixGroup>> affixGroups;
    std::vector<shape*> labelSets;
    shape* current = nullptr;
    motionTimer timer;
    std::vector<shape*> choices;
    shapePredicate choiceFilter;  // empty for FillChoices
    pickRecord pick;              // the latest single-point pick in this world's views
    imageRecordReaders readers;   // what reading an image into this world lends its records
    // The folder this world's images go to and come from (files/world_image.h): "" (the
    // working directory) at start; set values end in "/".
    std::string imageDirectory;

private:
    // A parent and a child name folded to lower case.
    struct siblingKey {
        const shapeNode* parent;
        std::string folded;
        bool operator==(const siblingKey&) const = default;
    };
    struct siblingKeyHash {
        std::size_t operator()(const siblingKey& k) const;
    };
    // The holders of one name in entry order. Nearly every name has one holder, kept inline so
    // that a lookup reads no second block.
    template <typename T>
    class holders {
    public:
        void Add(T* p) {
            if (first_ == nullptr) {
                first_ = p;
            } else {
                rest_.push_back(p);
            }
        }
        // Removes p; true when none is left.
        bool Remove(T* p) {
            if (first_ == p) {
                if (rest_.empty()) {
                    first_ = nullptr;
                    return true;
                }
                first_ = rest_.front();
                rest_.erase(rest_.begin());
                return false;
            }
            std::erase(rest_, p);
            return false;
        }
        T* Front() const { return first_; }
        std::size_t Size() const { return first_ == nullptr ? 0 : 1 + rest_.size(); }
        bool Contains(const T* p) const {
            return p == first_ || std::find(rest_.begin(), rest_.end(), p) != rest_.end();
        }

    private:
        T* first_ = nullptr;
        std::vector<T*> rest_;
    };

    void EnterWorld(shapeNode& node);
    void IndexName(shapeNode& node);
    void UnindexName(shapeNode& node, const shapeNode* parent);
    // Takes the shapes of the nodes (a subtree in pre-order, its top unlinked from parent) out
    // of every list and index; true when one was the current object.
    bool Forget(const std::vector<shapeNode*>& leaving, const shapeNode* parent);
    void DestroyBelow(shapeNode& node);

    // The children of each parent by folded name, in no particular order.
    flatIndex<siblingKey, holders<shapeNode>, siblingKeyHash> siblingIndex_;
    // The shapes of each exact name, in entry order.
    flatIndex<std::string, holders<shape>, std::hash<std::string>> nameIndex_;

    std::function<void(const std::string&)> showCurrent_;
    listChooser chooser_;
    viewDisplays viewDisplays_;
    viewHooks views_;
    motionTickRunner* tickRunner_ = nullptr;
    bool stepping_ = false;  // the motions are moving (MotionTick)
};

}  // namespace tarn
