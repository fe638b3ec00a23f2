/*
 * Opens one surfaceless EGL context per process and gives each backend its own framebuffer inside
 * it. Create first makes sure the shared context exists, then makes it current and builds the
 * colour and depth-stencil buffers that stand for the screen. Backends own only those GL objects;
 * the display and context stay open when a backend is destroyed. GL names mean something only in
 * their context, so creating, resizing and destroying all call MakeCurrent before touching them.
 */
#include "engine/render/EglBackend.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <mutex>

#include "engine/render/GLHeaders.h"

namespace engine {

namespace {

// One display and context for the whole process: tests make many engines, and starting the
// software rasteriser again for each costs far more than the frames they draw.
struct EglShared {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    std::string error;
    // Set on the first attempt, so later calls reuse its result, good or bad.
    bool tried = false;
};

EglShared& Shared() {
    static EglShared s;
    return s;
}

bool TryOpen(EglShared& s) {
    s.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (s.display == EGL_NO_DISPLAY) {
        s.error = "no surfaceless EGL display";
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(s.display, &major, &minor)) {
        s.error = "eglInitialize failed";
        // Cleared so that OpenShared does not terminate a display that was never initialised.
        s.display = EGL_NO_DISPLAY;
        return false;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        s.error = "EGL has no desktop OpenGL";
        return false;
    }
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(s.display, configAttribs, &config, 1, &count);
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    // With no matching config the context is asked for without one, which needs the driver's
    // support for config-less contexts.
    s.context = eglCreateContext(s.display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                 contextAttribs);
    if (s.context == EGL_NO_CONTEXT) {
        s.error = "no OpenGL 3.3 core context";
        return false;
    }
    if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context)) {
        s.error = "the context cannot be made current without a surface";
        // A null context is how OpenShared recognises failure, so an unusable one must not stay in
        // the struct.
        eglDestroyContext(s.display, s.context);
        s.context = EGL_NO_CONTEXT;
        return false;
    }
    return true;
}

bool OpenShared(std::string* error) {
    EglShared& s = Shared();
    if (!s.tried) {
        s.tried = true;
        if (!TryOpen(s)) {
            // A driver for a card that is not there can refuse; the software one never does.
            setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
            // The display is closed and opened again so that the driver is chosen anew with the
            // variable set. The setenv above does not overwrite a value already present.
            if (s.display != EGL_NO_DISPLAY) eglTerminate(s.display);
            s.display = EGL_NO_DISPLAY;
            TryOpen(s);
        }
    }
    if (s.context == EGL_NO_CONTEXT) {
        if (error) *error = "EGL: " + s.error;
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<EglBackend> EglBackend::Create(int width, int height, std::string* error) {
    if (!OpenShared(error)) return nullptr;
    std::unique_ptr<EglBackend> b(new EglBackend());
    b->MakeCurrent();
    // At least one pixel each way, since a framebuffer with an empty attachment is incomplete.
    b->width_ = width > 0 ? width : 1;
    b->height_ = height > 0 ? height : 1;
    b->MakeTargets();
    return b;
}

EglBackend::~EglBackend() {
    MakeCurrent();
    FreeTargets();
}

void EglBackend::MakeCurrent() {
    EglShared& s = Shared();
    // Skips the switch when this thread already has the shared context current.
    if (eglGetCurrentContext() != s.context)
        eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.context);
}

void EglBackend::MakeTargets() {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    // One packed buffer serves both depth and stencil.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void EglBackend::FreeTargets() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed so that a second call deletes nothing.
    fbo_ = color_ = depth_ = 0;
}

void EglBackend::Resize(int width, int height) {
    // Empty sizes, such as those of a minimised window, and unchanged sizes keep the present
    // buffers.
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    MakeCurrent();
    // The old picture is lost, and callers must ask for screenFramebuffer() again because the name
    // may change.
    FreeTargets();
    width_ = width;
    height_ = height;
    MakeTargets();
}

}  // namespace engine
