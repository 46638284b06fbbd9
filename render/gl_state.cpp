#include "render/gl_state.h"

#include <GL/gl.h>

namespace tarn {

frameBufferDepths DepthsOf(int red, int green, int blue, int alpha) {
    frameBufferDepths d;
    d.redBits = red, d.greenBits = green, d.blueBits = blue, d.alphaBits = alpha;
    d.redMask = (1 << red) - 1;
    d.greenMask = (1 << green) - 1;
    d.blueMask = (1 << blue) - 1;
    d.alphaMask = (1 << alpha) - 1;
    d.redMaskF = static_cast<float>(d.redMask);
    d.greenMaskF = static_cast<float>(d.greenMask);
    d.blueMaskF = static_cast<float>(d.blueMask);
    d.alphaMaskF = static_cast<float>(d.alphaMask);
    return d;
}

frameBufferDepths ReadFrameBufferDepths() {
    GLint bits[4] = {8, 8, 8, 0};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_GREEN_BITS, &bits[1]);
    glGetIntegerv(GL_BLUE_BITS, &bits[2]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[3]);
    return DepthsOf(bits[0], bits[1], bits[2], bits[3]);
}

void InitViewContext() {
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    glColor3ub(255, 255, 255);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
}

void ResetPassState() {
    glDisable(GL_COLOR_LOGIC_OP);
    glDisable(GL_BLEND);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LINE_STIPPLE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LESS);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(1);
    glPointSize(1);
    glColor3ub(255, 255, 255);
    // Materials loaded by an earlier pass stay in the context, and colour material replaces only
    // their ambient and diffuse parts: every pass starts without highlights or glow, as the
    // context did at first, so that a view drawn with colour material looks the same whatever
    // was drawn before it.
    static const GLfloat kNone[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, kNone);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, kNone);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
}

}  // namespace tarn
