#pragma once
// Lays out interface text: UTF-8, the nine alignments, word wrapping, vertical truncation,
// best fit between a smallest and a largest size, and rich-text runs (<color=...>, <b>, <i>,
// <size=N>). Coordinates are the text rect's own units with the origin at its bottom-left
// corner and y up; glyphs are rasterised at `pixelScale` pixels per unit so they stay sharp.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class FontFace;

struct TextSettings {
    // UpperLeft, UpperCenter, UpperRight, MiddleLeft, ..., LowerRight (0..8).
    enum Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    Anchor anchor = UpperLeft;
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;              // horizontal wrap mode Wrap (else Overflow)
    bool truncateVertical = true;  // vertical wrap mode Truncate (else Overflow)
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color color = Color::black();
    float pixelScale = 1.0f;
};

struct GlyphQuad {
    Rect rect;             // in text units, y up
    float u0, v0, u1, v1;  // atlas coordinates, v down
    Color color;
    FontFace* face;
    bool italic;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    int fontSizeUsed = 0;
    int lineCount = 0;
    // Size of the laid-out block in text units.
    float width = 0, height = 0;
};

class TextLayout {
  public:
    // Lays out `text` inside a rect of `size`. With a face missing, the result is empty.
    static TextLayoutResult Layout(std::string_view text, const TextSettings& s, Vector2 size);
    // The width the text wants on one line per paragraph (no wrapping) and the height it
    // wants when wrapped at `wrapWidth` (no wrapping when <= 0).
    static float PreferredWidth(std::string_view text, const TextSettings& s);
    static float PreferredHeight(std::string_view text, const TextSettings& s, float wrapWidth);
    // The text without its rich-text tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
