#include "render/context_renderer.h"

namespace tarn {

void contextRenderer::Start() {
    depths_ = ReadFrameBufferDepths();
    started_ = true;
}

contextRenderer& ContextRenderer(display& d) {
    if (!d.rendererP)
        d.rendererP =
            contextRendererHolder(new contextRenderer, [](contextRenderer* r) { delete r; });
    return *d.rendererP;
}

}  // namespace tarn
