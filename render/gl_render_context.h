// The shapes' drawing context on OpenGL 1.1, for one display being drawn in its view's context
// (whose renderer names the textures and codes the pick colours).
//
// Vertices come from client arrays that point straight into the shapes' arrays; per-face
// normals and texture coordinates go through immediate mode, except the few quads of a block,
// whose corners and face normals are gathered into arrays for one draw (FacedQuads). The context
// reads the display's lighting switches; the pass that uses it (view drawing or the pick pass) has
// set the GL state they imply.
//
// The client arrays are switched only when a draw needs them otherwise: the vertex array goes
// on at the first array draw, the normal array on at a draw that brings normals and off at
// one that does not, and both go off when the context ends. Switching them around every
// shape's draw costs the driver more than drawing a small shape. Every array draw sets its
// own pointers first, and immediate mode does not read the arrays, so an array left on never
// hands the driver stale data.
#pragma once

#include "render/gl_state.h"
#include "shapes/display.h"
#include "shapes/render_context.h"

namespace tarn {

class glRenderContext : public renderContext {
public:
    explicit glRenderContext(display& d) : display_(d) {}
    // Leaves the vertex array off, as it is outside a pass.
    ~glRenderContext() override;
    glRenderContext(const glRenderContext&) = delete;
    glRenderContext& operator=(const glRenderContext&) = delete;

    display& Display() override { return display_; }
    bool LightingOn() const override { return display_.lightingOn != 0; }
    bool Lit() const override { return display_.lightingOn != 0 && display_.lightOn != 0; }
    int ShadingMode() const override { return display_.shadingMode; }
    // The display's colourMaterial byte is its colour-material-off switch.
    bool ColourMaterialOff() const override { return display_.colourMaterial != 0; }

    void PushFrame(const frame& f) override;
    void PopFrame() override;

    void SetColour(std::uint32_t hue) override;
    void SetLineWidth(float width) override;
    void SetLineStipple(int factor, int lnStyle) override;
    void SetPointSize(float size) override;
    void SetUnlit(bool on) override;
    void DisableTexturing() override;
    bool BindTexture(texture& t) override;
    void LoadMaterial(const material& m) override;
    void SetColourSource(std::uint32_t hue, const material& m) override;
    void SetPickColour(int k) override;

    void DrawArrays(primitive kind, const point3* pts, int first, int count) override;
    void DrawElements(primitive kind, const point3* pts, int count,
                      const std::int32_t* indices) override;
    void DrawElementsWithNormals(primitive kind, const point3* pts, const vector3* normals,
                                 int count, const std::int32_t* indices) override;

    void Begin(primitive kind) override;
    void End() override;
    void Normal(const vector3& n) override;
    void TexCoord(float s, float t) override;
    void Vertex(const point3& p) override;
    void FacedQuads(const point3* pts, const int (*quads)[4], int count,
                    const vector3* faceNormals) override;

private:
    // The vertex array on (once) and pointing at pts; the normal array on and pointing at
    // normals, or off when normals is null.
    void Arrays(const point3* pts, const vector3* normals);

    display& display_;
    bool vertexArrayOn_ = false;
    bool normalArrayOn_ = false;
};

// The red, green and blue (0 to 1) that code pick number k for the frame buffer's depths, and
// the number a read-back colour codes.
void PickColour(int k, float rgb[3], const frameBufferDepths& depths);
int PickNumber(const float rgb[3], const frameBufferDepths& depths);

}  // namespace tarn
