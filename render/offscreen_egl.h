// The EGL and GL objects behind an offscreenContext, shared by its two source files.
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

namespace tarn {

// GL_EXT_framebuffer_object entry points, looked up with eglGetProcAddress.
struct framebufferCalls {
    PFNGLGENFRAMEBUFFERSEXTPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC checkFramebufferStatus = nullptr;
};

struct offscreenState {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    EGLSurface surface = EGL_NO_SURFACE;  // the pbuffer; none when drawing into the framebuffer
    EGLContext context = EGL_NO_CONTEXT;
    int width = 0;
    int height = 0;
    GLuint framebuffer = 0;  // 0 when drawing into the pbuffer
    GLuint colourBuffer = 0;
    GLuint depthBuffer = 0;
    framebufferCalls calls;
    int bits[5] = {0, 0, 0, 0, 0};  // red, green, blue, alpha, depth
    std::string renderer;
};

// With the context current and no surface: makes, binds and checks a framebuffer object of an
// RGBA8 colour renderbuffer and a 24-bit depth renderbuffer of the state's size. False with the
// reason when the extension or a complete framebuffer is not available.
bool CreateFramebuffer(offscreenState& s, std::string& why);
// With the context current: gives both renderbuffers the new size.
void ResizeFramebuffer(offscreenState& s, int width, int height);
// With the context current: deletes the framebuffer and its renderbuffers.
void DeleteFramebuffer(offscreenState& s);

}  // namespace tarn
