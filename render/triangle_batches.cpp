/*
 * Draws each batch from client memory, enabling the arrays once around the loop.
 */
#include "render/triangle_batches.h"

#include <GL/gl.h>

namespace tarn {

void DrawTriangleBatches(const std::vector<triangleBatch>& batches) {
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    // Set once for the pushes, loads and pops below, and still in force on return.
    glMatrixMode(GL_MODELVIEW);
    for (const triangleBatch& b : batches) {
        if (b.modelView) {
            glPushMatrix();
            glLoadMatrixf(b.modelView);
        }
        // Stride 0 means tightly packed, so point3 and vector3 must each be exactly three floats.
        glVertexPointer(3, GL_FLOAT, 0, b.points);
        glNormalPointer(GL_FLOAT, 0, b.normals);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.triangles.size()), GL_UNSIGNED_INT,
                       b.triangles.data());
        if (b.modelView) glPopMatrix();
    }
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
}

void FinishDrawing() { glFinish(); }

}  // namespace tarn
