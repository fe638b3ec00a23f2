#pragma once
// Headless rendering through EGL's surfaceless platform: a GL 3.3 core context with no display
// and a framebuffer object that stands for the screen. Mesa's software rasteriser serves on
// machines without a graphics card.
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class EglBackend final : public RenderBackend {
  public:
    // Null with `error` set when no context could be made.
    static std::unique_ptr<EglBackend> Create(int width, int height, std::string* error = nullptr);
    ~EglBackend() override;

    RenderBackendKind kind() const override { return RenderBackendKind::Egl; }
    void MakeCurrent() override;
    unsigned screenFramebuffer() const override { return fbo_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height) override;

  private:
    EglBackend() = default;
    void MakeTargets();
    void FreeTargets();

    int width_ = 0, height_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace engine
