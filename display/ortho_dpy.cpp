// orthoDpy: projection, window fitting and the mappings of the standard x-y projection.
#include "display/ortho_dpy.h"

#include <algorithm>
#include <cmath>

#include "display/display_math.h"
#include "display/projection_port.h"
#include "shapes/shape.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

orthoDpy::orthoDpy(int width, int height) {
    identifier = 1;
    // Completes the construction: the window's scales and the clip matrix are derived here from
    // the initial x range.
    SetViewport(1, width, height);
}

// The window on the view's own pixels, raised by one pixel row. Screen rows count down from the
// top as height - floor((y - ymin) sy), one row below where the bare window would draw world y;
// the raised window draws it on that row, so that what is drawn, WorldToScreen, WindowToScreen
// and the pick pass all name the same pixel.
void orthoDpy::SetGLProjection(projectionPort& gl) {
    gl.Viewport(0, 0, width, height);
    gl.LoadProjectionIdentity();
    const double row = (double(ymax) - ymin) / height;  // world height of one pixel row
    gl.Ortho(xmin, xmax, ymin + row, ymax + row, -100, 100);
}

void orthoDpy::SetViewport(int full, int w, int h) {
    fullPane = full;
    width = std::max(w, 1);
    height = std::max(h, 1);
    aspect = float(height) * kPixelAspect / float(width);
    FitWindow(xmin, xmax, 0.5f * (ymin + ymax));
    UpdateWclipTr();
}

// The camera matters here for WorldToCamera and GetViewDirection; the clip matrix is computed from
// the window alone.
void orthoDpy::SetCamera(const camera& cam) {
    cameraFrame = cam.view;
    UpdateWclipTr();
}

void orthoDpy::FitWindow(float x0, float x1, float yCentre) {
    const float half = (x1 - x0) * aspect / 2;
    xmin = x0;
    xmax = x1;
    ymin = yCentre - half;
    ymax = yCentre + half;
    // Pixels per world unit, so x1 must be greater than x0.
    sx = width / (xmax - xmin);
    sy = height / (ymax - ymin);
}

void orthoDpy::UpdateWclipTr() {
    if (!stdproj) {
        Message("Unhandled case in orthoDpy::UpdateWclipTr!");
        return;
    }
    WclipTr = frame{};
    // Scale and shift take xmin to 0 and xmax to 1. For x from -10 to 10 they are 0.05 and 0.5, so
    // x = 5 lands at 0.75.
    WclipTr[0] = 1 / (xmax - xmin);
    WclipTr[5] = 1 / (ymax - ymin);
    WclipTr[12] = -xmin / (xmax - xmin);
    WclipTr[13] = -ymin / (ymax - ymin);
}

void orthoDpy::GetWindow(float& x0, float& y0, float& x1, float& y1) const {
    x0 = xmin;
    y0 = ymin;
    x1 = xmax;
    y1 = ymax;
}

void orthoDpy::SetWindow(float x0, float y0, float x1, float y1) {
    // Written as a negated test so that NaN is refused along with reversed or too narrow ranges;
    // the window then stays as it was. Of y0 and y1 only the midpoint is used.
    if (!(x1 - x0 >= kTol)) return;
    FitWindow(x0, x1, 0.5f * (y0 + y1));
}

void orthoDpy::GetViewCenter(point3& p) const {
    p = {0.5f * (xmin + xmax), 0.5f * (ymin + ymax), 0};
}

void orthoDpy::ComposeWclipTr(const frame& f, frame& out) const { Multiply4(WclipTr, f, out); }

bool orthoDpy::WorldToScreen(float x, float y, float z, int pixel[2]) const {
    (void)z;
    pixel[0] = pixel[1] = 0;
    if (!stdproj) return false;
    // Rows as WindowToScreen counts them (the row is floored before it is turned downwards),
    // which is where SetGLProjection draws.
    const float fx = (x - xmin) * sx, fy = (y - ymin) * sy;
    constexpr float kLimit = 2147483648.0f;  // 2^31
    if (!(std::fabs(fx) < kLimit && std::fabs(fy) < kLimit)) return false;
    pixel[0] = FloorPixel(fx);
    pixel[1] = height - FloorPixel(fy);
    return pixel[0] >= 0 && pixel[0] <= width && pixel[1] >= 0 && pixel[1] <= height;
}

void orthoDpy::WorldToClipArray(int n, const point3* points, clipPoint* clip) const {
    for (int i = 0; i < n; ++i) WorldToClip(points[i].x, points[i].y, points[i].z, clip[i]);
}

void orthoDpy::WorldToCamera(const point3& p, point3& out) const {
    out = ApplyToPoint(cameraFrame, p);
}

// In the standard projection w is 1, so x and y are already viewport coordinates and need no
// division.
void orthoDpy::WorldToClip(float x, float y, float z, clipPoint& clip) const {
    if (stdproj)
        clip = {(x - xmin) / (xmax - xmin), (y - ymin) / (ymax - ymin), -z, 1};
    else
        clip = Transform4(WclipTr, x, y, z);
}

bool orthoDpy::WorldToVuport(float x, float y, float z, float& u, float& v) const {
    clipPoint c;
    WorldToClip(x, y, z, c);
    u = c.x;
    v = c.y;
    // True does not mean visible: u and v may lie outside 0 to 1.
    return true;
}

bool orthoDpy::WorldToVuport(float x, float y, float z, vector3& uvz) const {
    WorldToVuport(x, y, z, uvz.x, uvz.y);
    uvz.z = -z;
    return true;
}

static bool InUnit(float t) { return t >= 0 && t <= 1; }

bool orthoDpy::InsideVuport(const clipPoint& c) const {
    if (!stdproj) {
        Message("stdproj false in orthoDpy::InsideVuport!");
        return false;
    }
    return InUnit(c.x) && InUnit(c.y);
}

bool orthoDpy::ClipToVuport(const clipPoint& c, float& u, float& v) const {
    // Set before the tests, so the caller has the coordinates even when the result is false;
    // ClipToScreen returns zeros in that case.
    u = c.x;
    v = c.y;
    if (!stdproj) {
        Message("stdproj false in orthoDpy::ClipToVuport!");
        return false;
    }
    return InUnit(u) && InUnit(v);
}

bool orthoDpy::ClipToScreen(const clipPoint& c, float& px, float& py) const {
    px = py = 0;
    if (!stdproj) {
        Message("stdProj false in orthoDpy::ClipToScreen!");
        return false;
    }
    if (!InUnit(c.x) || !InUnit(c.y)) return false;
    px = c.x * width;
    py = height - c.y * height;
    return true;
}

// Does no range check, which suits the clip pen: it passes points it has already found inside or
// cut to the boundary.
void orthoDpy::ClipToScreenNC(const clipPoint& c, float& px, float& py) const {
    if (!stdproj) Message("stdproj false in orthoDpy::ClipToScreenNC!");
    px = c.x * width;
    py = height - c.y * height;
}

bool orthoDpy::WorldToScreenF(float x, float y, float z, float& px, float& py) const {
    clipPoint c;
    WorldToClip(x, y, z, c);
    return ClipToScreen(c, px, py);
}

void orthoDpy::WindowToScreen(float wx, float wy, int& px, int& py) const {
    px = FloorPixel((wx - xmin) * sx);
    // Floors the height above the bottom edge before flipping, while WorldToScreen flips first.
    // With height 480 and 100.5 pixels above the edge, this gives 380 and WorldToScreen 379.
    py = height - FloorPixel((wy - ymin) * sy);
}

void orthoDpy::ScreenToWindow(int px, int py, float& wx, float& wy) const {
    if (!stdproj) Message("stdproj false in orthoDpy::ScreenToWindow!");
    wx = xmin + px / sx;
    // Row 0 is the top edge, ymax, and row height gives ymin.
    wy = ymax - py / sy;
}

void orthoDpy::ScreenRayOrigin(int px, int py, point3& p) const {
    float wx = 0, wy = 0;
    ScreenToWindow(px, py, wx, wy);
    p = {wx, wy, 0};
}

// The pen remembers the last point between calls, so two polylines on one display must not be
// interleaved.
void orthoDpy::ClipLineTo(gdiDevice& device, const clipPoint& clip, bool draw) {
    pen_.LineTo(*this, device, clip, draw);
}

void orthoDpy::ClipSegment(gdiDevice& device, const clipPoint& c1, const clipPoint& c2) {
    pen_.Segment(*this, device, c1, c2);
}

void orthoDpy::GetViewDirection(vector3& v) const {
    // The third row of the world-to-camera rotation is the camera's z axis in world coordinates;
    // it is negated because the camera looks along -z. An unrotated camera gives (0, 0, -1).
    v = {-cameraFrame[2], -cameraFrame[6], -cameraFrame[10]};
}

void orthoDpy::ViewPlaneRay(int, int, vector3& v) const {
    if (!stdproj) Message("stdproj false in orthoDpy::ViewPlaneRay!");
    v = {0, 0, 1};
}

void orthoDpy::SetAxesShape(std::unique_ptr<shape> axes) { axes.reset(); }

void orthoDpy::SetUserFrame(std::unique_ptr<shape> userFrame) { userFrame.reset(); }

}  // namespace tarn
