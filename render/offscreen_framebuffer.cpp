// The framebuffer-object surface of an offscreen context, for EGL configurations that offer no
// pbuffers: OpenGL 1.1 has no framebuffer objects of its own, so the extension's entry points
// are looked up at run time and the extension is required in GL_EXTENSIONS.
#include <sstream>

#include "render/offscreen_egl.h"

namespace tarn {
namespace {

// The type of the entry point comes from the member passed in. A non-null address does not prove
// that the function works in this context, which is why CreateFramebuffer tests the extension list
// as well.
template <typename call>
bool Look(call& entry, const char* name) {
    entry = reinterpret_cast<call>(eglGetProcAddress(name));
    return entry != nullptr;
}

bool HasGlExtension(const char* name) {
    const GLubyte* list = glGetString(GL_EXTENSIONS);
    if (list == nullptr) return false;
    std::istringstream words(reinterpret_cast<const char*>(list));
    std::string w;
    while (words >> w)
        if (w == name) return true;
    return false;
}

bool LookUpCalls(framebufferCalls& c) {
    return Look(c.genFramebuffers, "glGenFramebuffersEXT") &&
           Look(c.deleteFramebuffers, "glDeleteFramebuffersEXT") &&
           Look(c.bindFramebuffer, "glBindFramebufferEXT") &&
           Look(c.genRenderbuffers, "glGenRenderbuffersEXT") &&
           Look(c.deleteRenderbuffers, "glDeleteRenderbuffersEXT") &&
           Look(c.bindRenderbuffer, "glBindRenderbufferEXT") &&
           Look(c.renderbufferStorage, "glRenderbufferStorageEXT") &&
           Look(c.framebufferRenderbuffer, "glFramebufferRenderbufferEXT") &&
           Look(c.checkFramebufferStatus, "glCheckFramebufferStatusEXT");
}

// The size comes as parameters because ResizeFramebuffer runs before the state holds the new one.
void StoreBuffers(offscreenState& s, int width, int height) {
    const framebufferCalls& c = s.calls;
    c.bindRenderbuffer(GL_RENDERBUFFER_EXT, s.colourBuffer);
    c.renderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA8, width, height);
    c.bindRenderbuffer(GL_RENDERBUFFER_EXT, s.depthBuffer);
    c.renderbufferStorage(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, width, height);
    c.bindRenderbuffer(GL_RENDERBUFFER_EXT, 0);
}

}  // namespace

bool CreateFramebuffer(offscreenState& s, std::string& why) {
    // If this fails s.framebuffer is still 0, so Destroy does not call DeleteFramebuffer through
    // entry points that may be null.
    if (!HasGlExtension("GL_EXT_framebuffer_object") || !LookUpCalls(s.calls)) {
        why = "the context has no GL_EXT_framebuffer_object to draw into";
        return false;
    }
    const framebufferCalls& c = s.calls;
    c.genFramebuffers(1, &s.framebuffer);
    c.genRenderbuffers(1, &s.colourBuffer);
    c.genRenderbuffers(1, &s.depthBuffer);
    // Binding turns the generated names into renderbuffer objects, and storage gives them a size;
    // both have to precede the attaching and the completeness check below.
    StoreBuffers(s, s.width, s.height);
    c.bindFramebuffer(GL_FRAMEBUFFER_EXT, s.framebuffer);
    c.framebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT,
                              s.colourBuffer);
    c.framebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                              s.depthBuffer);
    // The objects are left in the state here; the caller's Fail has Destroy delete them with this
    // context current.
    if (c.checkFramebufferStatus(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT) {
        why = "the framebuffer object of RGBA8 and 24-bit depth is not complete";
        return false;
    }
    glDrawBuffer(GL_COLOR_ATTACHMENT0_EXT);
    glReadBuffer(GL_COLOR_ATTACHMENT0_EXT);
    return true;
}

// The attachments refer to the renderbuffer objects, which keep their names, so new storage is
// enough and nothing is attached again.
void ResizeFramebuffer(offscreenState& s, int width, int height) { StoreBuffers(s, width, height); }

void DeleteFramebuffer(offscreenState& s) {
    const framebufferCalls& c = s.calls;
    c.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
    c.deleteRenderbuffers(1, &s.depthBuffer);
    c.deleteRenderbuffers(1, &s.colourBuffer);
    c.deleteFramebuffers(1, &s.framebuffer);
    // Zero marks the framebuffer as gone for Destroy and UsesFramebufferObject.
    s.framebuffer = s.colourBuffer = s.depthBuffer = 0;
}

}  // namespace tarn
