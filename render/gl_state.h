// The program-wide OpenGL facts: whether a context could be made at all, and the frame
// buffer's colour depths, read once from the first current context, with the masks that pick
// numbers are coded with.
#pragma once

namespace tarn {

struct frameBufferDepths {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 0;
    int redMask = 255, greenMask = 255, blueMask = 255, alphaMask = 0;
    float redMaskF = 255, greenMaskF = 255, blueMaskF = 255, alphaMaskF = 0;
};

// Set by the window layer when a view's context was made (false: the program cannot run).
void SetOpenGLUsable(bool usable);
bool OpenGLUsable();

// Reads the four bit depths from the current context and builds the masks.
void ReadFrameBufferDepths();
// Sets the depths directly (tests of narrower frame buffers).
void SetFrameBufferDepths(int red, int green, int blue, int alpha);
const frameBufferDepths& FrameBufferDepths();

// Clears to the background colour, black, with depth 1, draws in white, front faces
// counter-clockwise, culls back faces: the state a new view context starts with.
void InitViewContext();

// The fixed state every drawing pass starts from: no logic operation, blending, colour
// material or texturing; back faces of counter-clockwise fronts culled; depth test GL_LESS;
// filled polygons; line width and point size 1; current colour white.
void ResetPassState();

}  // namespace tarn
