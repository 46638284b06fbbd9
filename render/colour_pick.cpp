#include "render/colour_pick.h"

#include <GL/gl.h>

#include <vector>

#include "render/context_renderer.h"
#include "render/gl_render_context.h"
#include "render/gl_state.h"
#include "shapes/shape.h"

namespace tarn {

namespace {

void BeginPickPass(display& d, contextRenderer& renderer) {
    glRenderMode(GL_RENDER);
    ResetPassState();
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    d.SetGLProjection(renderer.Projection());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glShadeModel(GL_FLAT);
}

// The pick number of the pixel, read from the buffer the pass drew into.
int ReadPickNumber(int x, int y, const frameBufferDepths& depths) {
    GLint drawBuffer = GL_BACK, readBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    float rgb[3] = {0, 0, 0};
    glReadPixels(x, y, 1, 1, GL_RGB, GL_FLOAT, rgb);
    glReadBuffer(static_cast<GLenum>(readBuffer));
    return PickNumber(rgb, depths);
}

shape* Pick(display& d, world& w, int px, int py, bool surfacesOnly) {
    contextRenderer& renderer = ContextRenderer(d);
    BeginPickPass(d, renderer);
    glRenderContext context(d);
    std::vector<shape*> drawn;
    for (shape* s : w.worldShapes) {
        if (!s->visible || (surfacesOnly && !s->IsSurface())) continue;
        drawn.push_back(s);
        s->DrawForPick(context, static_cast<int>(drawn.size()));
    }
    glFlush();
    // (px, py) counts rows down from the top of the view; the buffer counts them up.
    if (px < 0 || py < 0 || px >= d.width || py >= d.height) return nullptr;
    const int k = ReadPickNumber(px, d.height - 1 - py, renderer.Depths());
    if (k <= 0 || k > static_cast<int>(drawn.size())) return nullptr;
    return drawn[static_cast<std::size_t>(k - 1)];
}

}  // namespace

shape* PickShape(display& d, world& w, int px, int py) { return Pick(d, w, px, py, false); }

shape* PickSurface(display& d, world& w, int px, int py) { return Pick(d, w, px, py, true); }

}  // namespace tarn
