// The OpenGL a view window needs beyond drawing its scene and overlay, so that the window
// layer hands over its context and pixels and makes no GL call itself.
#pragma once

#include "render/png_image.h"

namespace tarn {

// The viewport covering a width x height window.
void SetWindowViewport(int width, int height);
// Clears colour (black) and depth: a view drawn without a scene.
void ClearViewBuffers();
// Waits for the drawing to finish and reads the back buffer of a width x height window, top
// row first.
rgbImage ReadBackBuffer(int width, int height);

}  // namespace tarn
