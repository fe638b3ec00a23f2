#pragma once
// Where frames go: an off-screen surface (EGL), a window (SDL2) or nowhere (the null backend of
// unit tests, which never touches GL).
#include <string>

namespace engine {

enum class RenderBackendKind { Null, Egl, Window };

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual RenderBackendKind kind() const = 0;
    bool usesGL() const { return kind() != RenderBackendKind::Null; }
    // Makes the backend's GL context current on this thread.
    virtual void MakeCurrent() {}
    // The framebuffer that stands for the screen (0 for a window).
    virtual unsigned screenFramebuffer() const { return 0; }
    // Shows the finished frame (swaps a window; nothing off screen).
    virtual void Present() {}
    // Size of the drawable in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Off-screen surfaces follow the screen size; a window reports its own.
    virtual void Resize(int width, int height) {
        (void)width;
        (void)height;
    }
};

class NullRenderBackend final : public RenderBackend {
  public:
    NullRenderBackend(int w, int h) : w_(w), h_(h) {}
    RenderBackendKind kind() const override { return RenderBackendKind::Null; }
    int width() const override { return w_; }
    int height() const override { return h_; }
    void Resize(int w, int h) override { w_ = w, h_ = h; }

  private:
    int w_, h_;
};

}  // namespace engine
