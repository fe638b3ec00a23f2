/*
 * Turns a string with optional rich-text tags into positioned glyph quads. Parse resolves the tags
 * into a flat list of styled characters, BreakLines cuts that list into index ranges, and Measure
 * adds up their size. Layout runs these steps, perhaps at several font sizes, then walks the lines
 * to place glyphs with y pointing up. The preferred-size calls stop after measuring. Lines refer
 * to characters by index, so the list must stay unchanged while its lines are in use.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/ColorUtility.h"
#include "engine/math/Utf8.h"
#include "engine/render/FontFace.h"

namespace engine {

namespace {

// One character with its style fully resolved, so the later steps need no knowledge of tags.
struct Char {
    uint32_t cp;
    Color color;
    float sizeScale;  // relative to the base size (<size=N> gives N / base)
    bool bold;
    bool italic;
};

// Decodes one code point; a broken sequence gives U+FFFD and moves one byte on.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The leading bits give the length: 0xE2 >> 4 is 14, so three bytes. A stray continuation byte
    // gives 0. The caller must ensure i < s.size().
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the first byte; each further byte adds six. For C3 A9 that is
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // Moves on by one byte only, since the byte that broke the sequence may itself start a
        // character.
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// Reads a tag at s[i] == '<'. Known tags change the state and return true; anything else is
// shown as written.
struct TagState {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// On false neither i nor the state has changed, so the caller can show the '<' as text. A closing
// tag with nothing open counts as text too.
bool ReadTag(std::string_view s, size_t& i, TagState& st, int baseSize) {
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    std::string_view tag = s.substr(i + 1, close - i - 1);
    auto done = [&] {
        i = close + 1;
        return true;
    };
    if (tag == "b") return ++st.bold, done();
    if (tag == "/b") {
        if (st.bold == 0) return false;
        return --st.bold, done();
    }
    if (tag == "i") return ++st.italic, done();
    if (tag == "/i") {
        if (st.italic == 0) return false;
        return --st.italic, done();
    }
    if (tag == "/color") {
        if (st.colors.empty()) return false;
        st.colors.pop_back();
        return done();
    }
    if (tag == "/size") {
        if (st.sizes.empty()) return false;
        st.sizes.pop_back();
        return done();
    }
    if (tag.substr(0, 6) == "color=") {
        std::string value(tag.substr(6));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        Color c;
        if (!ColorUtility::TryParseHtmlString(value, c)) return false;
        st.colors.push_back(c);
        return done();
    }
    if (tag.substr(0, 5) == "size=") {
        int n = 0;
        if (!ParseInt(tag.substr(5), n) || n <= 0 || baseSize <= 0) return false;
        // Stored relative to the base size: <size=30> on a base of 20 gives 1.5. Nested sizes do
        // not multiply; the innermost one applies.
        st.sizes.push_back(static_cast<float>(n) / static_cast<float>(baseSize));
        return done();
    }
    return false;
}

std::vector<Char> Parse(std::string_view text, const TextSettings& s) {
    std::vector<Char> out;
    out.reserve(text.size());
    TagState st;
    size_t i = 0;
    while (i < text.size()) {
        // ReadTag has already moved i past the tag when it returns true, so the loop still
        // advances.
        if (s.richText && text[i] == '<' && ReadTag(text, i, st, s.fontSize)) continue;
        uint32_t cp = NextCodePoint(text, i);
        if (cp == '\r') continue;
        Char c;
        c.cp = cp;
        c.color = st.colors.empty() ? s.color : st.colors.back();
        // A tag's colour also takes the base alpha, so fading the whole text fades coloured parts:
        // 0.5 in the tag and 0.5 in the base give 0.25. Without a tag the base colour already
        // carries its alpha.
        c.color.a *= st.colors.empty() ? 1.0f : s.color.a;
        c.sizeScale = st.sizes.empty() ? 1.0f : st.sizes.back();
        c.bold = s.bold || st.bold > 0;
        c.italic = s.italic || st.italic > 0;
        out.push_back(c);
    }
    return out;
}

struct Line {
    size_t begin, end;  // chars [begin, end), trailing blanks excluded from width
    float width;
    float maxScale;
};

FontFace* FaceOf(const Char& c) {
    return FontFace::Default(c.bold);
}

float AdvanceOf(const Char& c, float size) {
    FontFace* f = FaceOf(c);
    return f ? f->Advance(c.cp, size * c.sizeScale) : 0.0f;
}

// Breaks into lines at line breaks and, when wrapping, at blanks (or inside a word that is
// wider than the line by itself).
std::vector<Line> BreakLines(const std::vector<Char>& chars, float size, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    // maxScale is never raised; it is the fallback that gives an empty line the height of the base
    // size.
    float width = 0, maxScale = 1.0f;
    size_t lastBreak = std::string::npos;  // index of a blank we may break after
    float widthAtBreak = 0;
    auto push = [&](size_t end, float w) {
        float ms = 0;
        for (size_t k = start; k < end; ++k)
            ms = std::max(ms, chars[k].sizeScale);
        lines.push_back({start, end, w, ms > 0 ? ms : maxScale});
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        const Char& c = chars[i];
        if (c.cp == '\n') {
            push(i, width);
            start = i + 1;
            width = 0;
            lastBreak = std::string::npos;
            continue;
        }
        float adv = AdvanceOf(c, size);
        // A blank never starts a new line but may hang over the edge, and i > start keeps at least
        // one character on a line however narrow the rect. With advances of 10 and maxWidth 40,
        // "aa bb" overflows at the second b: "aa" is pushed with width 20, and the next line
        // starts at the first b with width 10.
        if (maxWidth > 0 && width + adv > maxWidth + 0.01f && c.cp != ' ' && i > start) {
            if (lastBreak != std::string::npos) {
                push(lastBreak, widthAtBreak);
                // The blank at the break belongs to neither line.
                start = lastBreak + 1;
                width = 0;
                // Characters after the blank were counted on the old line, so their widths are
                // added up again for the new one.
                for (size_t k = start; k < i; ++k)
                    width += AdvanceOf(chars[k], size);
            } else {
                push(i, width);
                start = i;
                width = 0;
            }
            lastBreak = std::string::npos;
        }
        if (c.cp == ' ') {
            lastBreak = i;
            // Taken before the blank is added, so a line broken here does not count it.
            widthAtBreak = width;
        }
        width += adv;
    }
    // Trailing blanks do not count towards the last line's width.
    float w = width;
    for (size_t k = chars.size(); k > start && chars[k - 1].cp == ' '; --k)
        w -= AdvanceOf(chars[k - 1], size);
    // Runs for empty text as well, so there is always at least one line, and a final line break
    // adds an empty one.
    push(chars.size(), w);
    return lines;
}

float LineHeightAt(float size, float scale, float spacing) {
    FontFace* f = FontFace::Default(false);
    return f ? f->LineHeight(size * scale) * spacing : size * 1.2f * spacing;
}

struct Block {
    std::vector<Line> lines;
    float width = 0, height = 0;
};

// The width is that of the widest line and the height is the sum of the lines. A wrapWidth of 0
// turns wrapping off.
Block Measure(const std::vector<Char>& chars, float size, float wrapWidth, float spacing) {
    Block b;
    b.lines = BreakLines(chars, size, wrapWidth);
    for (const Line& l : b.lines) {
        b.width = std::max(b.width, l.width);
        b.height += LineHeightAt(size, l.maxScale, spacing);
    }
    return b;
}

}  // namespace

std::string TextLayout::StripTags(std::string_view text) {
    // Used only for its font size, which ReadTag needs to accept size tags.
    TextSettings s;
    std::string out;
    TagState st;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<' && ReadTag(text, i, st, s.fontSize)) continue;
        // Copies bytes without decoding them, so broken UTF-8 passes through unchanged.
        out.push_back(text[i++]);
    }
    return out;
}

float TextLayout::PreferredWidth(std::string_view text, const TextSettings& s) {
    auto chars = Parse(text, s);
    return Measure(chars, static_cast<float>(s.fontSize), 0, s.lineSpacing).width;
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& s, float wrapWidth) {
    auto chars = Parse(text, s);
    return Measure(chars, static_cast<float>(s.fontSize), s.wrap ? wrapWidth : 0, s.lineSpacing)
        .height;
}

TextLayoutResult TextLayout::Layout(std::string_view text, const TextSettings& s, Vector2 size) {
    TextLayoutResult r;
    // The placing loop below uses the default face without a test and relies on this return.
    if (!FontFace::Default(false)) return r;
    // Size tags were turned into ratios of s.fontSize here, so they keep their proportion at
    // whatever size best fit picks.
    auto chars = Parse(text, s);
    const float wrapWidth = s.wrap ? std::max(size.x, 0.0f) : 0.0f;

    int fontSize = s.fontSize;
    Block block;
    if (s.bestFit) {
        // The largest size whose block fits the rect, found by halving the range.
        int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize);
        fontSize = lo;
        // Relies on larger sizes not fitting once a smaller one fails. For 10 to 40 with 17 the
        // largest that fits, it tries 25, 17, 21, 19 and 18, and keeps 17. If none fits, the
        // minimum size stays.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            Block b = Measure(chars, static_cast<float>(mid), wrapWidth, s.lineSpacing);
            // With wrapping on, only the height is tested, as lines are already broken to the
            // width.
            bool fits = b.height <= size.y + 0.01f && (s.wrap || b.width <= size.x + 0.01f);
            if (fits) {
                fontSize = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    const float fsize = static_cast<float>(fontSize);
    // Measured again, because the last size tried may not be the one chosen.
    block = Measure(chars, fsize, wrapWidth, s.lineSpacing);

    // Lines that do not fit under a truncating rect are dropped (the first one always shows).
    if (s.truncateVertical) {
        float h = 0;
        size_t keep = 0;
        for (const Line& l : block.lines) {
            float lh = LineHeightAt(fsize, l.maxScale, s.lineSpacing);
            if (keep > 0 && h + lh > size.y + 0.01f) break;
            h += lh;
            ++keep;
        }
        block.lines.resize(keep);
        block.height = h;
        // A dropped line may have been the widest, so the width is taken again from those kept.
        block.width = 0;
        for (const Line& l : block.lines)
            block.width = std::max(block.width, l.width);
    }

    // The anchor counts through a 3x3 grid by rows from the top left: 5 gives column 2 and row 1,
    // the right edge at middle height.
    const int col = s.anchor % 3, row = s.anchor / 3;
    // The y of the block's upper edge. For a rect 100 high and a block of 40 it is 100, 70 or 40,
    // the last putting the block's bottom at 0.
    float top = row == 0 ? size.y : row == 1 ? (size.y + block.height) * 0.5f : block.height;
    const float px = s.pixelScale > 0 ? s.pixelScale : 1.0f;

    float y = top;
    for (const Line& l : block.lines) {
        const float lh = LineHeightAt(fsize, l.maxScale, s.lineSpacing);
        FontFace* base = FontFace::Default(false);
        const float lineGapless = base->LineHeight(fsize * l.maxScale);
        // Extra line spacing is split evenly above and below: with lh 24 and a natural height of
        // 20, the baseline drops by 2 more than the ascent.
        const float baseline = y - (base->Ascent(fsize * l.maxScale) + (lh - lineGapless) * 0.5f);
        float x = col == 0 ? 0 : col == 1 ? (size.x - l.width) * 0.5f : size.x - l.width;
        uint32_t prev = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            const Char& c = chars[i];
            FontFace* face = FaceOf(c);
            const float cs = fsize * c.sizeScale;
            if (prev) x += face->Kerning(prev, c.cp, cs);
            prev = c.cp;
            // Glyphs are made at device pixel size and divided by px when placed: size 15 at a
            // scale of 2 uses a 30-pixel glyph but still covers 15 units' worth of layout.
            const int pixelSize = static_cast<int>(std::lround(cs * px));
            const GlyphInfo& g = face->Glyph(c.cp, pixelSize);
            // A glyph without pixels gives no quad, yet the pen still moves by its advance.
            if (g.width > 0 && g.height > 0) {
                GlyphQuad q;
                const float gx = x + g.offsetX / px;
                const float gyTop = baseline - g.offsetY / px;
                // The rect's y is its lower edge, hence the glyph height taken off the top.
                q.rect = Rect(gx, gyTop - g.height / px, g.width / px, g.height / px);
                const float inv = 1.0f / FontFace::kAtlasSize;
                q.u0 = g.atlasX * inv;
                q.v0 = g.atlasY * inv;
                q.u1 = (g.atlasX + g.width) * inv;
                q.v1 = (g.atlasY + g.height) * inv;
                q.color = c.color;
                q.face = face;
                q.italic = c.italic;
                r.quads.push_back(q);
            }
            x += face->Advance(c.cp, cs);
        }
        y -= lh;
    }
    r.fontSizeUsed = fontSize;
    r.lineCount = static_cast<int>(block.lines.size());
    r.width = block.width;
    r.height = block.height;
    return r;
}

}  // namespace engine
