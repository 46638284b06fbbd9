// What the views provide to the shapes of one world, installed by the layers above.
//
// The shapes refresh the views after changes made to shapes in the world, fit bounds with the
// active view's camera, and make bounding blocks, but the views and the polyhedral bodies live
// in later layers. Each world owns one viewHooks (world::Views) that holds those services as
// functions installed by whoever shows that world; with nothing installed the shapes work
// alone: refreshing does nothing, there is no active camera and no bounding shape can be made.
// A shape reaches the hooks of the world it is in (RefreshViewsOf); a shape in no world
// refreshes nothing.
#pragma once

#include <functional>
#include <memory>

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"

namespace tarn {

class shape;
struct camera;

// Makes the bounding shape of MakeBound: a box with the edge lengths given, placed by the frame
// (its corner at the origin, its edges along the frame's axes). Installed with the polyhedral
// bodies, where it makes a `block`.
using boundShapeMaker =
    std::function<std::unique_ptr<shape>(const vector3& lengths, const frame& placement)>;

class viewHooks {
public:
    // Redraws every view (the inactive one first).
    void SetRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }
    // Refreshes the views, or only notes that they are due while a refreshBatch lives.
    void Refresh();

    // The camera of the active view; false when there is no view.
    void SetActiveCamera(std::function<bool(camera&)> activeCamera) {
        activeCamera_ = std::move(activeCamera);
    }
    bool ActiveCamera(camera& cam) const { return activeCamera_ && activeCamera_(cam); }

    void SetBoundShapeMaker(boundShapeMaker maker) { boundMaker_ = std::move(maker); }
    // Null when no maker is installed.
    std::unique_ptr<shape> MakeBoundShape(const vector3& lengths, const frame& placement) const;

private:
    friend class refreshBatch;

    std::function<void()> refresh_;
    int batches_ = 0;
    bool refreshDue_ = false;
    std::function<bool(camera&)> activeCamera_;
    boundShapeMaker boundMaker_;
};

// While one lives, Refresh of its hooks only notes that the views are due; when the last one
// ends the views are refreshed once if any refresh was asked for. A change of many shapes (a
// file read, an image restored) redraws once instead of once a shape.
class refreshBatch {
public:
    explicit refreshBatch(viewHooks& views);
    ~refreshBatch();
    refreshBatch(const refreshBatch&) = delete;
    refreshBatch& operator=(const refreshBatch&) = delete;

private:
    viewHooks& views_;
};

// Refreshes the views of the world s is in; nothing for a shape in no world.
void RefreshViewsOf(const shape& s);

}  // namespace tarn
