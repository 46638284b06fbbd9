// A display for tests that do not need a real camera: every mapping is a fixed, easily checked
// formula, and what the shapes hand to the clipper is recorded.
//
// fakeDisplay maps world (x, y, z) to view-port (x / scale, y / scale) with depth -z, rejects
// the points accept answers false for (and those with z < 0 when rejectBehind is set), looks
// along direction or from eye, composes the world-to-clip transform as the identity and
// answers the remaining questions with neutral values. Tests set the public fields they need.
// linearDisplay adds a consistent clip space on a 100 x 100 pixel view, for the tests that
// draw through clip coordinates and pixels.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "shapes/discrete/frm_obj.h"
#include "shapes/display.h"

namespace tarn::test {

class fakeDisplay : public display {
public:
    bool perspective = false;
    vector3 direction{0, 0, -1};                // the orthographic view direction
    point3 eye{0, 0, 10};                       // the perspective eye point
    float scale = 10;                           // world units per view-port unit
    bool rejectBehind = false;                  // points with z < 0 do not map
    std::function<bool(const point3&)> accept;  // when set, the points that map
    bool insideVuport = false;                  // the answer of InsideVuport

    // ClipLineTo records 'M' (move) or 'L' (line) with a; ClipSegment records 'S' with a, b.
    struct clipCall {
        char op;
        clipPoint a, b;
    };
    std::vector<clipCall> clipped;

    bool WorldToVuport(float x, float y, float z, vector3& uvz) const override {
        if (rejectBehind && z < 0) return false;
        if (accept && !accept({x, y, z})) return false;
        uvz = {x / scale, y / scale, -z};
        return true;
    }
    bool WorldToVuport(float x, float y, float z, float& u, float& v) const override {
        vector3 uvz;
        if (!WorldToVuport(x, y, z, uvz)) return false;
        u = uvz.x;
        v = uvz.y;
        return true;
    }
    bool IsOrthographic() const override { return !perspective; }
    bool IsPerspective() const override { return perspective; }
    bool GetEyePoint(point3& p) const override {
        p = eye;
        return perspective;
    }
    void GetViewDirection(vector3& v) const override { v = direction; }
    void ComposeWclipTr(const frame& f, frame& out) const override { out = f; }
    bool InsideVuport(const clipPoint&) const override { return insideVuport; }
    void ClipLineTo(gdiDevice&, const clipPoint& c, bool draw) override {
        clipped.push_back({draw ? 'L' : 'M', c, {}});
    }
    void ClipSegment(gdiDevice&, const clipPoint& c1, const clipPoint& c2) override {
        clipped.push_back({'S', c1, c2});
    }

    void SetGLProjection(projectionPort&) override {}
    void DrawDecorations(renderContext&) override {}
    void SetViewport(int, int, int) override {}
    void SetCamera(const camera&) override {}
    float GetViewDistance() const override { return 1; }
    void SetViewDistance(float) override {}
    void SetAxesShape(std::unique_ptr<shape>) override {}
    void SetUserFrame(std::unique_ptr<shape>) override {}
    shape* GetUserFrame() const override { return nullptr; }
    void DrawUserFrameGdi(gdiDevice&) override {}
    void ShowUserFrame(gdiDevice&, bool) override {}
    void GetWindow(float&, float&, float&, float&) const override {}
    void SetWindow(float, float, float, float) override {}
    void GetViewCenter(point3&) const override {}
    bool WorldToScreen(float, float, float, int[2]) const override { return false; }
    void WorldToClipArray(int, const point3*, clipPoint*) const override {}
    void WorldToCamera(const point3&, point3&) const override {}
    void WorldToClip(float, float, float, clipPoint&) const override {}
    bool ClipToVuport(const clipPoint&, float&, float&) const override { return false; }
    bool ClipToScreen(const clipPoint&, float&, float&) const override { return false; }
    void ClipToScreenNC(const clipPoint&, float&, float&) const override {}
    bool WorldToScreenF(float, float, float, float&, float&) const override { return false; }
    void WindowToScreen(float, float, int&, int&) const override {}
    void ScreenToWindow(int, int, float&, float&) const override {}
    void ScreenRayOrigin(int, int, point3&) const override {}
    float GetFocalLength() const override { return 1; }
    void ViewPlaneRay(int, int, vector3&) const override {}
    void ApplyCamera(const camera&) override {}
    void DrawAxes(renderContext&, int) override {}
    void ToggleAxes() override {}
    void DrawGrid(int) override {}
    void DrawGridLines(int) override {}
    void SpinCamera(int, int) override {}
    void SpinShape(int, int) override {}
    bool Zoom(int) override { return false; }
    void Pan(int, int) override {}
    void Pointing(int, int) override {}
    void ToggleStdProj() override {}
};

// World (x, y, z) goes to clip (x / 10, y / 10, 0.5, 1): the view shows [0, 10] x [0, 10],
// pixel (10 x, 100 - 10 y). The point mappings (not the composed transform) reject z < 0, and
// a view-port point maps only inside the unit square.
class linearDisplay final : public fakeDisplay {
public:
    linearDisplay() {
        width = height = 100;
        insideVuport = true;
    }

    static clipPoint Clip(float x, float y, float z) {
        return {x / 10, y / 10, 0.5f, z < 0 ? -1.0f : 1.0f};
    }
    void ComposeWclipTr(const frame& f, frame& out) const override {
        frame s;
        s[0] = s[5] = 0.1f;
        s[10] = 0;
        s[14] = 0.5f;
        Compose(s, f, out);
    }
    bool ClipToVuport(const clipPoint& c, float& u, float& v) const override {
        u = c.x / c.w;
        v = c.y / c.w;
        return c.w > 0 && u >= 0 && u <= 1 && v >= 0 && v <= 1;
    }
    bool WorldToVuport(float x, float y, float z, float& u, float& v) const override {
        return ClipToVuport(Clip(x, y, z), u, v);
    }
    bool WorldToVuport(float x, float y, float z, vector3& uvz) const override {
        return WorldToVuport(x, y, z, uvz.x, uvz.y);
    }
    bool WorldToScreen(float x, float y, float z, int pixel[2]) const override {
        float u = 0, v = 0;
        if (!WorldToVuport(x, y, z, u, v)) return false;
        pixel[0] = int(std::floor(u * 100));
        pixel[1] = 100 - int(std::floor(v * 100));
        return true;
    }
    void WorldToClip(float x, float y, float z, clipPoint& c) const override { c = Clip(x, y, z); }
};

}  // namespace tarn::test
