#include "render/gl_render_context.h"

#include <GL/gl.h>

#include <cmath>

#include "render/context_renderer.h"
#include "render/gl_state.h"
#include "render/lighting.h"
#include "render/textures.h"

namespace tarn {

// Arrays passes stride 0, which tells OpenGL that the points follow each other without padding.
static_assert(sizeof(point3) == 3 * sizeof(float), "vertex arrays are tightly packed floats");

namespace {

GLenum Mode(primitive kind) {
    switch (kind) {
        case primitive::kPoints:
            return GL_POINTS;
        case primitive::kLines:
            return GL_LINES;
        case primitive::kLineStrip:
            return GL_LINE_STRIP;
        case primitive::kLineLoop:
            return GL_LINE_LOOP;
        case primitive::kTriangles:
            return GL_TRIANGLES;
        case primitive::kTriangleFan:
            return GL_TRIANGLE_FAN;
        case primitive::kTriangleStrip:
            return GL_TRIANGLE_STRIP;
        case primitive::kQuads:
            return GL_QUADS;
    }
    // Reached just for a value outside the enumeration.
    return GL_POINTS;
}

int Nearest(float x) { return static_cast<int>(std::floor(x + 0.5f)); }

}  // namespace

void PickColour(int k, float rgb[3], const frameBufferDepths& d) {
    rgb[0] = static_cast<float>((k >> (d.blueBits + d.greenBits)) & d.redMask) / d.redMaskF;
    rgb[1] = static_cast<float>((k >> d.blueBits) & d.greenMask) / d.greenMaskF;
    rgb[2] = static_cast<float>(k & d.blueMask) / d.blueMaskF;
}

int PickNumber(const float rgb[3], const frameBufferDepths& d) {
    return (Nearest(rgb[0] * d.redMaskF) << (d.blueBits + d.greenBits)) +
           (Nearest(rgb[1] * d.greenMaskF) << d.blueBits) + Nearest(rgb[2] * d.blueMaskF);
}

glRenderContext::~glRenderContext() {
    if (vertexArrayOn_) glDisableClientState(GL_VERTEX_ARRAY);
    if (normalArrayOn_) glDisableClientState(GL_NORMAL_ARRAY);
}

void glRenderContext::Arrays(const point3* pts, const vector3* normals) {
    if (!vertexArrayOn_) {
        glEnableClientState(GL_VERTEX_ARRAY);
        vertexArrayOn_ = true;
    }
    glVertexPointer(3, GL_FLOAT, 0, pts);
    // True when the normal array's state differs from what this draw needs, so a run of similar
    // draws makes no switching calls.
    if ((normals != nullptr) != normalArrayOn_) {
        normalArrayOn_ = normals != nullptr;
        if (normalArrayOn_) {
            glEnableClientState(GL_NORMAL_ARRAY);
        } else {
            glDisableClientState(GL_NORMAL_ARRAY);
        }
    }
    if (normals) glNormalPointer(GL_FLOAT, 0, normals);
}

void glRenderContext::PushFrame(const frame& f) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The frame replaces the model-view matrix instead of multiplying it, so nested frames don't
    // combine and f must be the complete transformation. The push lets PopFrame bring back the
    // previous matrix, so the two must be paired.
    glLoadMatrixf(f.m);
}

void glRenderContext::PopFrame() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void glRenderContext::SetColour(std::uint32_t hue) {
    glColor3ub(static_cast<GLubyte>(hue & 0xff), static_cast<GLubyte>((hue >> 8) & 0xff),
               static_cast<GLubyte>((hue >> 16) & 0xff));
}

// OpenGL refuses widths and sizes that are not positive (an error on every drawing): such a
// value, which only a forged file can give, draws one pixel wide.
void glRenderContext::SetLineWidth(float width) { glLineWidth(width > 0 ? width : 1.0f); }

void glRenderContext::SetLineStipple(int factor, int lnStyle) {
    // OpenGL accepts repeat factors from 1 to 256. This sets the pattern without enabling
    // stippling.
    glLineStipple(factor < 1 ? 1 : factor > 256 ? 256 : factor, StipplePattern(lnStyle));
}

void glRenderContext::SetPointSize(float size) { glPointSize(size > 0 ? size : 1.0f); }

void glRenderContext::SetUnlit(bool on) {
    if (on) {
        glDisable(GL_LIGHTING);
        DisableTexturingGL();
    } else if (display_.lightingOn) {
        glEnable(GL_LIGHTING);
    }
}

void glRenderContext::DisableTexturing() { DisableTexturingGL(); }

bool glRenderContext::BindTexture(texture& t) {
    return tarn::BindTexture(t, ContextRenderer(display_).Textures());
}

void glRenderContext::LoadMaterial(const material& m) { LoadMaterialGL(m); }

void glRenderContext::SetColourSource(std::uint32_t hue, const material& m) {
    // With colour material on, the current colour feeds the front faces' ambient and diffuse
    // terms, so setting the colour is enough; with it off, a lit shape takes its look from the
    // loaded material.
    if (ColourMaterialOff())
        LoadMaterialGL(m);
    else
        SetColour(hue);
}

void glRenderContext::SetPickColour(int k) {
    float rgb[3];
    PickColour(k, rgb, ContextRenderer(display_).Depths());
    glColor3f(rgb[0], rgb[1], rgb[2]);
}

void glRenderContext::DrawArrays(primitive kind, const point3* pts, int first, int count) {
    if (!pts || count <= 0) return;
    Arrays(pts, nullptr);
    glDrawArrays(Mode(kind), first, count);
}

void glRenderContext::DrawElements(primitive kind, const point3* pts, int count,
                                   const std::int32_t* indices) {
    if (!pts || !indices || count <= 0) return;
    Arrays(pts, nullptr);
    // The signed indices are read as unsigned, so none may be negative.
    glDrawElements(Mode(kind), count, GL_UNSIGNED_INT, indices);
}

void glRenderContext::DrawElementsWithNormals(primitive kind, const point3* pts,
                                              const vector3* normals, int count,
                                              const std::int32_t* indices) {
    if (!pts || !indices || count <= 0) return;
    Arrays(pts, normals);
    glDrawElements(Mode(kind), count, GL_UNSIGNED_INT, indices);
}

void glRenderContext::Begin(primitive kind) { glBegin(Mode(kind)); }
void glRenderContext::End() { glEnd(); }
void glRenderContext::Normal(const vector3& n) { glNormal3f(n.x, n.y, n.z); }
void glRenderContext::TexCoord(float s, float t) { glTexCoord2f(s, t); }
void glRenderContext::Vertex(const point3& p) { glVertex3f(p.x, p.y, p.z); }

// The quads' corners (and each face's normal on its four corners) gathered into arrays on the
// stack and sent with one glDrawArrays: a shape of a few quads is one draw, which the driver
// takes far more cheaply than the same vertices sent one call at a time.
void glRenderContext::FacedQuads(const point3* pts, const int (*quads)[4], int count,
                                 const vector3* faceNormals) {
    constexpr int kMostQuads = 8;
    // More quads than the stack arrays hold go to the base class's version.
    if (count > kMostQuads) return renderContext::FacedQuads(pts, quads, count, faceNormals);
    if (count <= 0) return;
    point3 corners[4 * kMostQuads];
    vector3 normals[4 * kMostQuads];
    for (int f = 0; f < count; ++f) {
        for (int k = 0; k < 4; ++k) {
            // Corner k of quad f lands at 4f + k, so a block's 6 faces fill 24 entries. Shared
            // points are repeated because each face needs its own normal at them.
            corners[4 * f + k] = pts[quads[f][k]];
            if (faceNormals) normals[4 * f + k] = faceNormals[f];
        }
    }
    Arrays(corners, faceNormals ? normals : nullptr);
    glDrawArrays(GL_QUADS, 0, 4 * count);
}

}  // namespace tarn
