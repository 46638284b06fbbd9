// Adding to and removing from the world tree, the current object, affix groups and the
// re-projection after a change of resolution.
#include "shapes/world.h"

#include <algorithm>
#include <cassert>
#include <cctype>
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

// Asks for another name while parent already has a child of this name; false when the user
// declines or cancels.
bool ResolveNameClash(const shapeNode& parent, std::string& name) {
    while (world::ChildNamed(parent, name)) {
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
    if (!ResolveNameClash(parent, name)) return kNameClash;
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
            if (NoOpenGL()) {
                s.PrepareBody();
                s.SetReproject(true);
            }
        }
        worldShapes.push_back(&s);
        s.flags |= kInWorldFlag;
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
    RefreshViews();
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
    if (!RemoveFromWorldTree(*node)) return kTreeInconsistent;
    bool currentGone = false;
    ExitWorld(node, destroy, released, currentGone);
    RefreshViews();
    if (currentGone && !AskNewCurrent()) SetCurrent(worldP.get());
    return kRemoved;
}

void world::ExitWorld(shapeNode* node, bool destroy, std::vector<std::unique_ptr<shape>>* released,
                      bool& currentGone) {
    shapeNode* child = node->firstChild;
    if (shape* t = node->shape) {
        if (Forget(*t)) currentGone = true;
        if (destroy) {
            delete t;
        } else {
            t->nodeP = nullptr;
            t->flags &= ~kInWorldFlag;
            released->emplace_back(t);
        }
    }
    delete node;
    while (child != nullptr) {
        shapeNode* next = child->nextSibling;
        ExitWorld(child, destroy, released, currentGone);
        child = next;
    }
}

// Until a new current object is chosen the world stands in for a removed one, so nothing
// points at a shape that is gone while the question is open.
bool world::Forget(shape& s) {
    std::erase(worldShapes, &s);
    std::erase(labelSets, &s);
    std::erase(choices, &s);
    LeaveAffixGroup(s);
    if (current != &s) return false;
    current = worldP.get();
    return true;
}

// A group left with one member stays as it is; an empty one is freed.
void world::LeaveAffixGroup(shape& s) {
    affixGroup* group = s.afxdP;
    if (group == nullptr) return;
    std::erase(group->members, &s);
    s.afxdP = nullptr;
    if (group->members.empty())
        std::erase_if(affixGroups, [group](const auto& g) { return g.get() == group; });
}

void world::DestroyBelow(shapeNode& node) {
    shapeNode* child = node.firstChild;
    node.firstChild = nullptr;
    while (child != nullptr) {
        shapeNode* next = child->nextSibling;
        DestroyBelow(*child);
        delete child->shape;
        delete child;
        child = next;
    }
}

void world::ClearWorld() {
    DestroyBelow(worldNode);
    worldShapes.clear();
    labelSets.clear();
    choices.clear();
    for (auto& group : affixGroups) group->members.clear();
    affixGroups.clear();
    SetCurrent(worldP.get());
    RefreshViews();
}

// --- re-projection ---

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

shapeNode* world::SiblingNamed(shapeNode* first, const std::string& name) {
    for (shapeNode* node = first; node != nullptr; node = node->nextSibling)
        if (SameNameIgnoringCase(node->name, name)) return node;
    return nullptr;
}

bool world::ChildNamed(const shapeNode& parent, const std::string& name) {
    return SiblingNamed(parent.firstChild, name) != nullptr;
}

shape* world::FindInWorld(const std::string& name) const {
    for (shape* s : worldShapes)
        if (s->nodeP->name == name) return s;
    return nullptr;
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
