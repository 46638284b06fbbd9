#include "render/gl_projection.h"

#include <GL/gl.h>

namespace tarn {

void glProjectionPort::Viewport(int x, int y, int width, int height) {
    glViewport(x, y, width, height);
}

void glProjectionPort::LoadProjectionIdentity() {
    // The matrix mode stays on projection afterwards, so a following Frustum, Ortho or MultMatrix
    // multiplies into that matrix. Code that goes on to the model-view matrix has to switch the
    // mode itself.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
}

void glProjectionPort::Frustum(double left, double right, double bottom, double top,
                               double nearDist, double farDist) {
    glFrustum(left, right, bottom, top, nearDist, farDist);
}

void glProjectionPort::Ortho(double left, double right, double bottom, double top, double nearDist,
                             double farDist) {
    glOrtho(left, right, bottom, top, nearDist, farDist);
}

void glProjectionPort::MultMatrix(const float m[16]) { glMultMatrixf(m); }

}  // namespace tarn
