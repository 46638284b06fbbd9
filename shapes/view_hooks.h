// What the world and the views provide to the shapes, installed by the layers above.
//
// The shapes refresh the views after changes made to shapes in the world, remake a body in the
// views after its resolution changed, fit bounds with the active view's camera, and make
// bounding blocks, but the views, the world and the polyhedral bodies live in later layers. Each
// of those services is a function installed here; with nothing installed the shapes work alone:
// refreshing does nothing, a new resolution only remakes the body, there is no active camera,
// no bounding shape can be made and OpenGL counts as available.
#pragma once

#include <functional>
#include <memory>

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"

namespace tarn {

class shape;

// Redraws every view (the inactive one first).
void SetRefreshViewsHook(std::function<void()> refresh);
void RefreshViews();

// While one lives, RefreshViews only notes that the views are due; when the last one ends the
// views are refreshed once if any refresh was asked for. A change of many shapes (a file read,
// an image restored) redraws once instead of once a shape.
class refreshBatch {
public:
    refreshBatch();
    ~refreshBatch();
    refreshBatch(const refreshBatch&) = delete;
    refreshBatch& operator=(const refreshBatch&) = delete;
};

// Rebuilds a shape's body after a change of its resolution. The view area installs the world's
// RemakeInViews; with nothing installed the body is only remade (RemakeBody).
using resRemakeService = std::function<void(shape&)>;
void SetResRemakeService(resRemakeService service);
void RemakeAfterResChange(shape& s);

// The camera of the active view; false when there is no view.
void SetActiveCameraHook(std::function<bool(camera&)> activeCamera);
bool ActiveCamera(camera& cam);

// Set by the views when no OpenGL context could be made: shapes entering the world then
// prepare and project their bodies for 2-D drawing.
void SetNoOpenGL(bool noOpenGL);
bool NoOpenGL();

// Makes the bounding shape of MakeBound: a box with the edge lengths given, placed by the frame
// (its corner at the origin, its edges along the frame's axes). Installed with the polyhedral
// bodies, where it makes a `block`.
using boundShapeMaker =
    std::function<std::unique_ptr<shape>(const vector3& lengths, const frame& placement)>;
void SetBoundShapeMaker(boundShapeMaker maker);
// Null when no maker is installed.
std::unique_ptr<shape> MakeBoundShape(const vector3& lengths, const frame& placement);

}  // namespace tarn
