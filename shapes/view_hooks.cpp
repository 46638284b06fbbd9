#include "shapes/view_hooks.h"

#include <utility>

#include "shapes/shape.h"

namespace tarn {

namespace {

struct installedHooks {
    std::function<void()> refresh;
    int batches = 0;
    bool refreshDue = false;
    std::function<bool(camera&)> activeCamera;
    boundShapeMaker boundMaker;
    bool noOpenGL = false;
};

installedHooks& Hooks() {
    static installedHooks hooks;
    return hooks;
}

resRemakeService& InstalledService() {
    static resRemakeService service;
    return service;
}

}  // namespace

void SetRefreshViewsHook(std::function<void()> refresh) { Hooks().refresh = std::move(refresh); }

void RefreshViews() {
    if (Hooks().batches > 0) {
        Hooks().refreshDue = true;
        return;
    }
    if (Hooks().refresh) Hooks().refresh();
}

refreshBatch::refreshBatch() { ++Hooks().batches; }

refreshBatch::~refreshBatch() {
    if (--Hooks().batches > 0 || !Hooks().refreshDue) return;
    Hooks().refreshDue = false;
    RefreshViews();
}

void SetResRemakeService(resRemakeService service) { InstalledService() = std::move(service); }

void RemakeAfterResChange(shape& s) {
    if (InstalledService()) {
        InstalledService()(s);
    } else {
        s.RemakeBody();
    }
}

void SetActiveCameraHook(std::function<bool(camera&)> activeCamera) {
    Hooks().activeCamera = std::move(activeCamera);
}

bool ActiveCamera(camera& cam) { return Hooks().activeCamera && Hooks().activeCamera(cam); }

void SetNoOpenGL(bool noOpenGL) { Hooks().noOpenGL = noOpenGL; }

bool NoOpenGL() { return Hooks().noOpenGL; }

void SetBoundShapeMaker(boundShapeMaker maker) { Hooks().boundMaker = std::move(maker); }

std::unique_ptr<shape> MakeBoundShape(const vector3& lengths, const frame& placement) {
    if (!Hooks().boundMaker) return nullptr;
    return Hooks().boundMaker(lengths, placement);
}

}  // namespace tarn
