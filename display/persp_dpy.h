// The perspective display of the view titled "PERSPECTIVE".
//
// The camera looks along its own -z axis; the view-plane window [-1, 1] x [-a, a] lies at the
// focal distance f in front of the eye. WclipTr = P V maps the view frustum between the near
// and far distances onto the unit cube of clip space: x/w and y/w in [0, 1] across the window,
// z/w = 0 on the near plane and 1 on the far plane. The display also owns two frame shapes,
// made by the frame maker it is given: the coordinate axes (shown, and shown when lit) and the
// user frame (cyan, hidden at start). They are drawn with OpenGL into the context of the view
// being drawn.
#pragma once

#include <cstdint>
#include <memory>

#include "display/clip_pen.h"
#include "shapes/display.h"
#include "shapes/shape.h"

namespace tarn {

class renderContext;

inline constexpr std::uint32_t kUserFrameColour = 0x00FFFF00;  // cyan: red 0, green 255, blue 255
inline constexpr float kFrameAxisLength = 3.0f;

class perspDpy final : public display {
public:
    // makeFrame makes the axes and the user frame; none: the display shows neither.
    explicit perspDpy(int width = 640, int height = 480, frameShapeMaker makeFrame = nullptr);
    ~perspDpy() override;
    perspDpy(const perspDpy&) = delete;
    perspDpy& operator=(const perspDpy&) = delete;

    // --- projection and viewport ---
    void SetGLProjection(projectionPort& gl) override;
    // The axes when shown and the user frame when visible, into the given context.
    void DrawDecorations(renderContext& context) override;
    void SetViewport(int fullPane, int width, int height) override;
    bool IsOrthographic() const override { return false; }
    bool IsPerspective() const override { return true; }
    void SetCamera(const camera& cam) override;
    float GetViewDistance() const override { return eyeDist; }
    void SetViewDistance(float d) override { eyeDist = d; }

    // --- axes and user frame ---
    // Both take ownership of the object given and free the one replaced.
    void SetAxesShape(std::unique_ptr<shape> axes) override;
    void SetUserFrame(std::unique_ptr<shape> userFrame) override;
    shape* GetUserFrame() const override { return userFrameP.get(); }
    shape* GetAxesShape() const { return axesP.get(); }
    // Unless the user frame is in the world: it and the shapes below it, bodies made first.
    void DrawUserFrameGdi(gdiDevice& device) override;
    // Shows or hides the user frame, then refreshes the views; nothing when already so.
    void ShowUserFrame(gdiDevice& device, bool on) override;

    // --- window and mappings ---
    void GetWindow(float& xmin, float& ymin, float& xmax, float& ymax) const override;
    void SetWindow(float, float, float, float) override {}
    void GetViewCenter(point3& p) const override;
    void ComposeWclipTr(const frame& f, frame& out) const override;
    bool WorldToScreen(float x, float y, float z, int pixel[2]) const override;
    void WorldToClipArray(int n, const point3* points, clipPoint* clip) const override;
    void WorldToCamera(const point3& p, point3& out) const override;
    void WorldToClip(float x, float y, float z, clipPoint& clip) const override;
    bool WorldToVuport(float x, float y, float z, float& u, float& v) const override;
    bool WorldToVuport(float x, float y, float z, vector3& uvz) const override;
    bool InsideVuport(const clipPoint& clip) const override;
    bool ClipToVuport(const clipPoint& clip, float& u, float& v) const override;
    bool ClipToScreen(const clipPoint& clip, float& sx, float& sy) const override;
    void ClipToScreenNC(const clipPoint& clip, float& sx, float& sy) const override;
    bool WorldToScreenF(float x, float y, float z, float& sx, float& sy) const override;
    void WindowToScreen(float wx, float wy, int& px, int& py) const override;
    void ScreenToWindow(int px, int py, float& wx, float& wy) const override;
    void ScreenRayOrigin(int px, int py, point3& p) const override;

    // --- clipped 2-D lines ---
    void ClipLineTo(gdiDevice& device, const clipPoint& clip, bool draw) override;
    void ClipSegment(gdiDevice& device, const clipPoint& c1, const clipPoint& c2) override;

    // --- camera queries and moves ---
    float GetFocalLength() const override { return focal; }
    bool GetEyePoint(point3& p) const override;
    void GetViewDirection(vector3& v) const override;
    void ViewPlaneRay(int px, int py, vector3& v) const override;
    void ApplyCamera(const camera& cam) override { SetCamera(cam); }
    void DrawAxes(renderContext& context, int mode) override;
    void ToggleAxes() override;
    void DrawGrid(int) override {}
    void DrawGridLines(int) override {}
    // Orbits the eye about the point d in front of it, 0.1 rad per step, about the camera's
    // own y axis (h) and then its x axis (v); the up direction is not re-levelled.
    void SpinCamera(int h, int v) override;
    void SpinShape(int h, int v) override;
    bool Zoom(int) override { return false; }
    // Moves the eye 0.1 h along the camera's x axis and 0.1 v along its y axis.
    void Pan(int h, int v) override;
    // Turns the camera, eye kept, towards the view-plane point under pixel (px, py).
    void Pointing(int px, int py) override;
    void ToggleStdProj() override {}

    // --- state ---
    float eyeDist = 0;  // distance from the eye to the world origin: the orbit radius
    float focal = 1.0f;
    frame view;     // world to camera
    frame WclipTr;  // world to clip: view first, then the projection
    uint8_t axesShown = 1;
    std::unique_ptr<shape> axesP;
    std::unique_ptr<shape> userFrameP;

private:
    void RebuildWclipTr();
    frame CameraToWorld() const;
    // The camera-to-world frame becomes the camera (through the owning view when there is one).
    void MoveCamera(const frame& camToWorld);
    void RefreshViews();

    clipPen pen_{6};
};

}  // namespace tarn
