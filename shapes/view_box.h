// The view box: the extent of a set of points along the axes of a camera, used to move a
// camera so that a shape or a subtree fills the view.
//
// Start takes a world-to-camera matrix C. Its inverse G has the camera's axes as columns; the
// x and z columns are negated, so the box axes a0, a1, a2 have a2 pointing along the viewing
// direction. Points are added in a shape's local coordinates with the shape's frame; each one
// widens, per axis, the interval of its projections. Fit keeps the camera's orientation and
// places its eye in front of the box, at the box centre's a0 and a1 values and
// (e + 0.5) x 0.9 before the centre along a2, where e is the largest extent, or further back
// when the view's aspect needs it to show the whole box.
#pragma once

#include "geometry/frame.h"
#include "geometry/vector3.h"
#include "shapes/display.h"

namespace tarn {

struct viewBox {
    vector3 axes[3];
    float minimum[3] = {1e6f, 1e6f, 1e6f};
    float maximum[3] = {-1e6f, -1e6f, -1e6f};
    bool added = false;  // whether any point was added since the start
};

// A view box is the caller's own: a fit or a bound makes one, lets the shapes add their points
// to it and reads it.
void StartViewBox(viewBox& box, const frame& cameraView);
// n points in the local coordinates of a shape whose frame is f.
void AddPointsToViewBox(viewBox& box, int n, const point3* points, const frame& f);
// The camera that keeps cameraView's orientation and looks at the box; focal length 1.0. The
// eye is (e + 0.5) x 0.9 before the centre; given the aspect a of the view (its window is
// [-1, 1] x [-a, a] at the focal distance), it moves back as far as the whole box needs to be
// seen: the front face of the box, ez / 2 before the centre, must lie at least ex / 2 and
// ey / (2 a) before the eye.
camera FitViewBox(const viewBox& box, float aspect = 0);
// The box as a frame on the box axes at its minimum corner, and its extents along them.
void ViewBoxExtent(const viewBox& box, frame& corner, vector3& extents);

}  // namespace tarn
