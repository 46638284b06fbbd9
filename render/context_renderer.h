// The renderer of one OpenGL context: what belongs to the context a view draws in rather than
// to the program. Each view draws in a context of its own (its window's, or an offscreen one),
// so each display holds the renderer of its view's context, made the first time the view is
// drawn or picked in: the frame buffer's colour depths (read when the host starts the context),
// the names of the textures bound there and those given back since, the projection port the
// display loads its projection through, and the 2-D device of the overlay pass.
#pragma once

#include "render/gl_overlay.h"
#include "render/gl_projection.h"
#include "render/gl_state.h"
#include "render/textures.h"
#include "shapes/display.h"

namespace tarn {

class contextRenderer {
public:
    contextRenderer() = default;
    contextRenderer(const contextRenderer&) = delete;
    contextRenderer& operator=(const contextRenderer&) = delete;

    // The host has made the view's context and made it current: its bit depths are read, and
    // OpenGL is usable in it from now on.
    void Start();
    bool Started() const { return started_; }
    // The colour depths pick numbers are coded with: 8 bits each until Start.
    const frameBufferDepths& Depths() const { return depths_; }

    contextTextures& Textures() { return textures_; }
    projectionPort& Projection() { return projection_; }
    glOverlayDevice& Overlay() { return overlay_; }

private:
    bool started_ = false;
    frameBufferDepths depths_;
    contextTextures textures_;
    glProjectionPort projection_;
    glOverlayDevice overlay_;
};

// The renderer of the context d's view draws in, made on first use.
contextRenderer& ContextRenderer(display& d);

}  // namespace tarn
