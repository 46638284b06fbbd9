#include "render/view_drawing.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "display/persp_dpy.h"
#include "render/gl_overlay.h"
#include "render/gl_projection.h"
#include "render/gl_render_context.h"
#include "render/gl_state.h"
#include "render/lighting.h"
#include "render/textures.h"
#include "shapes/curves/ctl_marks.h"
#include "shell/dialogue/dialogue.h"

namespace tarn {

namespace {

// Shared by all views; while empty it tests false and is skipped.
overlayDrawing2d gCommandOverlay;

void ClearBuffers(bool depthBuffer) {
    glClearColor(0, 0, 0, 1);
    glClearDepth(1);
    if (depthBuffer) {
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glDisable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace

void BeginScenePass(display& d, bool depthBuffer) {
    glRenderMode(GL_RENDER);
    ResetPassState();
    ClearBuffers(depthBuffer);
    d.SetGLProjection();
    // ApplyLighting runs under an identity model-view matrix; OpenGL transforms light positions by
    // the matrix in force when they are set.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    ApplyLighting(d);
    glEnable(GL_LINE_STIPPLE);
}

void DrawWorld(world& w, renderContext& context) {
    for (shape* s : w.worldShapes) {
        // Skipping a hidden shape also skips its path shape, even a visible one.
        if (!s->visible) continue;
        s->Draw(context);
        shape* path = s->GetPathShape();
        if (path && path->visible) path->Draw(context);
    }
}

void DrawOverlays(world& w, gdiDevice& device, display& d) {
    for (shape* s : w.labelSets)
        if (s->visible) s->ShowGdi(device, d);
    MarkShownControlPoints(w, device, d);
    if (gCommandOverlay) gCommandOverlay(device, d);
}

void SetCommandOverlay(overlayDrawing2d drawing) { gCommandOverlay = std::move(drawing); }

void DrawView(tarnVuport& view, world& w, gdiDevice& overlay) {
    display& d = view.Display();
    BeginScenePass(d, view.depthBuffer != 0);
    glRenderContext context(d);
    d.DrawDecorations(context);
    DrawWorld(w, context);
    glFlush();
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        Message(std::string("OpenGL Swap Error:  ") +
                reinterpret_cast<const char*>(gluErrorString(error)));
    auto* glOverlay = dynamic_cast<glOverlayDevice*>(&overlay);
    if (glOverlay) glOverlay->Begin(d.width, d.height);
    DrawOverlays(w, overlay, d);
    if (glOverlay) glOverlay->End();
    glFlush();
}

void DrawView(tarnVuport& view, world& w) {
    static glOverlayDevice overlay;
    DrawView(view, w, overlay);
}

void InstallRenderer() { InstallGlProjectionPort(); }

void InstallViewDrawing(viewArea& area) {
    // The hook holds the area by reference, so it must not run after the area is gone.
    area.SetDrawHook([&area](tarnVuport& view) {
        if (!view.Window().MakeCurrent()) return;
        DrawView(view, area.world);
    });
}

}  // namespace tarn
