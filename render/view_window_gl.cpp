/*
 * Makes the GL calls a window needs around its scene: the viewport, the clearing and a copy of the
 * finished back buffer, all on the context current at the call.
 */
#include "render/view_window_gl.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tarn {

void SetWindowViewport(int width, int height) { glViewport(0, 0, width, height); }

void ClearViewBuffers() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

rgbImage ReadBackBuffer(int width, int height) {
    glFinish();
    rgbImage image = BlankImage(width, height);
    std::vector<unsigned char> rows(image.pixels.size());
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // stride assumes rows exactly 3 * width bytes long; GL's default alignment pads them to a
    // multiple of 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    glPopClientAttrib();
    const std::size_t stride = 3 * static_cast<std::size_t>(width);
    // GL delivers the bottom row first: with height 3, image row 0 comes from GL row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + stride * (height - 1 - y), stride, ImagePixel(image, 0, y));
    return image;
}

}  // namespace tarn
