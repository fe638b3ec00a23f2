/*
 * Loads TrueType files through stb_truetype and packs rasterised glyphs into a single-channel
 * atlas. LoadFile prepares the font data and an empty atlas; the metric methods scale font units
 * to pixels; Glyph looks in its cache and draws missing glyphs on shelves, rows filled from left
 * to right. The atlas version tells users of the pixels to copy them again, and the generation
 * tells them that earlier glyph positions are void.
 */
#include "engine/render/FontFace.h"

#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/platform/File.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

struct FontFace::Impl {
    // stb_truetype keeps a pointer into these bytes, so they must stay unchanged and in place as
    // long as info is used.
    std::string data;
    stbtt_fontinfo info{};
};

namespace {
const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

FontFace::~FontFace() = default;

FontFace* FontFace::Default(bool bold) {
    static std::unique_ptr<FontFace> faces[2];
    static bool tried[2] = {false, false};
    int i = bold ? 1 : 0;
    if (!tried[i]) {
        // Marked before loading, so a missing file is read and logged only once for each face.
        tried[i] = true;
        faces[i] = LoadFile(bold ? kBold : kRegular);
        if (!faces[i] && bold) return Default(false);
    }
    return faces[i].get();
}

std::unique_ptr<FontFace> FontFace::LoadFile(const std::string& path) {
    auto bytes = File::ReadAllText(path);
    if (!bytes || bytes->empty()) {
        Debug::LogError("Font file not found: " + path);
        return nullptr;
    }
    std::unique_ptr<FontFace> f(new FontFace());
    f->impl_ = std::make_unique<Impl>();
    // The bytes move to their final home before the pointer is taken; moving them afterwards could
    // leave info pointing at freed memory.
    f->impl_->data = std::move(*bytes);
    const auto* p = reinterpret_cast<const unsigned char*>(f->impl_->data.data());
    if (!stbtt_InitFont(&f->impl_->info, p, stbtt_GetFontOffsetForIndex(p, 0))) {
        Debug::LogError("Not a usable font file: " + path);
        return nullptr;
    }
    f->atlas_.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    return f;
}

float FontFace::Ascent(float size) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
    return a * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::Descent(float size) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
    return d * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::LineHeight(float size) const {
    int a, d, g;
    stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
    // Descent is negative, so subtracting it adds. With an em of 1000 units, ascent 800, descent
    // -200 and gap 0, size 20 gives 1000 * 0.02 = 20 pixels.
    return (a - d + g) * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::Advance(uint32_t cp, float size) const {
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(cp), &adv, &lsb);
    return adv * stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

float FontFace::Kerning(uint32_t a, uint32_t b, float size) const {
    return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(a), static_cast<int>(b)) *
           stbtt_ScaleForMappingEmToPixels(&impl_->info, size);
}

const GlyphInfo& FontFace::Glyph(uint32_t cp, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 256) pixelSize = 256;
    // The size needs at most 9 of the low 16 bits, so code point and size cannot collide.
    const uint64_t key = (static_cast<uint64_t>(cp) << 16) | static_cast<uint64_t>(pixelSize);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    const float scale =
        stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    int x0, y0, x1, y1;
    stbtt_GetCodepointBitmapBox(&impl_->info, static_cast<int>(cp), scale, scale, &x0, &y0, &x1,
                                &y1);
    GlyphInfo g;
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.offsetX = static_cast<float>(x0);
    g.offsetY = static_cast<float>(y0);
    g.advance = Advance(cp, static_cast<float>(pixelSize));
    // Blank glyphs such as the space take no atlas room but are still cached for their advance.
    if (g.width > 0 && g.height > 0) {
        // The extra pixel keeps neighbours from bleeding into each other under linear filtering. A
        // glyph 10 wide at x = 1 puts the next at x = 12.
        if (shelfX_ + g.width + 1 > kAtlasSize) {
            shelfX_ = 1;
            shelfY_ += shelfHeight_ + 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + g.height + 1 > kAtlasSize) {
            // Full: start a fresh atlas. Texts lay out again each frame, so nothing is lost.
            std::memset(atlas_.data(), 0, atlas_.size());
            glyphs_.clear();
            shelfX_ = shelfY_ = 1;
            shelfHeight_ = 0;
            ++generation_;
        }
        g.atlasX = shelfX_;
        g.atlasY = shelfY_;
        stbtt_MakeCodepointBitmap(&impl_->info, atlas_.data() + g.atlasY * kAtlasSize + g.atlasX,
                                  g.width, g.height, kAtlasSize, scale, scale,
                                  static_cast<int>(cp));
        shelfX_ += g.width + 1;
        if (g.height > shelfHeight_) shelfHeight_ = g.height;
        ++atlasVersion_;
    }
    // The reference holds until an atlas restart clears the map; copy the values if another Glyph
    // call may come first.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
