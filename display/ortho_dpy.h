// The orthographic display of the view titled "X-Y ORTHOGRAPHIC", looking straight down the
// world z axis.
//
// With the standard projection (stdproj) a world point maps to the view port by its x and y
// alone: u = (x - xmin) / (xmax - xmin), v = (y - ymin) / (ymax - ymin); its clip point is
// (u, v, -z, 1). The window keeps its x range when the view is resized; its y extent follows
// from the aspect about the y centre. Every mapping requires stdproj.
#pragma once

#include "display/clip_pen.h"
#include "shapes/display.h"

namespace tarn {

class orthoDpy final : public display {
public:
    // Window x in [-10, 10], y centred on 0.
    explicit orthoDpy(int width = 640, int height = 480);

    // --- projection and viewport ---
    void SetGLProjection(projectionPort& gl) override;
    void DrawDecorations(renderContext&) override {}
    void SetViewport(int fullPane, int width, int height) override;
    bool IsOrthographic() const override { return true; }
    bool IsPerspective() const override { return false; }
    void SetCamera(const camera& cam) override;
    float GetViewDistance() const override { return 1000000.0f; }
    void SetViewDistance(float) override {}

    // --- axes and user frame: none in this display ---
    // The x-y view draws no axes and no user frame: the object given is freed.
    void SetAxesShape(std::unique_ptr<shape> axes) override;
    void SetUserFrame(std::unique_ptr<shape> userFrame) override;
    shape* GetUserFrame() const override { return nullptr; }
    void DrawUserFrameGdi(gdiDevice&) override {}
    void ShowUserFrame(gdiDevice&, bool) override {}

    // --- window and mappings ---
    void GetWindow(float& xmin, float& ymin, float& xmax, float& ymax) const override;
    // Takes the x range; the y range is centred on (ymin + ymax) / 2 with the extent from the
    // aspect. A window narrower than 1e-6 is refused.
    void SetWindow(float xmin, float ymin, float xmax, float ymax) override;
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
    float GetFocalLength() const override { return 1.0f; }
    bool GetEyePoint(point3&) const override { return false; }
    void GetViewDirection(vector3& v) const override;
    void ViewPlaneRay(int px, int py, vector3& v) const override;
    void ApplyCamera(const camera& cam) override { SetCamera(cam); }
    void DrawAxes(renderContext& context, int mode) override;
    void ToggleAxes() override;
    void DrawGrid(int mode) override;
    void DrawGridLines(int) override {}
    void SpinCamera(int h, int v) override;
    void SpinShape(int h, int v) override;
    // Narrows the window by 5 % per step about its centre; false for 0 steps, or when the
    // window would vanish.
    bool Zoom(int steps) override;
    // Shifts the window 0.05 h in x and 0.05 a v in y, then re-applies the view's camera.
    void Pan(int h, int v) override;
    void Pointing(int px, int py) override;
    void ToggleStdProj() override;

    void UpdateWclipTr();

    // --- state ---
    float xmin = -10, ymin = -7.5f, xmax = 10, ymax = 7.5f;  // world units
    float sx = 32, sy = 32;                                  // pixels per unit
    frame cameraFrame;  // copied from the camera; the projection does not use it
    frame WclipTr;
    uint8_t stdproj = 1;
    uint8_t axesShown = 1;

private:
    void FitWindow(float x0, float x1, float yCentre);
    void RefreshViews();

    clipPen pen_{4};
};

}  // namespace tarn
