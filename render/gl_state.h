// The frame buffer's colour depths, with the masks that pick numbers are coded with, and the
// state a view's context and each drawing pass start from. The depths belong to a context:
// each view's renderer reads its own (render/context_renderer.h).
#pragma once

namespace tarn {

struct frameBufferDepths {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0;
    int redMask = 255, greenMask = 255, blueMask = 255, alphaMask = 0;
    float redMaskF = 255, greenMaskF = 255, blueMaskF = 255, alphaMaskF = 0;
};

// The depths of the given bit counts with their masks.
frameBufferDepths DepthsOf(int red, int green, int blue, int alpha);
// The four bit depths of the current context with their masks.
frameBufferDepths ReadFrameBufferDepths();

// Clears to the background colour, black, with depth 1, draws in white, front faces
// counter-clockwise, culls back faces: the state a new view context starts with.
void InitViewContext();

// The fixed state every drawing pass starts from: no logic operation, blending, colour
// material or texturing; back faces of counter-clockwise fronts culled; depth test GL_LESS;
// filled polygons; line width and point size 1; current colour white.
void ResetPassState();

}  // namespace tarn
