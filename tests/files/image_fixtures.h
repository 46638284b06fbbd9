// Worlds for the world image tests and the seed images of the fuzz targets: one shape of every
// kind, a group with a subtree, a bound, a description, a texture and affix groups.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "animation/motions.h"
#include "shapes/curves/ellipse.h"
#include "shapes/discrete/block.h"
#include "shapes/discrete/poly_curve.h"
#include "shapes/discrete/pwl_curve.h"
#include "shapes/dummy_shape.h"
#include "shapes/world.h"
#include "tests/support/kind_samples.h"

namespace tarn::test {

// Adds s below parent as name; the shape, for further links.
inline shape* Put(world& w, shape& parent, std::unique_ptr<shape> s, const std::string& name) {
    shape* added = s.get();
    return w.MakeChild(parent, s, name) == kAdded ? added : nullptr;
}

inline std::vector<point3> Square() { return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}; }

// Shapes below the world's root that AddEveryKind adds besides the kind samples: the group
// "parts" and its subtree.
inline constexpr int kPartsSubtree = 5;

// A frame motion on "box", a motion along a polyline on "lid" and one along a circle on
// "wheel".
inline void AddMotions(world& w) {
    frame turn = kIdentityFrame;
    turn[12] = 0.1f;
    w.FindInWorld("box")->SetMotion(std::make_unique<frameMotion>(turn));
    auto line = std::make_unique<pwlCurve>(std::vector<point3>{{0, 0, 0}, {2, 0, 0}, {2, 2, 1}});
    line->MakeBody();
    w.FindInWorld("lid")->SetMotion(
        std::make_unique<pathMotion>(std::make_unique<pwlPath>(std::move(line))));
    w.FindInWorld("wheel")->SetMotion(
        std::make_unique<pathMotion>(std::make_unique<smoothPath>(std::make_unique<circle>(3.0f))));
}

// Every kind sample below the world, each under its label; then a group "parts" holding a
// subtree three deep: a textured, bounded block "box" with a circle "wheel" and below it a
// polygon "outline", and a block "lid"; box, lid and wheel move (AddMotions).
inline void AddEveryKind(world& w) {
    shape& root = w.Root();
    for (const kindSample& sample : EveryKindSample()) Put(w, root, sample.make(), sample.label);
    shape* parts = Put(w, root, std::make_unique<dummyShape>(), "parts");
    parts->SetDescription("Group of parts");
    shape* box = Put(w, *parts, std::make_unique<block>(1, 2, 3), "box");
    box->SetHue(MakeColour(200, 10, 30));
    box->SetBound(new block(2, 3, 4));
    auto checker = std::make_unique<texture>();
    checker->name = "res/checker.bmp";
    checker->width = checker->height = 128;
    checker->byteSize = 128 * 128 * 3;
    box->SetTexture(std::move(checker));
    shape* wheel = Put(w, *box, std::make_unique<circle>(2.0f), "wheel");
    Put(w, *wheel, std::make_unique<polyCurve>(Square()), "outline");
    Put(w, *parts, std::make_unique<block>(1, 1, 1), "lid");
    AddMotions(w);
}

// Every kind, with two affix groups: box with lid, and the first two kind samples.
inline void AddAffixedWorld(world& w) {
    AddEveryKind(w);
    w.AffixTo(*w.FindInWorld("box"), *w.FindInWorld("lid"));
    w.AffixTo(*w.FindInWorld(EveryKindSample()[0].label),
              *w.FindInWorld(EveryKindSample()[1].label));
}

// The listings of the world's shapes in tree order, each after its node's name.
inline std::string TreeListing(const world& w) {
    std::ostringstream out;
    std::vector<const shapeNode*> pending{&w.worldNode};
    while (!pending.empty()) {
        const shapeNode* node = pending.back();
        pending.pop_back();
        out << "[" << node->name << "]\n";
        node->shape->Print(out);
        std::vector<const shapeNode*> children;
        for (const shapeNode* c = node->firstChild; c; c = c->nextSibling) children.push_back(c);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return out.str();
}

}  // namespace tarn::test
