// perspDpy: projection, viewport and the mappings between world, clip, view-port and screen.
#include "display/persp_dpy.h"

#include <algorithm>
#include <cmath>

#include "display/display_math.h"
#include "display/projection_port.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

perspDpy::perspDpy(int width, int height, frameShapeMaker makeFrame)
    : axesP(makeFrame ? makeFrame(kIdentityFrame, kFrameAxisLength) : nullptr),
      userFrameP(makeFrame ? makeFrame(kIdentityFrame, kFrameAxisLength) : nullptr) {
    identifier = 0;
    SetViewport(1, width, height);
    if (!axesP || !userFrameP) return;
    axesP->showShaded = true;  // the axes stay when lighting is on
    axesP->MakeBody();
    axesP->DpyAdd(*this);
    // Shown when lit as well: lighting is on at start, and the MOVE commands show the user
    // frame as the reference of their drags.
    userFrameP->showShaded = true;
    userFrameP->SetTreeHue(kUserFrameColour);
    userFrameP->visible = false;
    userFrameP->MakeBody();
    userFrameP->DpyAdd(*this);
}

perspDpy::~perspDpy() = default;

// The volume of WclipTr on the view's own pixels. WorldToScreen puts a point on row
// height - floor(v height), counted down from the top, which is one row below where the bare
// frustum would draw it; the frustum is raised by one pixel row so that the drawing lands on
// the pixel WorldToScreen names (and a click on it reads it back in the pick pass).
void perspDpy::SetGLProjection(projectionPort& gl) {
    gl.Viewport(0, 0, width, height);
    gl.LoadProjectionIdentity();
    const double n = nearDist, r = double(nearDist) / focal, top = aspect * r;
    const double row = 2 * top / height;  // one pixel row on the near plane
    gl.Frustum(-r, r, -top + row, top + row, n, farDist);
    gl.MultMatrix(view.m);
}

void perspDpy::SetViewport(int full, int w, int h) {
    fullPane = full;
    width = std::max(w, 1);
    height = std::max(h, 1);
    aspect = float(height) * kPixelAspect / float(width);
    RebuildWclipTr();
}

void perspDpy::SetCamera(const camera& cam) {
    view = cam.view;
    focal = cam.focal;
    // The orbit radius is taken anew from each camera, so a value given to SetViewDistance lasts
    // only until the next SetCamera.
    eyeDist = Length(Origin(CameraToWorld()));
    RebuildWclipTr();
}

// Must run after every change of view, focal or aspect, since the mappings read the stored
// WclipTr. In column order the projection gives w = -z / focal, positive in front of the eye, and
// x = 0.5 (x - z / focal), so x / w runs from 0 to 1 as the window x runs from -1 to 1.
void perspDpy::RebuildWclipTr() {
    frame p;
    std::fill(std::begin(p.m), std::end(p.m), 0.0f);
    // Clip z is c (z + nearDist), zero on the near plane. With focal 1, near 1 and far 11, c is
    // -1.1: a point at z = -11 gets clip z 11 and w 11, hence depth 1.
    const float c = (-1.0f / focal) * farDist / (farDist - nearDist);
    p[0] = 0.5f;
    p[5] = 0.5f / aspect;
    p[8] = p[9] = -0.5f / focal;
    p[10] = c;
    p[11] = -1.0f / focal;
    p[14] = c * nearDist;
    Multiply4(p, view, WclipTr);
}

// The inverse is worked out on each call, so it cannot lag behind view; it relies on view being a
// rotation and a translation without scale.
frame perspDpy::CameraToWorld() const {
    frame g;
    InvertRigid(view, g);
    return g;
}

void perspDpy::GetWindow(float& xmin, float& ymin, float& xmax, float& ymax) const {
    xmin = -1;
    ymin = -aspect;
    xmax = 1;
    ymax = aspect;
}

void perspDpy::GetViewCenter(point3& p) const { p = ApplyToPoint(CameraToWorld(), {0, 0, -focal}); }

// The frame f is applied to a point first, so the result takes points given in f straight to clip
// space.
void perspDpy::ComposeWclipTr(const frame& f, frame& out) const { Multiply4(WclipTr, f, out); }

bool perspDpy::WorldToScreen(float x, float y, float z, int pixel[2]) const {
    const clipPoint c = Transform4(WclipTr, x, y, z);
    // A clip point of all zeros passes InsideVuport, so w needs its own test before the division.
    if (!InsideVuport(c) || std::fabs(c.w) <= kTol) {
        pixel[0] = pixel[1] = 0;
        return false;
    }
    pixel[0] = FloorPixel(c.x / c.w * width);
    // View-port v grows upwards and pixel rows grow downwards: in a height of 480, v = 0.25 gives
    // row 360, v = 1 gives row 0 and v = 0 gives 480 itself.
    pixel[1] = height - FloorPixel(c.y / c.w * height);
    return true;
}

void perspDpy::WorldToClipArray(int n, const point3* points, clipPoint* clip) const {
    for (int i = 0; i < n; ++i)
        clip[i] = Transform4(WclipTr, points[i].x, points[i].y, points[i].z);
}

void perspDpy::WorldToCamera(const point3& p, point3& out) const { out = ApplyToPoint(view, p); }

void perspDpy::WorldToClip(float x, float y, float z, clipPoint& clip) const {
    clip = Transform4(WclipTr, x, y, z);
}

// On failure u and v hold the clip x and y without the division by w, so the result has to be
// checked before they are used.
bool perspDpy::WorldToVuport(float x, float y, float z, float& u, float& v) const {
    vector3 uvz;
    const bool mapped = WorldToVuport(x, y, z, uvz);
    u = uvz.x;
    v = uvz.y;
    return mapped;
}

// Only the near plane is tested: points to the side or beyond the far plane are still mapped and
// return true, with values outside 0 to 1.
bool perspDpy::WorldToVuport(float x, float y, float z, vector3& uvz) const {
    const clipPoint c = Transform4(WclipTr, x, y, z);
    uvz = {c.x, c.y, c.z};
    if (c.z <= 0) return false;  // not beyond the near plane: behind or too close to the eye
    if (std::fabs(c.w) <= kTol) {
        Message("w = 0 in WorldToVuport!");
        return false;
    }
    uvz = {c.x / c.w, c.y / c.w, c.z / c.w};
    return true;
}

// Comparing with w instead of dividing by it works for w = 0 too; a negative w fails, as x cannot
// be both at least 0 and at most w.
bool perspDpy::InsideVuport(const clipPoint& c) const {
    return c.x >= 0 && c.x <= c.w && c.y >= 0 && c.y <= c.w && c.z >= 0 && c.z <= c.w;
}

bool perspDpy::ClipToVuport(const clipPoint& c, float& u, float& v) const {
    if (InsideVuport(c) && std::fabs(c.w) > kTol) {
        u = c.x / c.w;
        v = c.y / c.w;
        return true;
    }
    u = c.x;
    v = c.y;
    return false;
}

bool perspDpy::ClipToScreen(const clipPoint& c, float& sx, float& sy) const {
    if (InsideVuport(c) && std::fabs(c.w) > kTol) {
        sx = c.x / c.w * width;
        sy = height - height * c.y / c.w;
        return true;
    }
    sx = sy = 0;
    return false;
}

// Does no clipping: a point outside the view gets coordinates outside the window, and one behind
// the eye, where w is negative, comes out mirrored through the centre.
void perspDpy::ClipToScreenNC(const clipPoint& c, float& sx, float& sy) const {
    if (std::fabs(c.w) <= kTol) {
        Message("w = 0 in ClipToScreenNC!");
        sx = c.x;
        sy = c.y;
        return;
    }
    sx = c.x / c.w * width;
    sy = height - height * c.y / c.w;
}

bool perspDpy::WorldToScreenF(float x, float y, float z, float& sx, float& sy) const {
    clipPoint c;
    WorldToClip(x, y, z, c);
    return ClipToScreen(c, sx, sy);
}

void perspDpy::WindowToScreen(float, float, int& px, int& py) const { px = py = 0; }

// Maps a pixel to the view-plane window, top row to +aspect. At 640 by 480 with aspect 0.75, pixel
// (480, 120) gives (0.5, 0.375). The float factor comes first, so no integer division takes place.
void perspDpy::ScreenToWindow(int px, int py, float& wx, float& wy) const {
    wx = 2.0f * px / width - 1.0f;
    wy = aspect - 2.0f * aspect * py / height;
}

// In camera coordinates every ray starts at the eye, which is the origin; ViewPlaneRay gives the
// direction in the same coordinates, not in world ones.
void perspDpy::ScreenRayOrigin(int, int, point3& p) const { p = {0, 0, 0}; }

void perspDpy::ClipLineTo(gdiDevice& device, const clipPoint& clip, bool draw) {
    pen_.LineTo(*this, device, clip, draw);
}

void perspDpy::ClipSegment(gdiDevice& device, const clipPoint& c1, const clipPoint& c2) {
    pen_.Segment(*this, device, c1, c2);
}

bool perspDpy::GetEyePoint(point3& p) const {
    p = Origin(CameraToWorld());
    return true;
}

void perspDpy::GetViewDirection(vector3& v) const { v = Negate(ZAxis(CameraToWorld())); }

void perspDpy::ViewPlaneRay(int px, int py, vector3& v) const {
    float wx = 0, wy = 0;
    ScreenToWindow(px, py, wx, wy);
    Normalize({wx, wy, -focal}, v);
}

}  // namespace tarn
