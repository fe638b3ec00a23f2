#pragma once
// A texture that cameras draw into. The GL target is made on first use (or Create) by the
// renderer; the null backend keeps only the sizes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, Depth, ARGBHalf };

class RenderTexture final : public Texture {
    ENGINE_OBJECT(RenderTexture, Texture)
  public:
    RenderTexture() = default;
    RenderTexture(int width, int height, int depth,
                  RenderTextureFormat format = RenderTextureFormat::ARGB32);
    ~RenderTexture() override;

    // Made at run time and owned by the engine until Object::Destroy.
    static RenderTexture* New(int width, int height, int depth,
                              RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int width() const override { return width_; }
    int height() const override { return height_; }
    // Changing a size after creation releases the GL target; the next use makes it again.
    void set_width(int w);
    void set_height(int h);
    int depth() const { return depth_; }
    void set_depth(int d) { depth_ = d; }
    RenderTextureFormat format() const { return format_; }

    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // A pool of targets for passes that need one only for a moment (compositing, captures).
    static RenderTexture* GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    static void ReleaseTemporary(RenderTexture* t);
    // The target that reading pixels and Graphics calls work on; null is the screen.
    static RenderTexture* active();
    static void set_active(RenderTexture* t);

    // --- for the renderer ---
    unsigned glTexture = 0, glFramebuffer = 0, glDepth = 0;
    int glWidth = 0, glHeight = 0;
    uint64_t glOwner = 0;  // which GL layer made them (a new backend starts afresh)
    bool isTemporary = false;
    bool temporaryInUse = false;

  private:
    int width_ = 256, height_ = 256, depth_ = 24;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool created_ = false;
};

}  // namespace engine
