// What a view looks through: the abstract display with its camera, projection, viewport and
// screen mappings, clipping, and camera moves. perspDpy and orthoDpy implement it.
//
// This header only declares the interface, so that shapes can project, clip and pick through
// a display without depending on the display library. Coordinates:
//   clip:   homogeneous (x, y, z, w) after WclipTr; the view frustum maps onto the unit cube;
//   vuport: (u, v) = (x/w, y/w) in [0, 1]^2;
//   screen: pixels, y growing downwards.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

class displayHost;
class gdiDevice;
class light;
class projectionPort;
class renderContext;
class shape;

// The view's light. The lighting layer makes it together with the function that frees it, so
// that the display can own a light without knowing its class.
using lightHolder = std::unique_ptr<light, void (*)(light*)>;
// The renderer of the OpenGL context the view draws in, made by the drawing layer the same way.
class contextRenderer;
using contextRendererHolder = std::unique_ptr<contextRenderer, void (*)(contextRenderer*)>;

// The camera record a view keeps: world-to-camera matrix and focal length (68 bytes).
struct camera {
    frame view;  // world to camera; the camera looks along its own -z axis
    float focal = 1.0f;
};

// Homogeneous clip coordinates.
using clipPoint = point4;

// Makes the shape that draws the frame f with axes of the given length (a frame object of
// shapes/discrete, which the displays do not see): the perspective display shows its coordinate
// axes and the user frame with what it makes.
using frameShapeMaker = std::unique_ptr<shape> (*)(const frame& f, float axisSize);

class display {
public:
    virtual ~display() = default;

    // --- projection and viewport ---
    // The view's viewport and projection, through the port of the context being drawn.
    virtual void SetGLProjection(projectionPort& gl) = 0;
    // Draws the axes and the user frame into the context of the view being drawn.
    virtual void DrawDecorations(renderContext& context) = 0;
    virtual void SetViewport(int fullPane, int width, int height) = 0;
    virtual bool IsOrthographic() const = 0;
    virtual bool IsPerspective() const = 0;
    virtual void SetCamera(const camera& cam) = 0;
    virtual float GetViewDistance() const = 0;
    virtual void SetViewDistance(float d) = 0;

    // --- axes and user frame ---
    // The display takes the frame shape given (null: none); one that has no use for it frees it.
    virtual void SetAxesShape(std::unique_ptr<shape> axes) = 0;
    virtual void SetUserFrame(std::unique_ptr<shape> userFrame) = 0;
    virtual shape* GetUserFrame() const = 0;
    virtual void DrawUserFrameGdi(gdiDevice& device) = 0;
    virtual void ShowUserFrame(gdiDevice& device, bool on) = 0;

    // --- window and mappings ---
    virtual void GetWindow(float& xmin, float& ymin, float& xmax, float& ymax) const = 0;
    virtual void SetWindow(float xmin, float ymin, float xmax, float ymax) = 0;
    virtual void GetViewCenter(point3& p) const = 0;
    virtual void ComposeWclipTr(const frame& f, frame& out) const = 0;
    virtual bool WorldToScreen(float x, float y, float z, int pixel[2]) const = 0;
    virtual void WorldToClipArray(int n, const point3* points, clipPoint* clip) const = 0;
    virtual void WorldToCamera(const point3& p, point3& out) const = 0;
    virtual void WorldToClip(float x, float y, float z, clipPoint& clip) const = 0;
    virtual bool WorldToVuport(float x, float y, float z, float& u, float& v) const = 0;
    virtual bool WorldToVuport(float x, float y, float z, vector3& uvz) const = 0;
    virtual bool InsideVuport(const clipPoint& clip) const = 0;
    virtual bool ClipToVuport(const clipPoint& clip, float& u, float& v) const = 0;
    virtual bool ClipToScreen(const clipPoint& clip, float& sx, float& sy) const = 0;
    virtual void ClipToScreenNC(const clipPoint& clip, float& sx, float& sy) const = 0;
    virtual bool WorldToScreenF(float x, float y, float z, float& sx, float& sy) const = 0;
    virtual void WindowToScreen(float wx, float wy, int& px, int& py) const = 0;
    virtual void ScreenToWindow(int px, int py, float& wx, float& wy) const = 0;
    virtual void ScreenRayOrigin(int px, int py, point3& p) const = 0;

    // --- clipped 2-D lines (a polyline: first point with draw off, the rest with draw on) ---
    virtual void ClipLineTo(gdiDevice& device, const clipPoint& clip, bool draw) = 0;
    virtual void ClipSegment(gdiDevice& device, const clipPoint& c1, const clipPoint& c2) = 0;

    // --- camera queries and moves ---
    virtual float GetFocalLength() const = 0;
    virtual bool GetEyePoint(point3& p) const = 0;
    virtual void GetViewDirection(vector3& v) const = 0;
    virtual void ViewPlaneRay(int px, int py, vector3& v) const = 0;
    virtual void ApplyCamera(const camera& cam) = 0;
    virtual void DrawAxes(renderContext& context, int mode) = 0;
    virtual void ToggleAxes() = 0;
    virtual void DrawGrid(int mode) = 0;
    virtual void DrawGridLines(int mode) = 0;
    virtual void SpinCamera(int h, int v) = 0;
    virtual void SpinShape(int h, int v) = 0;
    virtual bool Zoom(int steps) = 0;
    virtual void Pan(int h, int v) = 0;
    virtual void Pointing(int px, int py) = 0;
    virtual void ToggleStdProj() = 0;

    // --- state common to both displays ---
    int identifier = 0;  // 0 perspective, 1 orthographic
    int fullPane = 1;
    int width = 640, height = 480;
    float aspect = 0.75f;
    float nearDist = 0.1f, farDist = 1000.0f;

    // --- lighting switches of this view (the lighting commands act on them) ---
    uint8_t lightingOn = 1;
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};  // RGBA
    uint8_t localViewer = 0;
    uint8_t spare = 0;
    uint8_t lightOn = 1;
    lightHolder lightP{nullptr, nullptr};  // owned; a point light once the lighting layer sets it
    uint8_t colourMaterial = 0;
    int shadingMode = 0;
    // Owned; made by the drawing layer the first time the view is drawn or picked in.
    contextRendererHolder rendererP{nullptr, nullptr};

    // The view that owns this display: camera moves and refreshes go through it. Null for a
    // display used alone, which then applies its camera moves to itself.
    displayHost* hostP = nullptr;
};

}  // namespace tarn
