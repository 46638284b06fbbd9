// Subtree operations of shapes, and the description, bound and motion a shape owns.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "shapes/shape.h"
#include "shapes/view_hooks.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Pre-order without recursion, so that a subtree of any depth can be walked: a node, then its
// children's subtrees in sibling order. The nodes still to visit wait on a list (a leaf, the
// common case, needs none); the top's own siblings are not part of the walk.
void VisitNode(shapeNode& top, const std::function<void(shape&)>& visit) {
    if (top.shape != nullptr) visit(*top.shape);
    if (top.firstChild == nullptr) return;
    std::vector<shapeNode*> pending;
    const auto pushChildren = [&pending](const shapeNode& node) {
        const std::size_t first = pending.size();
        for (shapeNode* child = node.firstChild; child != nullptr; child = child->nextSibling)
            pending.push_back(child);
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first), pending.end());
    };
    pushChildren(top);
    while (!pending.empty()) {
        shapeNode* node = pending.back();
        pending.pop_back();
        if (node->shape != nullptr) visit(*node->shape);
        pushChildren(*node);
    }
}

}  // namespace

// --- subtree operations ---

void shape::ForEachInSubtree(const std::function<void(shape&)>& visit) {
    // A shape without a node counts as a subtree of one, so the tree operations below also work on
    // free shapes.
    if (nodeP == nullptr) {
        visit(*this);
        return;
    }
    VisitNode(*nodeP, visit);
}

void shape::SetTreeHue(colour c) {
    ForEachInSubtree([c](shape& s) { s.SetHue(c); });
    if (InWorld()) RefreshViewsOf(*this);
}

// The copies are made before the given texture is handed over, so a first shape that takes
// no texture cannot leave the others copying a discarded one.
void shape::SetTreeTexture(std::unique_ptr<texture> t) {
    std::vector<shape*> visited;
    ForEachInSubtree([&visited](shape& s) { visited.push_back(&s); });
    for (std::size_t i = 1; i < visited.size(); ++i)
        visited[i]->SetTexture(t ? t->Copy() : nullptr);
    visited.front()->SetTexture(std::move(t));
    if (InWorld()) RefreshViewsOf(*this);
}

void shape::Hide() {
    ForEachInSubtree([](shape& s) { s.SetVisible(false); });
    if (InWorld()) RefreshViewsOf(*this);
}

void shape::Show() {
    ForEachInSubtree([](shape& s) { s.SetVisible(true); });
    if (InWorld()) RefreshViewsOf(*this);
}

void shape::TransformTree(const frame& m) {
    ForEachInSubtree([&m](shape& s) { s.Transform(m); });
}

void shape::TranslateTree(const vector3& v) {
    ForEachInSubtree([&v](shape& s) { s.Translate(v); });
}

void shape::TransformAffixed(const frame& m) {
    if (afxdP == nullptr) {
        TransformTree(m);
        return;
    }
    // This shape gets no move of its own here, so it has to be listed among the members to move
    // with them.
    for (shape* member : afxdP->members) member->TransformTree(m);
}

void shape::TranslateAffixed(const vector3& v) {
    if (afxdP == nullptr) {
        TranslateTree(v);
        return;
    }
    for (shape* member : afxdP->members) member->TranslateTree(v);
}

// --- description, bound, motion ---

void shape::SetDescription(const char* text) {
    // Null keeps the old description, while an empty string replaces it.
    if (text != nullptr) descriptionP = std::string(text);
}

bool shape::SetBound(shape* b) {
    // On refusal b is not taken over and the old bound stays. Null passes the check, so it removes
    // the bound.
    if (!CheckBound(b)) return false;
    boundP.reset(b);
    return true;
}

void shape::StartMoving() {
    if (!motionP) {
        Message("Can only start moving an object that has a motion!");
        return;
    }
    motionP->active = true;
}

void shape::StopMoving() {
    if (!motionP) {
        Message("Can only stop moving an object that has a motion!");
        return;
    }
    motionP->active = false;
}

void shape::SetMotion(std::unique_ptr<motion> m) {
    motionP = std::move(m);
    point3 start;
    if (!motionP || !motionP->GetPathStart(start)) return;
    SetOrigin(frameOf, start);
    SetReproject(true);
    RefreshViewsOf(*this);
}

bool CheckAffix(const shape* s) {
    if (s == nullptr) return true;
    if (s->afxdP != nullptr) {
        Message("Cannot yet affix an affixed shape!");
        return false;
    }
    // The reverse of CheckBound: affixing needs a shape in the world, bounding needs one outside
    // it.
    if (!s->InWorld()) {
        Message("Cannot affix shape not in world!");
        return false;
    }
    return true;
}

bool CheckBound(const shape* s) {
    if (s == nullptr) return true;
    if (s->InWorld()) {
        Message("Cannot bound a shape with one in world!");
        return false;
    }
    if (s->afxdP != nullptr) {
        Message("Cannot bound a shape with one that is affixed!");
        return false;
    }
    return true;
}

// The names are gathered bottom up and joined top down, so a deep shape costs its path's length
// and not that length for every level.
std::string TreePath(const shape* s) {
    std::vector<const std::string*> names;
    for (const shapeNode* n = s ? s->nodeP : nullptr; n && n->parent; n = n->parent)
        names.push_back(&n->name);
    // Empty names at the bottom add nothing, not even a separator.
    std::size_t bottom = 0;
    while (bottom < names.size() && names[bottom]->empty()) ++bottom;
    std::string path;
    for (std::size_t i = names.size(); i > bottom; --i) {
        if (i != names.size()) path += '/';
        path += *names[i - 1];
    }
    return path;
}

}  // namespace tarn
