#include "display/clip_pen.h"

#include <algorithm>

#include "display/display_math.h"
#include "shapes/gdi_device.h"

namespace tarn {

namespace {

void ScreenPosition(const display& dpy, const clipPoint& c, int& px, int& py) {
    float sx = 0, sy = 0;
    dpy.ClipToScreenNC(c, sx, sy);
    px = FloorPixel(sx);
    py = FloorPixel(sy);
}

void MovePen(const display& dpy, gdiDevice& device, const clipPoint& c) {
    int px = 0, py = 0;
    ScreenPosition(dpy, c, px, py);
    device.MoveTo(px, py);
}

void DrawLine(const display& dpy, gdiDevice& device, const clipPoint& c) {
    int px = 0, py = 0;
    ScreenPosition(dpy, c, px, py);
    device.LineTo(px, py);
}

clipPoint Between(const clipPoint& a, const clipPoint& b, float t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z),
            a.w + t * (b.w - a.w)};
}

}  // namespace

clipPen::end clipPen::Classify(const clipPoint& clip) const {
    end e;
    e.p = clip;
    const float w = sides_ == 6 ? clip.w : 1.0f;
    const float values[6] = {clip.x, w - clip.x, clip.y, w - clip.y, clip.z, w - clip.z};
    for (int i = 0; i < sides_; ++i) {
        e.b[i] = values[i];
        if (values[i] < 0) e.code |= 1 << i;
    }
    return e;
}

void clipPen::DrawClipped(const display& dpy, gdiDevice& device, const end& next) const {
    float entry = 0, exit = 1;
    for (int i = 0; i < sides_; ++i) {
        const int bit = 1 << i;
        if (!((prev_.code | next.code) & bit)) continue;
        // LineTo has rejected shared bits, so exactly one end is negative here and the divisor
        // cannot be zero. With w = 1 and x going from -1 to 3, side 0 gives entry -1 / -4 = 0.25
        // and side 1 gives exit 2 / 4 = 0.5, the points x = 0 and x = 1.
        const float t = prev_.b[i] / (prev_.b[i] - next.b[i]);
        if (prev_.code & bit) entry = std::max(entry, t);
        if (next.code & bit) exit = std::min(exit, t);
    }
    // The segment leaves one side before it has entered past another, so it misses the volume.
    if (exit < entry) return;
    if (prev_.code != 0) MovePen(dpy, device, Between(prev_.p, next.p, entry));
    DrawLine(dpy, device, next.code != 0 ? Between(prev_.p, next.p, exit) : next.p);
}

void clipPen::LineTo(const display& dpy, gdiDevice& device, const clipPoint& clip, bool draw) {
    const end next = Classify(clip);
    if (!draw) {
        if (next.code == 0) MovePen(dpy, device, clip);
    } else if ((prev_.code & next.code) != 0) {
        // Both ends beyond the same side: nothing of the segment is visible.
    } else if ((prev_.code | next.code) == 0) {
        DrawLine(dpy, device, clip);
    } else {
        DrawClipped(dpy, device, next);
    }
    prev_ = next;
}

void clipPen::Segment(const display& dpy, gdiDevice& device, const clipPoint& c1,
                      const clipPoint& c2) {
    prev_ = Classify(c1);
    if (prev_.code == 0) MovePen(dpy, device, c1);
    LineTo(dpy, device, c2, true);
}

}  // namespace tarn
