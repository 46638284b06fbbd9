#include "render/gl_overlay.h"

#include <GL/gl.h>

#include "render/overlay_font.h"
#include "render/textures.h"

namespace tarn {

namespace {

// Stipples of the pen styles: solid, dash, dot, dash-dot, dash-dot-dot.
GLushort PenPattern(int style) {
    // The stipple is read from the lowest bit up: 0x00FF is 8 pixels on and 8 off, and 0x0C7F is 7
    // on, 3 off, 2 on, 4 off.
    switch (style) {
        case kPenDash:
            return 0x00FF;
        case kPenDot:
            return 0x5555;
        case kPenDashDot:
            return 0x0C7F;
        case kPenDashDotDot:
            return 0x333F;
        default:
            return 0xFFFF;
    }
}

}  // namespace

void glOverlayDevice::Begin(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_COLOR_LOGIC_OP);
    DisableTexturingGL();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing height as bottom and 0 as top turns the y axis over, so y = 0 is the top row.
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLineWidth(1);
    glPointSize(1);
}

void glOverlayDevice::End() { SetXorMode(false); }

void glOverlayDevice::UsePenColour(uint32_t colour) const {
    // Red sits in the lowest byte, so 0x0000FF is pure red.
    glColor3ub(static_cast<GLubyte>(colour & 0xff), static_cast<GLubyte>((colour >> 8) & 0xff),
               static_cast<GLubyte>((colour >> 16) & 0xff));
}

void glOverlayDevice::SetPen(int style, int width, uint32_t colour) {
    penStyle_ = style;
    // OpenGL rejects a line width of 0, so thinner pens are raised to 1.
    penWidth_ = width < 1 ? 1 : width;
    penColour_ = colour;
}

void glOverlayDevice::SetXorMode(bool on) {
    if (on) {
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_XOR);
    } else {
        glDisable(GL_COLOR_LOGIC_OP);
    }
}

void glOverlayDevice::MoveTo(int x, int y) { x_ = x, y_ = y; }

void glOverlayDevice::LineTo(int x, int y) {
    UsePenColour(penColour_);
    glLineWidth(penWidth_ > 0 ? static_cast<float>(penWidth_) : 1.0f);
    const GLushort pattern = PenPattern(penStyle_);
    if (pattern != 0xFFFF) {
        glLineStipple(1, pattern);
        glEnable(GL_LINE_STIPPLE);
    }
    glBegin(GL_LINES);
    glVertex2f(x_ + 0.5f, y_ + 0.5f);
    glVertex2f(x + 0.5f, y + 0.5f);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    x_ = x, y_ = y;
}

void glOverlayDevice::SetPixel(int x, int y, uint32_t colour) {
    UsePenColour(colour);
    glBegin(GL_POINTS);
    glVertex2f(x + 0.5f, y + 0.5f);
    glEnd();
}

// (x, y) is the top left of the text's cell row, as text is placed on a window.
void glOverlayDevice::TextOut(int x, int y, const std::string& text, uint32_t colour) {
    UsePenColour(colour);
    glBegin(GL_POINTS);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = x + static_cast<int>(i) * kFontCellWidth;
        // Set glyph pixels alone are drawn, leaving the image visible between them.
        for (int col = 0; col < kGlyphColumns; ++col)
            for (int row = 0; row < kGlyphRows; ++row)
                if (GlyphPixel(text[i], col, row)) glVertex2f(left + col + 0.5f, y + row + 0.5f);
    }
    glEnd();
}

}  // namespace tarn
