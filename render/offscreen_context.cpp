// Creation goes display, configuration, context, surface: the surfaceless display is opened
// (once per process: EGL shares it across contexts), a configuration with 8-bit RGBA and a
// 16-bit or deeper depth buffer is chosen (one that offers pbuffers, when a pbuffer is wanted),
// a desktop GL context is made on it, and then either a pbuffer is made current with it or the
// context is made current without a surface and a framebuffer object of renderbuffers is bound
// (render/offscreen_framebuffer.cpp).
#include "render/offscreen_context.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "render/offscreen_egl.h"

namespace tarn {
namespace {

constexpr int kMaxSide = 16384;
constexpr EGLint kMaxConfigs = 64;

// eglGetError hands back the calling thread's last error and resets it, so this has to run
// straight after the failing call, before any clean-up that calls EGL again. An error of 0x3003
// makes the text end in "(EGL error 0x3003)".
std::string EglWhy(const std::string& what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(eglGetError()));
    return what + " (EGL error " + code + ")";
}

// Compares whole words, because a plain substring search would also accept a longer extension name
// that starts with the wanted one. A null list, which eglQueryString returns on failure, counts as
// holding nothing.
bool HasWord(const char* list, const std::string& word) {
    if (list == nullptr) return false;
    std::istringstream words(list);
    std::string w;
    while (words >> w)
        if (w == word) return true;
    return false;
}

// Opens and initialises the surfaceless display; EGL_NO_DISPLAY with the reason on failure.
EGLDisplay InitialiseDisplay(std::string& why) {
    if (!HasWord(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
        why = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        why = EglWhy("eglGetPlatformDisplay found no surfaceless display");
        return EGL_NO_DISPLAY;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        why = EglWhy("eglInitialize failed on the surfaceless display");
        return EGL_NO_DISPLAY;
    }
    return display;
}

// The process's one surfaceless display, opened and initialised once, by the first context
// made, and never changed or terminated after: it is a resource of the process, not of a
// session, since EGL hands every caller the same display of a platform, shares it between all
// contexts, and terminating it would unload the driver while the driver's own process-lifetime
// allocations are still held. The reason of a failed opening is kept with it.
struct openedDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    std::string why;
};

const openedDisplay& OpenDisplay() {
    static const openedDisplay opened = [] {
        openedDisplay d;
        d.display = InitialiseDisplay(d.why);
        return d;
    }();
    return opened;
}

// The configuration with exactly 8 bits of red, green, blue and alpha, desktop GL and the
// deepest depth buffer offered (16 bits or more), as a window asks for the deepest; a window
// and an offscreen view then hide the same lines. pbuffer says whether it must offer pbuffer
// surfaces.
bool ChooseConfig(EGLDisplay display, bool pbuffer, EGLConfig& chosen) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 pbuffer ? EGL_PBUFFER_BIT : 0,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 16,
                                 EGL_NONE};
    EGLConfig configs[kMaxConfigs];
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, configs, kMaxConfigs, &count)) return false;
    EGLint deepest = 0;
    for (EGLint i = 0; i < count; ++i) {
        EGLint r = 0, g = 0, b = 0, a = 0, depth = 0;
        eglGetConfigAttrib(display, configs[i], EGL_RED_SIZE, &r);
        eglGetConfigAttrib(display, configs[i], EGL_GREEN_SIZE, &g);
        eglGetConfigAttrib(display, configs[i], EGL_BLUE_SIZE, &b);
        eglGetConfigAttrib(display, configs[i], EGL_ALPHA_SIZE, &a);
        eglGetConfigAttrib(display, configs[i], EGL_DEPTH_SIZE, &depth);
        if (r == 8 && g == 8 && b == 8 && a == 8 && depth > deepest) {
            chosen = configs[i];
            deepest = depth;
        }
    }
    return deepest > 0;
}

EGLSurface MakePbuffer(EGLDisplay display, EGLConfig config, int width, int height) {
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    return eglCreatePbufferSurface(display, config, attributes);
}

bool SizeValid(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

offscreenContext::offscreenContext() = default;

offscreenContext::~offscreenContext() { Destroy(); }

// Returns false so that callers can end with it. The reason is built before Destroy runs, whose
// own EGL calls would replace the error code.
bool offscreenContext::Fail(const std::string& why) {
    Destroy();
    error_ = why;
    return false;
}

bool offscreenContext::Create(int width, int height, surfaceChoice choice) {
    Destroy();
    error_.clear();
    if (!SizeValid(width, height))
        return Fail("offscreen size " + std::to_string(width) + "x" + std::to_string(height) +
                    " is outside 1.." + std::to_string(kMaxSide));
    stateP_ = std::make_unique<offscreenState>();
    stateP_->width = width;
    stateP_->height = height;
    const openedDisplay& opened = OpenDisplay();
    stateP_->display = opened.display;
    if (stateP_->display == EGL_NO_DISPLAY) return Fail(opened.why);
    if (!eglBindAPI(EGL_OPENGL_API)) return Fail(EglWhy("EGL offers no desktop OpenGL"));
    if (!CreateSurface(choice)) return false;
    const GLubyte* version = glGetString(GL_VERSION);
    const GLubyte* renderer = glGetString(GL_RENDERER);
    if (version == nullptr) return Fail("the context answers no GL_VERSION");
    stateP_->renderer = renderer ? reinterpret_cast<const char*>(renderer) : "";
    glViewport(0, 0, width, height);
    ReadBitDepths();
    if (stateP_->bits[0] < 8 || stateP_->bits[1] < 8 || stateP_->bits[2] < 8 ||
        stateP_->bits[4] < 16)
        return Fail("the colour or depth buffer has fewer bits than asked for");
    while (glGetError() != GL_NO_ERROR) {
    }
    return true;
}

// Chooses the configuration, makes the context and its surface, and makes it current.
bool offscreenContext::CreateSurface(surfaceChoice choice) {
    offscreenState& s = *stateP_;
    const bool tryPbuffer = choice != kFramebufferOnly;
    const bool tryFramebuffer = choice != kPbufferOnly;
    // The framebuffer stands in for a missing pbuffer configuration, not for a pbuffer that could
    // not be made: a failure after this choice is final. ChooseConfig fills s.config as it
    // succeeds.
    bool pbuffer = tryPbuffer && ChooseConfig(s.display, true, s.config);
    if (!pbuffer && !(tryFramebuffer && ChooseConfig(s.display, false, s.config)))
        return Fail("EGL has no 8-bit RGBA configuration with a 16-bit depth buffer" +
                    std::string(tryFramebuffer ? "" : " and pbuffers"));
    s.context = eglCreateContext(s.display, s.config, EGL_NO_CONTEXT, nullptr);
    if (s.context == EGL_NO_CONTEXT) return Fail(EglWhy("eglCreateContext failed"));
    if (pbuffer) {
        s.surface = MakePbuffer(s.display, s.config, s.width, s.height);
        if (s.surface == EGL_NO_SURFACE) return Fail(EglWhy("eglCreatePbufferSurface failed"));
    } else if (!HasWord(eglQueryString(s.display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        return Fail("EGL offers neither pbuffers nor surfaceless contexts");
    }
    if (!eglMakeCurrent(s.display, s.surface, s.surface, s.context))
        return Fail(EglWhy("eglMakeCurrent failed"));
    if (pbuffer) return true;
    std::string why;
    if (!CreateFramebuffer(s, why)) return Fail(why);
    return true;
}

// The depths describe the buffers bound for drawing, so this runs after CreateSurface. The order
// of names fixes the meaning of bits[0] to bits[4] that the accessors rely on.
void offscreenContext::ReadBitDepths() {
    const GLenum names[5] = {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS,
                             GL_DEPTH_BITS};
    for (int i = 0; i < 5; ++i) {
        GLint bits = 0;
        glGetIntegerv(names[i], &bits);
        stateP_->bits[i] = bits;
    }
}

// Also runs on a half-made state, so each object is tested before it is released. The shared
// display is left alone, and a second call finds no state and does nothing.
void offscreenContext::Destroy() {
    if (!stateP_) return;
    offscreenState& s = *stateP_;
    if (s.context != EGL_NO_CONTEXT) {
        // Deleting GL objects needs this context current, so the caller's current context and
        // surfaces are noted first and put back below.
        const EGLContext before = eglGetCurrentContext();
        const EGLSurface beforeDraw = eglGetCurrentSurface(EGL_DRAW);
        const EGLSurface beforeRead = eglGetCurrentSurface(EGL_READ);
        if (s.framebuffer != 0 && eglMakeCurrent(s.display, s.surface, s.surface, s.context))
            DeleteFramebuffer(s);
        // The context must not stay current: EGL would put off destroying it until it is released.
        if (before != s.context && before != EGL_NO_CONTEXT)
            eglMakeCurrent(eglGetCurrentDisplay(), beforeDraw, beforeRead, before);
        else
            eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(s.display, s.context);
    }
    if (s.surface != EGL_NO_SURFACE) eglDestroySurface(s.display, s.surface);
    stateP_.reset();
}

bool offscreenContext::IsCreated() const { return stateP_ != nullptr; }

const std::string& offscreenContext::Error() const { return error_; }

bool offscreenContext::MakeCurrent() {
    if (!stateP_) {
        error_ = "the offscreen context was not created";
        return false;
    }
    const offscreenState& s = *stateP_;
    // For the framebuffer kind s.surface is EGL_NO_SURFACE; the framebuffer binding is part of the
    // context's state and comes back with it.
    if (!eglMakeCurrent(s.display, s.surface, s.surface, s.context)) {
        error_ = EglWhy("eglMakeCurrent failed");
        return false;
    }
    error_.clear();
    return true;
}

void offscreenContext::Release() {
    if (IsCurrent())
        eglMakeCurrent(stateP_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool offscreenContext::IsCurrent() const {
    return stateP_ && eglGetCurrentContext() == stateP_->context;
}

// An invalid size is turned down before anything is touched. Width and height in the state change
// only after the buffers have been replaced, since ReadPixels sizes its copy by them.
bool offscreenContext::Resize(int width, int height) {
    if (!SizeValid(width, height)) {
        error_ = "offscreen size is outside 1.." + std::to_string(kMaxSide);
        return false;
    }
    if (!MakeCurrent()) return false;
    offscreenState& s = *stateP_;
    if (s.framebuffer != 0) {
        ResizeFramebuffer(s, width, height);
    } else {
        const EGLSurface surface = MakePbuffer(s.display, s.config, width, height);
        // The new pbuffer becomes current before the old one is destroyed, so on failure the old
        // surface and size remain in use.
        if (surface == EGL_NO_SURFACE || !eglMakeCurrent(s.display, surface, surface, s.context)) {
            error_ = EglWhy("a pbuffer of the new size could not be made current");
            if (surface != EGL_NO_SURFACE) eglDestroySurface(s.display, surface);
            return false;
        }
        eglDestroySurface(s.display, s.surface);
        s.surface = surface;
    }
    s.width = width;
    s.height = height;
    // The viewport belongs to the context and does not follow the buffer size.
    glViewport(0, 0, width, height);
    return true;
}

rgbImage offscreenContext::ReadPixels() const {
    if (!IsCurrent()) return rgbImage{};
    const int width = stateP_->width, height = stateP_->height;
    rgbImage image = BlankImage(width, height);
    std::vector<unsigned char> bottomUp(image.pixels.size());
    GLint drawBuffer = GL_BACK;
    // Reading is pointed at the buffer being drawn to, whether the pbuffer's or the framebuffer's
    // colour attachment. GL_PIXEL_MODE_BIT covers the read buffer, so glPopAttrib restores it.
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // The default alignment of 4 pads rows: at width 5 a row of 15 bytes would take 16, and GL
    // would write past the end of bottomUp.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPopClientAttrib();
    glPopAttrib();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    // GL's row 0 is the bottom one. With height 3, image row 0 is copied from row 2, row 1 from
    // row 1 and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(&bottomUp[rowBytes * (height - 1 - y)], rowBytes, &image.pixels[rowBytes * y]);
    return image;
}

int offscreenContext::Width() const { return stateP_ ? stateP_->width : 0; }
int offscreenContext::Height() const { return stateP_ ? stateP_->height : 0; }
int offscreenContext::RedBits() const { return stateP_ ? stateP_->bits[0] : 0; }
int offscreenContext::GreenBits() const { return stateP_ ? stateP_->bits[1] : 0; }
int offscreenContext::BlueBits() const { return stateP_ ? stateP_->bits[2] : 0; }
int offscreenContext::AlphaBits() const { return stateP_ ? stateP_->bits[3] : 0; }
int offscreenContext::DepthBits() const { return stateP_ ? stateP_->bits[4] : 0; }

bool offscreenContext::UsesFramebufferObject() const {
    return stateP_ && stateP_->framebuffer != 0;
}

std::string offscreenContext::Renderer() const { return stateP_ ? stateP_->renderer : ""; }

}  // namespace tarn
