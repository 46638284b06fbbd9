#include "shapes/curves/ctl_marks.h"

#include <cstdint>

#include "shapes/curves/pmspline.h"
#include "shapes/curves/rbspline.h"
#include "shapes/world.h"

namespace tarn {

namespace {

constexpr std::uint32_t kCrossColour = 0xFFFFFF;
constexpr int kArm = 3;

}  // namespace

void MarkControlPoints(gdiDevice& device, const display& d, int n, const point3* points,
                       const frame& f) {
    device.SetXorMode(false);
    device.SetPen(kPenSolid, 1, kCrossColour);
    for (int i = 0; i < n; ++i) {
        const point3 w = ApplyToPoint(f, points[i]);
        int pixel[2] = {0, 0};
        // A point the display cannot map is skipped, and the rest are still drawn.
        if (!d.WorldToScreen(w.x, w.y, w.z, pixel)) continue;
        device.MoveTo(pixel[0], pixel[1] - kArm);
        device.LineTo(pixel[0], pixel[1] + kArm);
        device.MoveTo(pixel[0] - kArm, pixel[1]);
        device.LineTo(pixel[0] + kArm, pixel[1]);
    }
}

void MarkShownControlPoints(const world& w, gdiDevice& device, display& d) {
    for (shape* s : w.worldShapes) {
        if (!s->visible) continue;
        if (rbspline* spline = s->AsRbspline()) {
            if (spline->showCtl) spline->DrawCtlPts(device, d);
        } else if (auto* pms = dynamic_cast<pmspline*>(s); pms != nullptr && pms->showCtl) {
            pms->DrawCtlPts(device, d);
        }
    }
}

}  // namespace tarn
