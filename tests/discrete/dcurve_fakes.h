// Doubles for the point-set and curve tests: a display that maps world (x, y) linearly onto a
// 100 x 100 pixel view and records the clip points it is handed, a recording OpenGL context
// and a recording 2-D device.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "display/display.h"
#include "display/gdi_device.h"
#include "shapes/render_context.h"

namespace tarn::test {

// World (x, y, z) goes to clip (x / 10, y / 10, 0.5, 1): the view shows [0, 10] x [0, 10],
// pixel (10 x, 100 - 10 y). The point mappings (not the composed transform) reject z < 0.
class linearDisplay final : public display {
public:
    // WorldToScreen uses a literal 100 for both sizes, so the two have to change together.
    linearDisplay() { width = height = 100; }

    // For 'M' and 'L' only a is meaningful; b stays a default clipPoint.
    struct clipCall {
        char op;  // 'M' move, 'L' line, 'S' segment
        clipPoint a, b;
    };
    // Calls in the order received. The points are stored as handed over, before any clipping, so a
    // test can compare them with Clip.
    std::vector<clipCall> clipped;

    // Sets only the elements that differ from a default frame: a scale of 0.1 in x and y, and a z
    // that is dropped and replaced by 0.5. World (5, 2, 7) thus becomes (0.5, 0.2, 0.5).
    void ComposeWclipTr(const frame& f, frame& out) const override {
        frame s;
        s[0] = s[5] = 0.1f;
        s[10] = 0;
        s[14] = 0.5f;
        Compose(s, f, out);
    }
    // A negative z is marked by w = -1, which ClipToVuport turns into a refusal.
    static clipPoint Clip(float x, float y, float z) {
        return {x / 10, y / 10, 0.5f, z < 0 ? -1.0f : 1.0f};
    }
    // Both u and v are written before the range test, so they change even when the answer is
    // false. The limits are inclusive and run from 0 to 1. The division expects a w other than 0,
    // which Clip guarantees with its 1 or -1.
    bool ClipToVuport(const clipPoint& c, float& u, float& v) const override {
        u = c.x / c.w;
        v = c.y / c.w;
        return c.w > 0 && u >= 0 && u <= 1 && v >= 0 && v <= 1;
    }
    bool WorldToVuport(float x, float y, float z, float& u, float& v) const override {
        return ClipToVuport(Clip(x, y, z), u, v);
    }
    // Fills x and y only; uvz.z keeps whatever the caller had in it.
    bool WorldToVuport(float x, float y, float z, vector3& uvz) const override {
        return WorldToVuport(x, y, z, uvz.x, uvz.y);
    }
    // Rows count downwards, so v is subtracted from 100: world (2.5, 5) gives u = 0.25, v = 0.5
    // and pixel (25, 50). World y = 0 lands on row 100, one past the last row of a view 100 high.
    // A refused point leaves pixel untouched.
    bool WorldToScreen(float x, float y, float z, int pixel[2]) const override {
        float u = 0, v = 0;
        if (!WorldToVuport(x, y, z, u, v)) return false;
        pixel[0] = int(std::floor(u * 100));
        pixel[1] = 100 - int(std::floor(v * 100));
        return true;
    }
    // Nothing reaches the device, so tests of clipped drawing read the clipped list and not the
    // device's log.
    void ClipLineTo(gdiDevice&, const clipPoint& c, bool draw) override {
        clipped.push_back({draw ? 'L' : 'M', c, {}});
    }
    void ClipSegment(gdiDevice&, const clipPoint& c1, const clipPoint& c2) override {
        clipped.push_back({'S', c1, c2});
    }

    // From here on the overrides are stubs with fixed answers, apart from WorldToClip. Those with
    // output parameters leave them unwritten, so code under test that reads such a result sees the
    // caller's own starting value.
    void SetGLProjection() override {}
    void DrawDecorations(renderContext&) override {}
    void SetViewport(int, int, int) override {}
    bool IsOrthographic() const override { return true; }
    bool IsPerspective() const override { return false; }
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
    void WorldToClipArray(int, const point3*, clipPoint*) const override {}
    void WorldToCamera(const point3&, point3&) const override {}
    // Uses the same mapping as the point functions, including w = -1 for negative z.
    // WorldToClipArray above does not share it and writes nothing.
    void WorldToClip(float x, float y, float z, clipPoint& c) const override { c = Clip(x, y, z); }
    // Accepts every point, even one that ClipToVuport would refuse.
    bool InsideVuport(const clipPoint&) const override { return true; }
    bool ClipToScreen(const clipPoint&, float&, float&) const override { return false; }
    void ClipToScreenNC(const clipPoint&, float&, float&) const override {}
    // Answers false even for points that the integer WorldToScreen maps, so callers take their
    // off-screen path.
    bool WorldToScreenF(float, float, float, float&, float&) const override { return false; }
    void WindowToScreen(float, float, int&, int&) const override {}
    void ScreenToWindow(int, int, float&, float&) const override {}
    void ScreenRayOrigin(int, int, point3&) const override {}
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

// Records every call as a short text, e.g. "DrawArrays loop 0 3" or "Unlit on".
class recordingContext final : public renderContext {
public:
    // The display is kept by reference and must outlive the context. The lighting flag answers
    // both LightingOn and Lit.
    explicit recordingContext(display& d, bool lighting = false) : d_(d), lighting_(lighting) {}

    std::vector<std::string> log;
    // These are the caller's own addresses, not copies. They let a test check that the shape's
    // array was passed on directly, and are of use only while that array exists.
    const point3* lastPoints = nullptr;
    const std::int32_t* lastIndices = nullptr;

    display& Display() override { return d_; }
    bool LightingOn() const override { return lighting_; }
    bool Lit() const override { return lighting_; }
    int ShadingMode() const override { return 0; }
    bool ColourMaterialOff() const override { return false; }
    void PushFrame(const frame&) override { log.push_back("Push"); }
    void PopFrame() override { log.push_back("Pop"); }
    void SetColour(std::uint32_t hue) override { log.push_back("Colour " + std::to_string(hue)); }
    // The width is cut to an integer, so 1.5 is logged as "Width 1"; SetPointSize does the same.
    void SetLineWidth(float w) override { log.push_back("Width " + std::to_string(int(w))); }
    void SetLineStipple(int factor, int style) override {
        log.push_back("Stipple " + std::to_string(factor) + " " + std::to_string(style));
    }
    void SetPointSize(float s) override { log.push_back("PointSize " + std::to_string(int(s))); }
    void SetUnlit(bool on) override { log.push_back(on ? "Unlit on" : "Unlit off"); }
    void DisableTexturing() override { log.push_back("NoTexture"); }
    // Refuses the texture and logs nothing, so code under test goes on as if no texture could be
    // bound.
    bool BindTexture(texture&) override { return false; }
    void LoadMaterial(const material&) override {}
    void SetColourSource(std::uint32_t, const material&) override {}
    void SetPickColour(int k) override { log.push_back("Pick " + std::to_string(k)); }
    // Leaves lastIndices alone, so after a mix of calls it may still hold the address from an
    // earlier DrawElements.
    void DrawArrays(primitive kind, const point3* pts, int first, int count) override {
        lastPoints = pts;
        log.push_back("DrawArrays " + Name(kind) + " " + std::to_string(first) + " " +
                      std::to_string(count));
    }
    // The number logged is the count of indices. The indices themselves are reachable only through
    // lastIndices.
    void DrawElements(primitive kind, const point3* pts, int count,
                      const std::int32_t* indices) override {
        lastPoints = pts;
        lastIndices = indices;
        log.push_back("DrawElements " + Name(kind) + " " + std::to_string(count));
    }
    // Leaves no trace in the log or in the last pointers, and the immediate-mode calls below are
    // equally silent.
    void DrawElementsWithNormals(primitive, const point3*, const vector3*, int,
                                 const std::int32_t*) override {}
    void Begin(primitive) override {}
    void End() override {}
    void Normal(const vector3&) override {}
    void TexCoord(float, float) override {}
    void Vertex(const point3&) override {}

private:
    // Kinds without a case of their own share the text "other", so a test cannot tell them apart
    // until a case is added.
    static std::string Name(primitive kind) {
        switch (kind) {
            case primitive::kPoints:
                return "points";
            case primitive::kLines:
                return "lines";
            case primitive::kLineStrip:
                return "strip";
            case primitive::kLineLoop:
                return "loop";
            default:
                return "other";
        }
    }
    display& d_;
    bool lighting_;
};

// Logs each call as a word followed by its numbers, such as "Move 3 4", in the order received.
class recordingDevice final : public gdiDevice {
public:
    std::vector<std::string> log;
    // The numbers are logged as style, width and colour, the order of the parameters.
    void SetPen(int style, int width, uint32_t colour) override {
        log.push_back("Pen " + std::to_string(style) + " " + std::to_string(width) + " " +
                      std::to_string(colour));
    }
    // Not logged, so a test sees the strokes but not the drawing mode they were made in.
    void SetXorMode(bool) override {}
    void MoveTo(int x, int y) override { log.push_back(Pos("Move", x, y)); }
    void LineTo(int x, int y) override { log.push_back(Pos("Line", x, y)); }
    // The colour is dropped here and in TextOut; only the pen's colour appears in the log.
    void SetPixel(int x, int y, uint32_t) override { log.push_back(Pos("Pixel", x, y)); }
    void TextOut(int x, int y, const std::string& text, uint32_t) override {
        log.push_back(Pos("Text", x, y) + " " + text);
    }

private:
    static std::string Pos(const char* what, int x, int y) {
        return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
    }
};

}  // namespace tarn::test
