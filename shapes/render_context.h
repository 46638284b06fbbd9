// The OpenGL drawing context as the shapes see it.
//
// A shape's Draw and DrawForPick describe what to draw through this interface; the rendering
// layer implements it on OpenGL 1.1 (client vertex arrays straight from the shapes' arrays,
// immediate mode for per-face normals and texture coordinates), and tests implement it with a
// recorder. The shapes never include a GL header. Each call maps onto one GL call or a short
// fixed sequence, named in its comment.
#pragma once

#include <cstdint>

#include "geometry/frame.h"
#include "geometry/vector3.h"

namespace tarn {

class display;
class texture;
struct material;

// Primitive kinds of Begin and DrawElements.
enum class primitive {
    kPoints,
    kLines,
    kLineStrip,
    kLineLoop,
    kTriangles,
    kTriangleFan,
    kTriangleStrip,
    kQuads
};

class renderContext {
public:
    virtual ~renderContext() = default;

    // --- the display being drawn ---
    virtual display& Display() = 0;
    virtual bool LightingOn() const = 0;         // the display's lighting switch
    virtual bool Lit() const = 0;                // lighting on and its light on
    virtual int ShadingMode() const = 0;         // 0 wireframe, 1 constant, 2 smooth
    virtual bool ColourMaterialOff() const = 0;  // load materials instead of glColor

    // --- model-view ---
    virtual void PushFrame(const frame& f) = 0;  // glPushMatrix; glLoadMatrixf(f)
    virtual void PopFrame() = 0;                 // glPopMatrix

    // --- attributes ---
    virtual void SetColour(std::uint32_t hue) = 0;  // glColor3ub(red, green, blue)
    virtual void SetLineWidth(float width) = 0;     // glLineWidth
    // glLineStipple(factor, 0x00FF for style 1, 0x5555 for style 2, else 0xFFFF)
    virtual void SetLineStipple(int factor, int lnStyle) = 0;
    virtual void SetPointSize(float size) = 0;  // glPointSize
    // Lines and points: lighting and 1-D/2-D texturing off while on is true, back after.
    virtual void SetUnlit(bool on) = 0;
    virtual void DisableTexturing() = 0;  // 1-D and 2-D texturing off
    // Binds and loads the texture and enables 2-D texturing (false when it cannot be used).
    virtual bool BindTexture(texture& t) = 0;
    // Front-face material (emission, ambient, diffuse, specular, shininess).
    virtual void LoadMaterial(const material& m) = 0;
    // The colour source of faces: the material when colour material is off, else the hue.
    virtual void SetColourSource(std::uint32_t hue, const material& m) = 0;
    // The colour that encodes pick number k for the frame buffer's bit depths (glColor3f).
    virtual void SetPickColour(int k) = 0;

    // --- client arrays (pointers into the shapes' own arrays; nothing is copied) ---
    // glVertexPointer(pts) + glDrawArrays(kind, first, count)
    virtual void DrawArrays(primitive kind, const point3* pts, int first, int count) = 0;
    // glVertexPointer(pts) + glDrawElements(kind, count, indices)
    virtual void DrawElements(primitive kind, const point3* pts, int count,
                              const std::int32_t* indices) = 0;
    // Normals per vertex as well (glNormalPointer).
    virtual void DrawElementsWithNormals(primitive kind, const point3* pts, const vector3* normals,
                                         int count, const std::int32_t* indices) = 0;

    // --- immediate mode ---
    virtual void Begin(primitive kind) = 0;
    virtual void End() = 0;
    virtual void Normal(const vector3& n) = 0;
    virtual void TexCoord(float s, float t) = 0;
    virtual void Vertex(const point3& p) = 0;

    // count quads over pts, four point indices each, the i-th quad preceded by faceNormals[i]
    // unless faceNormals is null: Begin(kQuads), Normal and Vertex calls, End. A context may
    // send the same primitives more cheaply than one call each.
    virtual void FacedQuads(const point3* pts, const int (*quads)[4], int count,
                            const vector3* faceNormals) {
        Begin(primitive::kQuads);
        for (int f = 0; f < count; ++f) {
            if (faceNormals) Normal(faceNormals[f]);
            for (int k = 0; k < 4; ++k) Vertex(pts[quads[f][k]]);
        }
        End();
    }
};

// Line stipple pattern of a line style: 1 dashes, 2 dots, anything else solid.
constexpr std::uint16_t StipplePattern(int lnStyle) {
    return lnStyle == 1 ? 0x00FF : lnStyle == 2 ? 0x5555 : 0xFFFF;
}

}  // namespace tarn
