// Picking by colour: the visible shapes of the world are drawn again into the back buffer of
// the view, each in the colour that codes its number 1, 2, 3 ... in list order, and the pixel
// under the cursor is read back. The pass is never swapped, so the image on screen stays.
// The caller has made the view's context current.
#pragma once

#include "shapes/display.h"
#include "shapes/world.h"

namespace tarn {

class shape;

// The shape drawn at pixel (px, py) (y growing downwards) of the view of d, or null.
shape* PickShape(display& d, world& w, int px, int py);
// The same among the shapes for which IsSurface holds.
shape* PickSurface(display& d, world& w, int px, int py);

}  // namespace tarn
