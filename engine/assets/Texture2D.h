#pragma once
// An image in memory, RGBA with 8 bits a channel, whatever its nominal format. Pixel (0, 0)
// is the bottom-left corner and rows go upwards, as the original engine counts them; files
// are flipped on the way in and out. Pixel writes stay in memory until Apply, which tells the
// renderer (updateCount, isDirty) to upload.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

// RGB24 keeps alpha at 1; the others keep it as written.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D : public Texture {
    ENGINE_OBJECT(Texture2D, Texture)
  public:
    Texture2D() = default;
    // Black and fully transparent (alpha 1 for RGB24). Sizes below 1 become 1.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = false);
    // A new texture owned by the engine (freed by Object::Destroy).
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32,
                             bool mipChain = false);

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipChain_ ? MipLevels() : 1; }

    // Coordinates outside the image follow the wrap mode (repeat or clamp).
    Color GetPixel(int x, int y) const;
    // u, v in [0, 1] across the image, filtered between the four nearest pixels.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom. A block outside the image is refused with a logged error.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const { return pixels_; }
    // Needs exactly width * height colours; anything else is refused with a logged error.
    void SetPixels32(const std::vector<Color32>& colors);
    // Direct access for the renderer and encoders: width * height values, bottom row first.
    const std::vector<Color32>& pixelData() const { return pixels_; }

    // Hands the pixel writes to the renderer.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // Set by Apply (and LoadImage, Reinitialize): the renderer uploads and clears it.
    bool isDirty() const { return dirty_; }
    void ClearDirty() { dirty_ = false; }

    // New size (and format); the contents are cleared. False for sizes below 1.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    bool Resize(int width, int height) { return Reinitialize(width, height); }
    bool Resize(int width, int height, TextureFormat format, bool mipChain) {
        return Reinitialize(width, height, format, mipChain);
    }

    // Replaces size and pixels with a decoded PNG or JPEG and applies. On bytes that do not
    // decode, logs, leaves the texture as it was and returns false.
    bool LoadImage(std::span<const uint8_t> data, bool markNonReadable = false);
    // Empty on failure (logged).
    std::vector<uint8_t> EncodeToPNG() const;
    // quality 1..100 (clamped); alpha is dropped.
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  private:
    int MipLevels() const;
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
    Color32 Store(Color c) const;
    bool BlockInside(int x, int y, int w, int h, const char* what) const;

    int width_ = 1;
    int height_ = 1;
    TextureFormat format_ = TextureFormat::RGBA32;
    bool mipChain_ = false;
    bool dirty_ = true;
    std::vector<Color32> pixels_ = std::vector<Color32>(1);
};

}  // namespace engine
