// An OpenGL context that draws into memory, with no window and no display server: the rig of
// the drawing tests and of the program's headless mode.
//
// The context is a desktop OpenGL compatibility context (fixed-function OpenGL 1.1 and GLU
// work in it) made through EGL on Mesa's surfaceless platform, so neither DISPLAY nor a GPU is
// needed; on a machine without a GPU Mesa draws with llvmpipe. It draws into an EGL pbuffer
// when a configuration with 8-bit red, green, blue and alpha and a depth buffer of 16 bits or
// more (the deepest offered) offers one, otherwise into a framebuffer object of the same depths
// (GL_EXT_framebuffer _object, entry points from eglGetProcAddress) bound on a surfaceless context.
//
// Both surfaces are single-buffered: what the program calls the back buffer is the one colour
// buffer, so drawing and then reading it before any swap (colour picking) behaves as on a
// double-buffered window. SwapBuffers is not needed and does nothing useful here.
//
// EGL keeps one display per process; all contexts share it, it is opened once by the first
// context, and it stays initialised until the process ends (a destroyed context frees its own
// context, surface and framebuffer). One thread: a context is made current on the calling thread.
#pragma once

#include <memory>
#include <string>

#include "render/png_image.h"

namespace tarn {

struct offscreenState;  // the EGL and GL objects, in render/offscreen_egl.h

class offscreenContext {
public:
    enum surfaceChoice { kAnySurface, kPbufferOnly, kFramebufferOnly };

    offscreenContext();
    ~offscreenContext();
    offscreenContext(const offscreenContext&) = delete;
    offscreenContext& operator=(const offscreenContext&) = delete;

    // Makes the context and its width x height colour and depth buffers, makes it current, reads
    // the bit depths, and leaves it current. False, with Error() telling why, when EGL or
    // OpenGL cannot give such a context; an earlier context of this object is destroyed first.
    bool Create(int width, int height, surfaceChoice choice = kAnySurface);
    bool IsCreated() const;
    // Why the last Create, Resize or MakeCurrent failed (empty after a success).
    const std::string& Error() const;

    // Makes this context current on the calling thread (false when not created or EGL fails).
    bool MakeCurrent();
    // Makes no context current (when this one is current).
    void Release();
    bool IsCurrent() const;

    // Gives the buffers a new size, keeping the context and its GL state; leaves it current.
    // The colour and depth contents afterwards are undefined until cleared.
    bool Resize(int width, int height);

    // The whole colour buffer as RGB bytes, top row first; GL's pack state and read buffer are
    // restored afterwards. Empty (0 x 0) when the context is not current.
    rgbImage ReadPixels() const;

    int Width() const;
    int Height() const;
    // Bit depths of the colour and depth buffers (GL_RED_BITS ... GL_DEPTH_BITS), read once.
    int RedBits() const;
    int GreenBits() const;
    int BlueBits() const;
    int AlphaBits() const;
    int DepthBits() const;
    // True when drawing goes to a framebuffer object rather than a pbuffer.
    bool UsesFramebufferObject() const;
    // GL_RENDERER of the context, for test logs (empty before Create).
    std::string Renderer() const;

private:
    bool Fail(const std::string& why);
    bool CreateSurface(surfaceChoice choice);
    void ReadBitDepths();
    void Destroy();

    std::unique_ptr<offscreenState> stateP_;
    std::string error_;
};

}  // namespace tarn
