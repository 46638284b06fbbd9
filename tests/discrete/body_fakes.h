// Doubles for the polyhedral body tests: a display that projects world (x, y) onto the screen
// at a fixed scale and looks along a given direction (or from a given eye), and a drawing
// context that records its calls as text.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/gdi_device.h"
#include "shapes/render_context.h"

namespace tarn::testing {

// Screen pixel = (x * 100, height - y * 100) with width = height = 400; depth -z. The view
// direction (orthographic) or eye (perspective) decides facing. accept, when set, rejects the
// world points it answers false for.
class fakeBodyDisplay : public display {
public:
    fakeBodyDisplay() {
        width = 400;
        height = 400;
    }
    bool perspective = false;
    vector3 direction{0, 0, -1};
    point3 eye{0, 0, 10};
    std::function<bool(const point3&)> accept;
    std::vector<std::pair<clipPoint, clipPoint>> segments;

    bool WorldToVuport(float x, float y, float z, vector3& uvz) const override {
        if (accept && !accept({x, y, z})) return false;
        uvz = {x / 4, y / 4, -z};
        return true;
    }
    bool WorldToVuport(float x, float y, float z, float& u, float& v) const override {
        vector3 uvz;
        const bool ok = WorldToVuport(x, y, z, uvz);
        u = uvz.x;
        v = uvz.y;
        return ok;
    }
    bool IsOrthographic() const override { return !perspective; }
    bool IsPerspective() const override { return perspective; }
    bool GetEyePoint(point3& p) const override {
        p = eye;
        return perspective;
    }
    void GetViewDirection(vector3& v) const override { v = direction; }
    void ComposeWclipTr(const frame& f, frame& out) const override { out = f; }
    void ClipSegment(gdiDevice&, const clipPoint& a, const clipPoint& b) override {
        segments.push_back({a, b});
    }

    void SetGLProjection() override {}
    void DrawDecorations(renderContext&) override {}
    void SetViewport(int, int, int) override {}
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

class nullDevice : public gdiDevice {
public:
    void SetPen(int style, int width, uint32_t colour) override {
        pens.push_back({style, width, static_cast<int>(colour)});
    }
    void SetXorMode(bool) override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void SetPixel(int, int, uint32_t) override {}
    void TextOut(int, int, const std::string&, uint32_t) override {}
    struct pen {
        int style, width, colour;
    };
    std::vector<pen> pens;
};

// Records every call as one line: "Begin quads", "Tex 1 0", "Vertex 1 0 0", "Normal 0 0 -1",
// "End", "Colour 255", "Source", "Bind", "NoTexture", "Width 2", "Stipple 2 1", "Pick 7",
// "Push", "Pop".
class recordingContext : public renderContext {
public:
    explicit recordingContext(display& d) : display_(d) {}
    bool lightingOn = true, lit = true, colourMaterialOff = false, bindOk = true;
    int shadingMode = 1;
    std::vector<std::string> calls;

    display& Display() override { return display_; }
    bool LightingOn() const override { return lightingOn; }
    bool Lit() const override { return lit; }
    int ShadingMode() const override { return shadingMode; }
    bool ColourMaterialOff() const override { return colourMaterialOff; }
    void PushFrame(const frame&) override { calls.push_back("Push"); }
    void PopFrame() override { calls.push_back("Pop"); }
    void SetColour(std::uint32_t hue) override { calls.push_back("Colour " + std::to_string(hue)); }
    void SetLineWidth(float w) override { calls.push_back("Width " + Num(w)); }
    void SetLineStipple(int factor, int style) override {
        calls.push_back("Stipple " + std::to_string(factor) + " " + std::to_string(style));
    }
    void SetPointSize(float) override { calls.push_back("PointSize"); }
    void SetUnlit(bool) override { calls.push_back("Unlit"); }
    void DisableTexturing() override { calls.push_back("NoTexture"); }
    bool BindTexture(texture&) override {
        calls.push_back("Bind");
        return bindOk;
    }
    void LoadMaterial(const material&) override { calls.push_back("Material"); }
    void SetColourSource(std::uint32_t, const material&) override { calls.push_back("Source"); }
    void SetPickColour(int k) override { calls.push_back("Pick " + std::to_string(k)); }
    void DrawArrays(primitive, const point3*, int, int) override { calls.push_back("Arrays"); }
    void DrawElements(primitive, const point3*, int, const std::int32_t*) override {
        calls.push_back("Elements");
    }
    void DrawElementsWithNormals(primitive, const point3*, const vector3*, int,
                                 const std::int32_t*) override {
        calls.push_back("ElementsWithNormals");
    }
    void Begin(primitive kind) override { calls.push_back(std::string("Begin ") + Name(kind)); }
    void End() override { calls.push_back("End"); }
    void Normal(const vector3& n) override { calls.push_back("Normal " + Vec(n)); }
    void TexCoord(float s, float t) override { calls.push_back("Tex " + Num(s) + " " + Num(t)); }
    void Vertex(const point3& p) override { calls.push_back("Vertex " + Vec(p)); }

    // The calls that start with prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& c : calls) {
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }

    static std::string Num(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
    static std::string Vec(const vector3& v) { return Num(v.x) + " " + Num(v.y) + " " + Num(v.z); }

private:
    static const char* Name(primitive kind) {
        switch (kind) {
            case primitive::kPoints:
                return "points";
            case primitive::kLines:
                return "lines";
            case primitive::kLineStrip:
                return "strip";
            case primitive::kLineLoop:
                return "loop";
            case primitive::kTriangles:
                return "triangles";
            case primitive::kTriangleFan:
                return "fan";
            case primitive::kQuads:
                return "quads";
        }
        return "?";
    }
    display& display_;
};

}  // namespace tarn::testing
