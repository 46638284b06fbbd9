#include "shapes/view_box.h"

#include <algorithm>

namespace tarn {

namespace {

// Frame with the box axes as columns; the x and z columns carry the given signs.
frame AxesFrame(const viewBox& box, float sign, const point3& origin) {
    frame f;
    FrameFromAxes(Scale(sign, box.axes[0]), box.axes[1], Scale(sign, box.axes[2]), origin, f);
    return f;
}

}  // namespace

void StartViewBox(viewBox& box, const frame& cameraView) {
    frame g;
    InvertRigid(cameraView, g);
    box = viewBox{};
    box.axes[0] = Negate(XAxis(g));
    box.axes[1] = YAxis(g);
    box.axes[2] = Negate(ZAxis(g));
}

void AddPointsToViewBox(viewBox& box, int n, const point3* points, const frame& f) {
    box.added = true;
    for (int i = 0; i < n; ++i) {
        const point3 w = ApplyToPoint(f, points[i]);
        const bool empty = !(box.minimum[0] < 1e6f);
        for (int k = 0; k < 3; ++k) {
            const float d = Dot(w, box.axes[k]);
            if (empty) {
                box.minimum[k] = box.maximum[k] = d;
            } else if (d < box.minimum[k]) {
                box.minimum[k] = d;
            } else if (d > box.maximum[k]) {
                box.maximum[k] = d;
            }
        }
    }
}

camera FitViewBox(const viewBox& box, float aspect) {
    float extent[3], centre[3];
    for (int k = 0; k < 3; ++k) {
        extent[k] = box.maximum[k] - box.minimum[k];
        centre[k] = 0.5f * (box.maximum[k] + box.minimum[k]);
    }
    const float e = std::max({extent[0], extent[1], extent[2]});
    float distance = (e + 0.5f) * 0.9f;
    if (aspect > 0) {
        const float needed =
            0.5f * extent[2] + std::max(0.5f * extent[0], 0.5f * extent[1] / aspect);
        distance = std::max(distance, needed);
    }
    point3 eye = Scale(centre[0], box.axes[0]);
    eye = Add(eye, Scale(centre[1], box.axes[1]));
    eye = Add(eye, Scale(centre[2] - distance, box.axes[2]));
    camera fitted;
    InvertRigid(AxesFrame(box, -1.0f, eye), fitted.view);
    fitted.focal = 1.0f;
    return fitted;
}

void ViewBoxExtent(const viewBox& box, frame& corner, vector3& extents) {
    point3 origin;
    for (int k = 0; k < 3; ++k) origin = Add(origin, Scale(box.minimum[k], box.axes[k]));
    corner = AxesFrame(box, 1.0f, origin);
    extents = {box.maximum[0] - box.minimum[0], box.maximum[1] - box.minimum[1],
               box.maximum[2] - box.minimum[2]};
}

}  // namespace tarn
