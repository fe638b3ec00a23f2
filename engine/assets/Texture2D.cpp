/*
 * Holds an image in main memory as 8-bit pixels, bottom row first, and moves it between image
 * files, game code and the renderer. Decoding and encoding turn the rows over, because image files
 * start at the top. Pixel setters change only the memory copy; Apply raises the update count that
 * tells a renderer to upload again, and resizing or loading an image calls it by itself. In an
 * RGB24 texture the setters keep every alpha at 255.
 */
#include "engine/assets/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Write callback for the image encoder, with the output vector as its context. It appends, so the
// data may arrive in several pieces.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// Files store the top row first; we keep the bottom row first.
std::vector<uint8_t> TopDown(const std::vector<Color32>& pixels, int w, int h, int channels) {
    // Widened to size_t before multiplying, so a large image does not overflow int. With 3
    // channels the alpha is dropped.
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y) {
        // Row 0 of the output is the last one in memory: with h = 4, y = 0 reads row 3.
        const Color32* row = &pixels[static_cast<size_t>(h - 1 - y) * w];
        uint8_t* dst = &out[static_cast<size_t>(y) * w * channels];
        for (int x = 0; x < w; ++x) {
            dst[x * channels + 0] = row[x].r;
            dst[x * channels + 1] = row[x].g;
            dst[x * channels + 2] = row[x].b;
            if (channels == 4) dst[x * channels + 3] = row[x].a;
        }
    }
    return out;
}

// A new or reinitialised image: black, transparent unless the format has no alpha.
Color32 ClearColour(TextureFormat format) {
    return format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
}

int Wrap(int v, int size, TextureWrapMode mode) {
    // In C++ the remainder of a negative number is negative, hence the second step: for v = -1 and
    // size 4, -1 + 4 = 3, the last pixel.
    if (mode == TextureWrapMode::Repeat) return ((v % size) + size) % size;
    return std::clamp(v, 0, size - 1);
}

}  // namespace

// A size below 1 is raised to 1, so there is at least one pixel to read and Wrap does not divide
// by zero. Reinitialize refuses such a size instead.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      format_(format),
      mipChain_(mipChain) {
    pixels_.assign(static_cast<size_t>(width_) * height_, ClearColour(format));
}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format, bool mipChain) {
    return Engine::Get().Adopt(std::make_unique<Texture2D>(width, height, format, mipChain));
}

// Counts the halvings of the longer side down to 1, plus the full image: 256x64 gives 9.
int Texture2D::MipLevels() const {
    int levels = 1;
    for (int s = std::max(width_, height_); s > 1; s /= 2)
        ++levels;
    return levels;
}

Color32 Texture2D::Store(Color c) const {
    Color32 v(c);
    if (format_ == TextureFormat::RGB24) v.a = 255;
    return v;
}

// Coordinates outside the image are brought back in by the wrap mode, while SetPixel ignores them.
Color Texture2D::GetPixel(int x, int y) const {
    return pixels_[Index(Wrap(x, width_, wrapMode()), Wrap(y, height_, wrapMode()))];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // NaN and infinity have no place in the image and would spoil the blend weights, so the first
    // pixel stands in.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Pixel centres sit at (i + 0.5) / size.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // Floor, not truncation, keeps the weights in 0 to 1 below zero as well. With width 4, u = 0.5
    // gives fx = 1.5, an even blend of pixels 1 and 2; u = 0 gives -0.5, an even blend of pixels
    // -1 and 0, the first of which is then wrapped.
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float tx = fx - x0f, ty = fy - y0f;
    // Far outside the image the integer conversion would overflow; wrapping makes it moot.
    auto toInt = [](float f) { return static_cast<int>(std::clamp(f, -1e8f, 1e8f)); };
    int x0 = toInt(x0f), y0 = toInt(y0f);
    Color a = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = Store(color);
}

bool Texture2D::BlockInside(int x, int y, int w, int h, const char* what) const {
    // Subtracts the block from the size instead of adding it to x, which could overflow for huge
    // arguments. An empty block passes, even right at the far edge.
    if (x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width_ - w && y <= height_ - h) return true;
    Debug::LogError(std::string("Texture2D.") + what + ": the block is outside the texture", this);
    return false;
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, width_, height_);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> out;
    // A refused block gives an empty list, and so does a block of zero size, but only the first is
    // logged.
    if (!BlockInside(x, y, blockWidth, blockHeight, "GetPixels")) return out;
    out.reserve(static_cast<size_t>(blockWidth) * blockHeight);
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i)
            out.push_back(pixels_[Index(x + i, y + j)]);
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    SetPixels(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          const std::vector<Color>& colors) {
    if (!BlockInside(x, y, blockWidth, blockHeight, "SetPixels")) return;
    // The count must match exactly; otherwise nothing is written.
    if (colors.size() != static_cast<size_t>(blockWidth) * blockHeight) {
        Debug::LogError("Texture2D.SetPixels: " + std::to_string(colors.size()) +
                            " colours for a block of " + std::to_string(blockWidth) + "x" +
                            std::to_string(blockHeight),
                        this);
        return;
    }
    size_t k = 0;
    // Row by row from the bottom, left to right, the same order in which GetPixels returns them.
    for (int j = 0; j < blockHeight; ++j)
        for (int i = 0; i < blockWidth; ++i)
            pixels_[Index(x + i, y + j)] = Store(colors[k++]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(colors.size()) +
                            " colours for " + std::to_string(width_) + "x" +
                            std::to_string(height_) + " pixels",
                        this);
        return;
    }
    // Copied whole without going through Store, so the alpha of an RGB24 texture has to be set
    // afterwards.
    pixels_ = colors;
    if (format_ == TextureFormat::RGB24)
        for (Color32& c : pixels_)
            c.a = 255;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    // Mipmaps are the renderer's business and pixels always stay readable here.
    (void)updateMipmaps;
    (void)makeNoLongerReadable;
    dirty_ = true;
    MarkUpdated();
}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, format_, mipChain_);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    // Refused before anything changes, so the old image survives a bad size. A valid size discards
    // the old pixels, even if it is the same as before.
    if (width < 1 || height < 1) {
        Debug::LogError("Texture2D.Reinitialize: the size " + std::to_string(width) + "x" +
                            std::to_string(height) + " is not valid",
                        this);
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    mipChain_ = mipChain;
    pixels_.assign(static_cast<size_t>(width_) * height_, ClearColour(format));
    Apply();
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> data, bool markNonReadable) {
    (void)markNonReadable;
    // The decoder takes its length as an int, so longer data cannot be passed on.
    if (data.empty() || data.size() > static_cast<size_t>(INT_MAX)) {
        Debug::LogError("Texture2D.LoadImage: no image data", this);
        return false;
    }
    int w = 0, h = 0, comps = 0;
    // The final 4 asks for four channels whatever the file holds, while comps receives the file's
    // own count. The results go to locals, so a failed decode leaves the texture as it was.
    stbi_uc* decoded =
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &comps, 4);
    if (!decoded) {
        const char* why = stbi_failure_reason();
        Debug::LogError(std::string("Texture2D.LoadImage: the data is not a PNG or JPEG image (") +
                            (why ? why : "unknown") + ")",
                        this);
        return false;
    }
    width_ = w;
    height_ = h;
    // Two channels are grey with alpha and four are colour with alpha; the others carry no alpha.
    format_ = (comps == 2 || comps == 4) ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    pixels_.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const stbi_uc* row = decoded + static_cast<size_t>(h - 1 - y) * w * 4;
        for (int x = 0; x < w; ++x)
            pixels_[Index(x, y)] =
                Color32(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    }
    // The buffer belongs to the decoder's allocator and is freed once its pixels have been copied.
    stbi_image_free(decoded);
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    int channels = format_ == TextureFormat::RGB24 ? 3 : 4;
    std::vector<uint8_t> raw = TopDown(pixels_, width_, height_, channels);
    std::vector<uint8_t> out;
    // The last argument is the length of a row in bytes; TopDown packs rows without padding.
    if (!stbi_write_png_to_func(AppendBytes, &out, width_, height_, channels, raw.data(),
                                width_ * channels)) {
        Debug::LogError("Texture2D.EncodeToPNG: encoding failed", this);
        out.clear();
    }
    return out;
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    // JPEG has no alpha, so three channels are written whatever the texture's format.
    std::vector<uint8_t> raw = TopDown(pixels_, width_, height_, 3);
    std::vector<uint8_t> out;
    // A quality outside 1 to 100 is moved to the nearer end, not refused.
    if (!stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 3, raw.data(),
                                std::clamp(quality, 1, 100))) {
        Debug::LogError("Texture2D.EncodeToJPG: encoding failed", this);
        out.clear();
    }
    return out;
}

}  // namespace engine
