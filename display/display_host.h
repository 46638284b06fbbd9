// What a display needs from the view that owns it: camera moves computed by the display
// (spin, pan, pointing) become that view's camera, and some switches redraw every view.
#pragma once

#include "geometry/frame.h"

namespace tarn {

class displayHost {
public:
    virtual ~displayHost() = default;
    // Makes camToWorld (a camera-to-world frame) the view's camera, focal length kept; redraws.
    virtual void SetCameraFrame(const frame& camToWorld) = 0;
    // Re-applies the view's camera record to the display and redraws the view.
    virtual void ReapplyCamera() = 0;
    // Redraws all views shown.
    virtual void RefreshViews() = 0;
};

}  // namespace tarn
