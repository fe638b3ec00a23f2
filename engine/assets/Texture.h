#pragma once
// Base of every image the renderer can sample: packaged and run-time textures, render
// targets. Sampling settings are plain data; the renderer reads them when it uploads.
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
    ENGINE_OBJECT(Texture, Object)
  public:
    Texture() = default;

    virtual int width() const { return 0; }
    virtual int height() const { return 0; }

    FilterMode filterMode() const { return filterMode_; }
    void set_filterMode(FilterMode m) { filterMode_ = m, ++updateCount_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(TextureWrapMode m) { wrapMode_ = m, ++updateCount_; }
    int anisoLevel() const { return anisoLevel_; }
    void set_anisoLevel(int l) { anisoLevel_ = l, ++updateCount_; }

    // Rises on every change the renderer has to upload (pixels applied, size, sampling).
    // A renderer keeps the count it uploaded and compares.
    uint32_t updateCount() const { return updateCount_; }
    // The renderer's name for its copy of the texture (0: none yet). The engine never reads it.
    uint32_t textureId() const { return textureId_; }
    void set_textureId(uint32_t id) { textureId_ = id; }

  protected:
    void MarkUpdated() { ++updateCount_; }

  private:
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    int anisoLevel_ = 1;
    uint32_t updateCount_ = 1;
    uint32_t textureId_ = 0;
};

}  // namespace engine
