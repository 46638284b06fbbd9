#include "files/teapot.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "files/teapot_data.h"
#include "shapes/dummy_shape.h"
#include "shapes/surfaces/pmsurf.h"
#include "shapes/world.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// The patch resolution of the example in both directions.
constexpr int kTeapotRes = 4;

struct patchGroup {
    const char* name;
    int first, count;  // patches first .. first + count - 1, numbered from 0
};
constexpr patchGroup kGroups[] = {
    {"rim", 0, 4},    {"body", 4, 8}, {"handle", 12, 4},
    {"spout", 16, 4}, {"lid", 20, 8}, {"bottom", 28, 4},
};

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The one-patch surface of a patch's sixteen control points, row by row.
std::unique_ptr<shape> PatchSurface(const std::vector<point3>& points, const teapotPatch& patch) {
    std::vector<point3> net;
    for (int number : patch) net.push_back(points[static_cast<std::size_t>(number - 1)]);
    return BezierPatchesP(1, 1, std::move(net), kTeapotRes, kTeapotRes);
}

// The group's dummy below the teapot, then its patches below it. False after the alert.
bool AddGroup(world& w, shape& teapot, const patchGroup& g, const std::vector<point3>& points,
              const std::vector<teapotPatch>& patches) {
    std::unique_ptr<shape> group = std::make_unique<dummyShape>();
    shape& groupShape = *group;
    if (w.MakeChild(teapot, group, g.name) != kAdded) {
        Message(std::string("Error adding teapot ") + g.name + "!");
        return false;
    }
    for (int i = 1; i <= g.count; ++i) {
        const std::string name = g.name + std::to_string(i);
        std::unique_ptr<shape> s =
            PatchSurface(points, patches[static_cast<std::size_t>(g.first + i - 1)]);
        if (!s || w.MakeChild(groupShape, s, name) != kAdded) {
            Message("Error adding " + name);
            return false;
        }
    }
    return true;
}

}  // namespace

shape* MakeTeapot(world& w) {
    for (const char* name : {kTeapotPointFile, kTeapotIndexFile}) {
        if (!Exists(TeapotFilePath(name))) {
            Message(std::string("File ") + name + " does not exist!");
            return nullptr;
        }
    }
    std::vector<point3> points;
    std::vector<teapotPatch> patches;
    if (!ReadTeapotData(points, patches)) return nullptr;
    std::unique_ptr<shape> teapot = std::make_unique<dummyShape>();
    shape* made = teapot.get();
    if (w.AddToWorld(teapot, "teapot") != kAdded) {
        Message("Error adding teapot!");
        return nullptr;
    }
    for (const patchGroup& g : kGroups)
        if (!AddGroup(w, *made, g, points, patches)) return nullptr;
    return made;
}

// The teapot the world holds: the one made here, or one that came back into the world as a
// copy (an undo, a redo or a restored image replaces the shapes): a shape "teapot" whose
// first group is the rim.
shape* teapotExample::Held() const {
    if (made_ &&
        std::find(w_.worldShapes.begin(), w_.worldShapes.end(), made_) != w_.worldShapes.end())
        return made_;
    shape* s = w_.FindInWorld("teapot");
    if (!s || !s->nodeP) return nullptr;
    for (const shapeNode* c = s->nodeP->firstChild; c; c = c->nextSibling)
        if (c->name == kGroups[0].name) return s;
    return nullptr;
}

shape* teapotExample::Run() {
    if (shape* held = Held()) return made_ = held;
    made_ = MakeTeapot(w_);
    return made_;
}

}  // namespace tarn
