// The overlay pass: 2-D drawing in window pixels (y down) over the GL image, with depth test,
// lighting, texturing and culling off, restored afterwards. XOR items invert what is under
// them through the colour logic operation.
#include <FL/gl.h>

#include "shell/fltk/fltk_fonts.h"
#include "shell/fltk/view_window.h"

namespace tarn {

namespace {

// Red is in the lowest byte, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue.
void SetColour(uint32_t c) { glColor3ub(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Each bit of the pattern is one pixel, lowest bit first: 0x0FFF gives 12 pixels on and 4 off,
// 0x3333 gives 2 on and 2 off. Other styles keep all bits set, which draws a solid line although
// stippling stays enabled.
void SetStipple(int style) {
    GLushort pattern = 0xFFFF;
    switch (style) {
        case kPenDash:
            pattern = 0x0FFF;
            break;
        case kPenDot:
            pattern = 0x3333;
            break;
        case kPenDashDot:
            pattern = 0x1C7F;
            break;
        case kPenDashDotDot:
            pattern = 0x33FF;
            break;
        default:
            break;
    }
    glLineStipple(1, pattern);
}

}  // namespace

// Must be paired with EndOverlayPass. The attribute stack does not hold the matrices, so both are
// pushed separately.
void BeginOverlayPass(int w, int h) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glEnable(GL_LINE_STIPPLE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom is h and top is 0, which turns y downwards: a vertex at y = 0 lies on the window's
    // top edge.
    glOrtho(0.0, w, h, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, w, h);
}

// glPopMatrix works on the stack of the current mode, so the mode is chosen before each pop. The
// attributes come last and bring back the matrix mode, viewport and enables saved at the start.
void EndOverlayPass() {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void DrawOverlayItem(const overlayItem& item) {
    if (item.xorMode) {
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_XOR);
    }
    SetColour(item.colour);
    switch (item.what) {
        case overlayItem::line:
            SetStipple(item.style);
            glLineWidth(static_cast<GLfloat>(item.width));
            glBegin(GL_LINES);
            // The half pixel aims at pixel centres: column 10 covers 10.0 to 11.0, so its centre
            // is 10.5.
            glVertex2f(item.x0 + 0.5f, item.y0 + 0.5f);
            glVertex2f(item.x1 + 0.5f, item.y1 + 0.5f);
            glEnd();
            break;
        case overlayItem::pixel:
            glPointSize(1.0f);
            glBegin(GL_POINTS);
            glVertex2f(item.x0 + 0.5f, item.y0 + 0.5f);
            glEnd();
            break;
        case overlayItem::text:
            gl_font(kSansBoldFont, kButtonFontSize);
            // The raster position is the baseline while y0 is the top of the text. With a height
            // of 16 and a descent of 4, y0 = 20 gives a baseline at 32. The font must be set
            // first, as both measures depend on it.
            glRasterPos2i(item.x0, item.y0 + gl_height() - gl_descent());
            gl_draw(item.label.c_str(), static_cast<int>(item.label.size()));
            break;
    }
    if (item.xorMode) glDisable(GL_COLOR_LOGIC_OP);
}

}  // namespace tarn
