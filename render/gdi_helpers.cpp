/*
 * Draws text, crosses and arrows through a gdiDevice in view pixels. World points are first
 * projected by the display's WorldToScreen, and each line then passes through Stroke, which clips
 * it before it reaches the device. Strokes use whatever pen is current, so the drawing functions
 * set theirs first.
 */
#include "render/gdi_helpers.h"

#include <algorithm>
#include <cmath>

#include "render/overlay_font.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Narrows [t0, t1] by the side p t <= q; false when nothing is left.
bool ClipSide(double p, double q, double& t0, double& t1) {
    // A segment parallel to this side is kept or dropped whole, by which side of the edge it lies
    // on.
    if (p == 0) return q >= 0;
    const double t = q / p;
    // Negative p means the segment enters across this edge, so t can raise the start t0; positive
    // p means it leaves, so t can lower the end t1.
    if (p < 0) {
        if (t > t1) return false;
        if (t > t0) t0 = t;
    } else {
        if (t < t0) return false;
        if (t < t1) t1 = t;
    }
    return true;
}

int Floor(double v) { return static_cast<int>(std::floor(v)); }

void Stroke(gdiDevice& device, const display& d, int x1, int y1, int x2, int y2) {
    if (!ClipSegmentToView(d, x1, y1, x2, y2)) return;
    device.MoveTo(x1, y1);
    device.LineTo(x2, y2);
}

}  // namespace

void WriteString(gdiDevice& device, int style, int x, int y, int count, const std::string& text,
                 std::uint32_t colour) {
    // A negative count draws nothing, and a count beyond the text is cut to its length.
    const std::size_t n = count < 0 ? 0 : std::min<std::size_t>(count, text.size());
    if (style == 0) {
        device.TextOut(x, y, text.substr(0, n), colour);
    } else if (style == 1) {
        for (std::size_t i = 0; i < n; ++i, y += TextHeight())
            device.TextOut(x, y, text.substr(i, 1), colour);
    } else {
        Message("Unknown style in WriteString!");
    }
}

void DrawText(gdiDevice& device, int x, int y, const std::string& text, int count) {
    WriteString(device, 0, x, y, count, text, kViewTextColour);
}

bool ClipSegmentToView(const display& d, int& x1, int& y1, int& x2, int& y2) {
    const double xmax = d.width + 1 - 0.001, ymax = d.height + 1 - 0.001;
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    // For a view 100 wide, the segment (-50, 10) to (50, 10) has dx = 100. The left side gives t =
    // -50 / -100 = 0.5, so t0 becomes 0.5 and the kept part runs from (0, 10) to (50, 10). The
    // ends are written after all four sides pass, so a rejected segment leaves them unchanged.
    if (!ClipSide(-dx, x1 - 0.0, t0, t1) || !ClipSide(dx, xmax - x1, t0, t1) ||
        !ClipSide(-dy, y1 - 0.0, t0, t1) || !ClipSide(dy, ymax - y1, t0, t1))
        return false;
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    const double bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = static_cast<int>(std::floor(ax)), y1 = static_cast<int>(std::floor(ay));
    x2 = static_cast<int>(std::floor(bx)), y2 = static_cast<int>(std::floor(by));
    return true;
}

void DrawCross(gdiDevice& device, const display& d, int px, int py) {
    device.SetPen(kPenSolid, 1, kViewForeground);
    Stroke(device, d, px, py - 3, px, py + 3);
    Stroke(device, d, px - 3, py, px + 3, py);
}

void DrawControlPoints(gdiDevice& device, const display& d, int n, const point3* points,
                       const frame& f) {
    for (int i = 0; i < n; ++i) {
        const point3 w = ApplyToPoint(f, points[i]);
        // WorldToScreen fills the pixel and reports whether to draw; a point it refuses gets no
        // cross.
        int pixel[2] = {0, 0};
        if (d.WorldToScreen(w.x, w.y, w.z, pixel)) DrawCross(device, d, pixel[0], pixel[1]);
    }
}

void DrawArrow(gdiDevice& device, const display& d, const point3& p, const vector3& direction) {
    const point3 tip = Add(p, Scale(2.0f, direction));
    int tail[2] = {0, 0}, head[2] = {0, 0};
    d.WorldToScreen(p.x, p.y, p.z, tail);
    d.WorldToScreen(tip.x, tip.y, tip.z, head);
    device.SetPen(kPenSolid, 1, kViewForeground);
    Stroke(device, d, tail[0], tail[1], head[0], head[1]);
    const double sx = double(head[0]) - tail[0], sy = double(head[1]) - tail[1];
    const double length = std::sqrt(sx * sx + sy * sy);
    // Both ends fall on the same pixel when the direction points along the line of sight. There is
    // then no screen direction to divide by, so a fixed V opening upwards stands for the head.
    if (length < 1e-6) {
        Stroke(device, d, head[0], head[1], head[0] + 3, head[1] - 5);
        Stroke(device, d, head[0], head[1], head[0] - 3, head[1] - 5);
        return;
    }
    const double ux = sx / length, uy = sy / length;
    // Each stroke goes 9 pixels back along the shaft and 4 to one side. For a tail at (10, 10) and
    // a head at (30, 10), ux = 1 and uy = 0, so the strokes end at (21, 6) and (21, 14).
    for (int side : {1, -1}) {
        const int x = head[0] - Floor(9 * ux) - side * Floor(4 * -uy);
        const int y = head[1] - Floor(9 * uy) - side * Floor(4 * ux);
        Stroke(device, d, head[0], head[1], x, y);
    }
}

}  // namespace tarn
