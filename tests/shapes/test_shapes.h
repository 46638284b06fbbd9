// Small concrete shapes and a fake display for the shape base class tests.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "display/display.h"
#include "shapes/dummy_shape.h"
#include "shapes/render_shape.h"
#include "shapes/view_box.h"

namespace tarn::testing {

// A render shape with nothing of its own: stands in for the surfaces.
class testSurface : public renderShape {
public:
    testSurface() = default;
    void Print(std::ostream& out) const override { out << "Shape type:  test surface\n"; }
    bool WriteIma(imageWriter& out) const override { return Save(out); }
    std::unique_ptr<shape> Copy() const override {
        return std::unique_ptr<shape>(new testSurface(*this));
    }
    int Kind() const override { return 4; }
    void DrawGdi(gdiDevice&, display&) override {}
    void ShowGdi(gdiDevice&, display&) override {}
    void Draw(renderContext&) override {}

protected:
    testSurface(const testSurface&) = default;
};

// A shape whose body is one point, in its own coordinates.
class onePointShape : public dummyShape {
public:
    explicit onePointShape(point3 p) : point_(p) {}
    bool HasBody() const override { return true; }
    void AddToViewBox() override { AddPointsToViewBox(1, &point_, frameOf); }

private:
    point3 point_;
};

// Maps world (x, y) to view-port (x / 10, y / 10) and rejects points with negative z.
class fakeDisplay : public display {
public:
    bool WorldToVuport(float x, float y, float z, float& u, float& v) const override {
        if (z < 0) return false;
        u = x / 10;
        v = y / 10;
        return true;
    }
    bool WorldToVuport(float x, float y, float z, vector3& uvz) const override {
        return WorldToVuport(x, y, z, uvz.x, uvz.y);
    }

    void SetGLProjection() override {}
    void DrawDecorations(renderContext&) override {}
    void SetViewport(int, int, int) override {}
    bool IsOrthographic() const override { return false; }
    bool IsPerspective() const override { return true; }
    void SetCamera(const camera&) override {}
    float GetViewDistance() const override { return 1; }
    void SetViewDistance(float) override {}
    void SetAxesShape(frmObj*) override {}
    void SetUserFrame(frmObj*) override {}
    frmObj* GetUserFrame() const override { return nullptr; }
    void DrawUserFrameGdi(gdiDevice&) override {}
    void ShowUserFrame(gdiDevice&, bool) override {}
    void GetWindow(float&, float&, float&, float&) const override {}
    void SetWindow(float, float, float, float) override {}
    void GetViewCenter(point3&) const override {}
    void ComposeWclipTr(const frame&, frame&) const override {}
    bool WorldToScreen(float, float, float, int[2]) const override { return false; }
    void WorldToClipArray(int, const point3*, clipPoint*) const override {}
    void WorldToCamera(const point3&, point3&) const override {}
    void WorldToClip(float, float, float, clipPoint&) const override {}
    bool InsideVuport(const clipPoint&) const override { return false; }
    bool ClipToVuport(const clipPoint&, float&, float&) const override { return false; }
    bool ClipToScreen(const clipPoint&, float&, float&) const override { return false; }
    void ClipToScreenNC(const clipPoint&, float&, float&) const override {}
    bool WorldToScreenF(float, float, float, float&, float&) const override { return false; }
    void WindowToScreen(float, float, int&, int&) const override {}
    void ScreenToWindow(int, int, float&, float&) const override {}
    void ScreenRayOrigin(int, int, point3&) const override {}
    void ClipLineTo(gdiDevice&, const clipPoint&, bool) override {}
    void ClipSegment(gdiDevice&, const clipPoint&, const clipPoint&) override {}
    float GetFocalLength() const override { return 1; }
    bool GetEyePoint(point3&) const override { return false; }
    void GetViewDirection(vector3&) const override {}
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

}  // namespace tarn::testing
