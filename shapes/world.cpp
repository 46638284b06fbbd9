// Adding to and removing from the world tree, the current object, affix groups and the
// re-projection after a change of resolution.
#include "shapes/world.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <functional>
#include <unordered_set>
#include <utility>

#include "shapes/view_hooks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Folded(const std::string& name) {
    std::string folded = name;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Asks for another name while parent already has a child of this name; false when the user
// declines or cancels.
bool ResolveNameClash(const world& w, const shapeNode& parent, std::string& name) {
    while (w.ChildNamed(parent, name)) {
        DialoguePort().Beep();
        if (!Confirm("Name " + name + " already exists.  Change name? (Y/N) ")) return false;
        std::string answer = name;
        if (!AskText("New name: ", answer)) return false;
        name = answer;
    }
    return true;
}

bool SubtreeHasMotion(shape& s) {
    bool moving = false;
    s.ForEachInSubtree([&moving](shape& t) { moving = moving || t.motionP != nullptr; });
    return moving;
}

}  // namespace

world::world(const std::string& rootName) : worldP(std::make_unique<dummyShape>()) {
    worldNode.name = rootName;
    worldNode.shape = worldP.get();
    worldP->nodeP = &worldNode;
    worldP->flags = kInWorldFlag;
    worldP->homeP = this;
    current = worldP.get();
    choices.reserve(50);
}

world::~world() {
    timer.Stop();
    DestroyBelow(worldNode);
}

void world::SetCurrentObjectField(std::function<void(const std::string&)> show) {
    showCurrent_ = std::move(show);
    if (showCurrent_) showCurrent_(current->nodeP->name);
}

// --- adding ---

int world::AddBelow(shapeNode& parent, std::unique_ptr<shape>& s, std::string& name) {
    assert(s && "AddBelow needs a shape");
    if (s->flags != 0) {
        SetStatusMessage("Cannot add shape:  Already in world!");
        return kAlreadyInWorld;
    }
    if (!ResolveNameClash(*this, parent, name)) return kNameClash;
    shapeNode* node = s->nodeP;
    if (node == nullptr) {
        node = new shapeNode;
        node->shape = s.get();
        s->nodeP = node;
    } else if (node->nextSibling != nullptr) {
        Message("Shape in AddBelow had siblings!  Add aborted.");
        return kNodeHasSiblings;
    }
    node->name = name;
    node->parent = &parent;
    node->nextSibling = parent.firstChild;
    parent.firstChild = node;
    s.release();
    EnterWorld(*node);
    return kAdded;
}

void world::EnterWorld(shapeNode& node) {
    node.shape->ForEachInSubtree([this](shape& s) {
        if (s.NeedsBody()) {
            if (!s.HasBody()) s.MakeBody();
        }
        worldShapes.push_back(&s);
        IndexName(*s.nodeP);
        s.flags |= kInWorldFlag;
        s.homeP = this;
        if (s.IsLabelSet()) labelSets.push_back(&s);
    });
}

// The timer starts for any moving shape of the added subtree, since every tick moves them all.
int world::MakeChild(shape& parent, std::unique_ptr<shape>& s, std::string name) {
    if (!parent.InWorld() || parent.nodeP == nullptr) {
        SetStatusMessage("Cannot make shape child of one not in world!");
        return kNotUnderWorld;
    }
    shape* added = s.get();
    const int result = AddBelow(*parent.nodeP, s, name);
    if (result == kAdded && SubtreeHasMotion(*added)) timer.Start();
    views_.Refresh();
    return result;
}

int world::AddToWorld(std::unique_ptr<shape>& s, std::string name) {
    return MakeChild(*current, s, std::move(name));
}

// --- removing ---

bool world::RemoveFromWorldTree(shapeNode& node) {
    if (node.parent != nullptr) {
        for (shapeNode** link = &node.parent->firstChild; *link; link = &(*link)->nextSibling) {
            if (*link != &node) continue;
            *link = node.nextSibling;
            node.nextSibling = nullptr;
            node.parent = nullptr;
            return true;
        }
    }
    Message("Impossible case in RemoveFromWorldTree!");
    return false;
}

int world::RemoveShape(shape* s, bool destroy, std::vector<std::unique_ptr<shape>>* released) {
    assert((destroy || released) && "shapes kept out of the world need an owner");
    if (s == worldP.get()) return kIsWorld;
    if (s == nullptr || !s->InWorld() || s->nodeP == nullptr) return kNotInWorld;
    shapeNode* node = s->nodeP;
    const shapeNode* parent = node->parent;
    if (!RemoveFromWorldTree(*node)) return kTreeInconsistent;
    std::vector<shapeNode*> leaving;
    std::vector<shapeNode*> pending{node};
    while (!pending.empty()) {
        shapeNode* n = pending.back();
        pending.pop_back();
        leaving.push_back(n);
        const std::size_t firstChild = pending.size();
        for (shapeNode* child = n->firstChild; child; child = child->nextSibling)
            pending.push_back(child);
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
    const bool currentGone = Forget(leaving, parent);
    for (shapeNode* n : leaving) {
        if (shape* t = n->shape) {
            if (destroy) {
                delete t;
            } else {
                t->nodeP = nullptr;
                t->flags &= ~kInWorldFlag;
                t->homeP = nullptr;
                released->emplace_back(t);
            }
        }
        delete n;
    }
    views_.Refresh();
    if (currentGone && !AskNewCurrent()) SetCurrent(worldP.get());
    return kRemoved;
}

// Until a new current object is chosen the world stands in for a removed one, so nothing
// points at a shape that is gone while the question is open. Each list is passed over once
// for the whole subtree. A group left with one member stays as it is; an empty one is freed.
bool world::Forget(const std::vector<shapeNode*>& leaving, const shapeNode* parent) {
    std::unordered_set<const shape*> gone;
    std::unordered_set<const affixGroup*> emptied;
    bool currentGone = false;
    for (shapeNode* n : leaving) {
        UnindexName(*n, n == leaving.front() ? parent : n->parent);
        shape* s = n->shape;
        if (s == nullptr) continue;
        gone.insert(s);
        if (affixGroup* group = s->afxdP) {
            std::erase(group->members, s);
            s->afxdP = nullptr;
            if (group->members.empty()) emptied.insert(group);
        }
        if (current == s) {
            current = worldP.get();
            currentGone = true;
        }
    }
    const auto isGone = [&gone](const shape* s) { return gone.contains(s); };
    std::erase_if(worldShapes, isGone);
    std::erase_if(labelSets, isGone);
    std::erase_if(choices, isGone);
    if (!emptied.empty())
        std::erase_if(affixGroups, [&emptied](const auto& g) { return emptied.contains(g.get()); });
    return currentGone;
}

// Without recursion, whatever the depth: the nodes still to destroy wait on a list, and each
// node's children join it before the node and its shape go.
void world::DestroyBelow(shapeNode& node) {
    std::vector<shapeNode*> pending;
    for (shapeNode* child = node.firstChild; child != nullptr; child = child->nextSibling)
        pending.push_back(child);
    node.firstChild = nullptr;
    while (!pending.empty()) {
        shapeNode* n = pending.back();
        pending.pop_back();
        for (shapeNode* child = n->firstChild; child != nullptr; child = child->nextSibling)
            pending.push_back(child);
        delete n->shape;
        delete n;
    }
}

void world::ClearWorld() {
    DestroyBelow(worldNode);
    worldShapes.clear();
    siblingIndex_.Clear();
    nameIndex_.Clear();
    labelSets.clear();
    choices.clear();
    for (auto& group : affixGroups) group->members.clear();
    affixGroups.clear();
    SetCurrent(worldP.get());
    views_.Refresh();
}

// --- re-projection ---

// --- motion timer ---

void world::MotionTick(int ticks) {
    if (stepping_) return;
    stepping_ = true;
    AdvanceMotions(worldShapes, ticks);
    stepping_ = false;
    views_.Refresh();
}

void world::RemakeInViews(shape& s) {
    if (!s.RemakeBody() || !s.InWorld()) return;
    s.SetReproject(true);
    if (!viewDisplays_) return;
    viewDisplays_([&s](display& d) {
        s.ForEachInSubtree([&d](shape& t) {
            t.SetReproject(true);
            t.ReProject(d);
        });
    });
}

// --- names ---

std::size_t world::siblingKeyHash::operator()(const siblingKey& k) const {
    // The parent's address is spread over every bit before it joins the name's hash, so the
    // children of different parents with the same names land far apart.
    const auto parent = reinterpret_cast<std::uintptr_t>(k.parent);
    return std::hash<std::string>()(k.folded) ^ (parent * 0x9E3779B97F4A7C15ull >> 7);
}

void world::IndexName(shapeNode& node) {
    siblingIndex_[{node.parent, Folded(node.name)}].Add(&node);
    if (node.shape != nullptr) nameIndex_[node.name].Add(node.shape);
}

void world::UnindexName(shapeNode& node, const shapeNode* parent) {
    const siblingKey key{parent, Folded(node.name)};
    if (holders<shapeNode>* found = siblingIndex_.Find(key); found && found->Remove(&node))
        siblingIndex_.Erase(key);
    if (node.shape == nullptr) return;
    if (holders<shape>* found = nameIndex_.Find(node.name); found && found->Remove(node.shape))
        nameIndex_.Erase(node.name);
}

shapeNode* world::SiblingNamedInList(shapeNode* first, const std::string& name) {
    for (shapeNode* node = first; node != nullptr; node = node->nextSibling)
        if (SameNameIgnoringCase(node->name, name)) return node;
    return nullptr;
}

// The index answers for a list headed by the first child of a parent: a name held by one child
// of that parent is that child; a name held by several (a subtree built outside the world may
// repeat one) is settled by the walk. A name held by none is "none" only when the list's head
// is indexed, that is when the list is this world's.
shapeNode* world::SiblingNamed(shapeNode* first, const std::string& name) const {
    if (first == nullptr) return nullptr;
    const shapeNode* parent = first->parent;
    if (parent == nullptr || parent->firstChild != first) return SiblingNamedInList(first, name);
    if (const holders<shapeNode>* found = siblingIndex_.Find({parent, Folded(name)}))
        return found->Size() == 1 ? found->Front() : SiblingNamedInList(first, name);
    const holders<shapeNode>* head = siblingIndex_.Find({parent, Folded(first->name)});
    if (head != nullptr && head->Contains(first)) return nullptr;
    return SiblingNamedInList(first, name);
}

bool world::ChildNamed(const shapeNode& parent, const std::string& name) const {
    return SiblingNamed(parent.firstChild, name) != nullptr;
}

shape* world::FindInWorld(const std::string& name) const {
    const holders<shape>* found = nameIndex_.Find(name);
    return found == nullptr ? nullptr : found->Front();
}

// --- current object ---

void world::SetCurrent(shape* s) {
    if (s == nullptr || s->nodeP == nullptr || !s->InWorld()) {
        SetStatusMessage("Cannot make non-world shape the current one!");
        return;
    }
    current = s;
    if (showCurrent_) showCurrent_(s->nodeP->name);
}

bool world::AskNewCurrent(bool repeat) {
    for (;;) {
        std::string name;
        if (!AskText("Enter name of new current object: ", name)) return false;
        if (shape* s = FindInWorld(name)) {
            SetCurrent(s);
            return true;
        }
        Message("Object named " + name + " does not exist!");
        if (!repeat) return false;
    }
}

// --- affix groups ---

void world::AffixTo(shape& a, shape& b) {
    if (!CheckAffix(&b)) return;
    if (a.afxdP == nullptr) {
        auto group = std::make_unique<affixGroup>();
        group->members.push_back(&a);
        a.afxdP = group.get();
        affixGroups.push_back(std::move(group));
    }
    a.afxdP->members.push_back(&b);
    b.afxdP = a.afxdP;
}

}  // namespace tarn
