#pragma once
// A TrueType face (stb_truetype) and the glyph atlas it rasterises into. Glyphs are made on
// first use at the pixel size asked for, so any UTF-8 text draws without a fixed character set.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphInfo {
    // Where the glyph sits in the atlas (pixels) and how it stands on the pen position.
    int atlasX = 0, atlasY = 0, width = 0, height = 0;
    float offsetX = 0, offsetY = 0;  // from the pen to the bitmap's top-left, y down
    float advance = 0;
};

class FontFace {
  public:
    // The regular or bold DejaVu Sans face; null with a logged error when the file is missing.
    static FontFace* Default(bool bold);
    static std::unique_ptr<FontFace> LoadFile(const std::string& path);
    ~FontFace();

    // Metrics in pixels for a font size (the em height in pixels).
    float Ascent(float size) const;
    float Descent(float size) const;  // negative
    float LineHeight(float size) const;
    float Advance(uint32_t codepoint, float size) const;
    float Kerning(uint32_t a, uint32_t b, float size) const;

    // The glyph at a whole pixel size, rasterised into the atlas when new. When the atlas is
    // full it starts again (generation() changes) and the glyph goes into the fresh one.
    const GlyphInfo& Glyph(uint32_t codepoint, int pixelSize);

    // The atlas: one byte of coverage per pixel.
    static constexpr int kAtlasSize = 2048;
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    // Changes whenever atlas pixels change, so a GPU copy knows to upload again.
    uint64_t atlasVersion() const { return atlasVersion_; }
    int generation() const { return generation_; }

  private:
    FontFace() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<uint8_t> atlas_;
    std::unordered_map<uint64_t, GlyphInfo> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    uint64_t atlasVersion_ = 1;
    int generation_ = 0;
};

}  // namespace engine
