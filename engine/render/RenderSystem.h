#pragma once
// Draws the frame: every enabled camera in depth order (those with a target texture first, so
// their pictures are ready for the screen's cameras), then the passes that go over the screen
// (the interface canvas), then the screen captures asked for in this frame. Sends the
// visibility callbacks when a renderer comes into or leaves every camera's view. On the null
// backend the same culling runs and nothing touches GL.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Renderer;
class RenderTexture;
class GLRenderer;
class Object;

// Pixels of a finished picture: RGBA8, rows from the bottom up.
struct CapturedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class RenderSystem final : public EngineSystem {
  public:
    RenderSystem();
    ~RenderSystem() override;

    // The running engine's render system, or null when nothing has asked for one.
    static RenderSystem* Get();
    // The running engine's render system, added with the null backend when missing.
    static RenderSystem& Ensure();

    // Replaces the backend (GPU copies of the old one are freed first).
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    // The GL layer; null on the null backend.
    GLRenderer* gl() { return gl_.get(); }

    // Size of the screen in pixels (the window, or the off-screen surface).
    static void ScreenSize(int& width, int& height);
    static Camera* currentCamera();

    void Render() override;
    void EndOfFrame() override;

    void RenderCamera(Camera& camera);
    void EnsureTarget(RenderTexture& t);
    void FreeTarget(RenderTexture& t);
    // GL texture of a texture object (a Texture2D or a RenderTexture); 0 when it has none.
    unsigned TextureHandle(Object* texture);

    // Pixels of a target (null: the screen), clamped to its size. Empty on the null backend
    // apart from the size, which is kept, and black opaque pixels.
    CapturedImage ReadPixels(RenderTexture* source, int x, int y, int w, int h);
    CapturedImage ReadScreen();
    // Called with the finished frame, interface included, at the end of this frame's drawing.
    void RequestScreenCapture(std::function<void(const CapturedImage&)> done);

    // A pass drawn over the screen after the cameras, in the order added.
    using OverlayPass = std::function<void(RenderSystem&, int screenWidth, int screenHeight)>;
    void AddOverlayPass(OverlayPass pass) { overlays_.push_back(std::move(pass)); }

    int framesRendered() const { return framesRendered_; }
    // Renderers drawn (or, on the null backend, found visible) by the last camera rendered.
    int lastDrawCount() const { return lastDrawCount_; }

  private:
    void DrawCamera(Camera& camera, std::vector<Renderer*>& renderers);

    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<GLRenderer> gl_;
    std::vector<OverlayPass> overlays_;
    std::vector<std::function<void(const CapturedImage&)>> captures_;
    std::vector<Ref<Renderer>> visible_;
    int framesRendered_ = 0;
    bool setScreen_ = false;  // the backend gave the screen its size
    int lastDrawCount_ = 0;
};

}  // namespace engine
