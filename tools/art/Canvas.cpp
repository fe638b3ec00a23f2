/*
 * Draws antialiased shapes and text into a float RGBA picture and saves it as PNG. Each shape
 * method describes itself as an inside test plus a bounding box and passes both to Fill, which
 * measures coverage per pixel and hands it to Blend. Text takes a second path: Font renders glyphs
 * into a Mask, which can be widened or blurred and then painted with FillMask. Paints are asked
 * for a colour at canvas coordinates, so a gradient runs through shapes and masks alike.
 */
#include "Canvas.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace art {

// Each pixel takes the highest coverage found within the radius, which grows shapes evenly in all
// directions and keeps soft edges soft.
Mask Mask::Dilate(float radius) const {
    Mask out(w, h);
    const int r = static_cast<int>(std::ceil(radius));
    // The offsets are collected once and reused for each pixel. A radius of 1.5 gives r = 2 and
    // keeps the 9 offsets of the 3 by 3 block: 1 + 1 is within 2.25, while 2 * 2 is not.
    std::vector<std::pair<int, int>> disc;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= radius * radius) disc.push_back({dx, dy});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (auto [dx, dy] : disc)
                m = std::max(m, at(x + dx, y + dy));
            out.v[static_cast<size_t>(y) * w + x] = m;
        }
    return out;
}

// A box blur done as a horizontal and then a vertical pass. With radius 2 that reads 5 + 5 values
// per pixel instead of 25, for the same result.
Mask Mask::Blur(int radius) const {
    Mask a(w, h), b(w, h);
    const float n = 2.0f * radius + 1.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int d = -radius; d <= radius; ++d)
                s += at(x + d, y);
            a.v[static_cast<size_t>(y) * w + x] = s / n;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            // Reads the finished first pass; reading the source here would lose the horizontal
            // blur.
            for (int d = -radius; d <= radius; ++d)
                s += a.at(x, y + d);
            b.v[static_cast<size_t>(y) * w + x] = s / n;
        }
    return b;
}

// Source-over blending on colours that are not premultiplied by alpha. Points off the canvas are
// ignored, so callers need not clip.
void Canvas::Blend(int x, int y, RGBA c, float cover) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    const float sa = std::clamp(c.a * cover, 0.0f, 1.0f);
    if (sa <= 0) return;
    RGBA& d = px_[static_cast<size_t>(y) * w_ + x];
    // Half-covering red over a half-transparent black gives alpha 0.5 + 0.5 * 0.5 = 0.75.
    const float oa = sa + d.a * (1 - sa);
    if (oa <= 0) return;
    // Dividing by the new alpha undoes the weighting; in that example red becomes 0.5 / 0.75,
    // about 0.67.
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    d.a = oa;
}

// The box only limits the search: parts of a shape beyond it, past the small margin, are not
// drawn, so it must enclose the shape.
void Canvas::Fill(const Inside& in, const Paint& paint, float x0, float y0, float x1, float y1) {
    // One spare pixel on each side, then cut to the canvas so the loops stay inside it.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            // Sixteen samples per pixel, at 0.125, 0.375, 0.625 and 0.875 along each axis. Eight
            // hits give a coverage of 0.5.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (in(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
            // The colour is taken once, at the pixel's centre; only the coverage is sampled
            // finely.
            if (hits) Blend(x, y, paint(x + 0.5f, y + 0.5f), hits / 16.0f);
        }
}

void Canvas::FillMask(const Mask& m, const Paint& paint, float dx, float dy) {
    // The shift is rounded to whole pixels, so the mask is never resampled: 2.4 moves it by 2.
    const int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float c = m.v[static_cast<size_t>(y) * m.w + x];
            if (c > 0) Blend(x + ox, y + oy, paint(x + ox + 0.5f, y + oy + 0.5f), c);
        }
}

// Replaces pixels, alpha included, instead of blending over them.
void Canvas::Clear(const Paint& paint) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            px_[static_cast<size_t>(y) * w_ + x] = paint(x + 0.5f, y + 0.5f);
}

void Canvas::Rect(float x, float y, float w, float h, const Paint& p) {
    // The right and bottom edges are left out, so two rectangles sharing an edge do not both claim
    // a sample on it.
    Fill([=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, p, x,
         y, x + w, y + h);
}

void Canvas::RoundRect(float x, float y, float w, float h, float r, const Paint& p) {
    // The radius is held to half the shorter side: a 40 by 20 box asked for 15 gets 10. Beyond
    // that the clamp limits below would cross, which std::clamp does not allow.
    r = std::min({r, w / 2, h / 2});
    Fill(
        [=](float px, float py) {
            if (px < x || px >= x + w || py < y || py >= y + h) return false;
            // Finds the nearest point of the inner rectangle left after taking r off each side.
            // Only in the corner squares do both distances count, and there the test becomes a
            // quarter circle.
            const float cx = std::clamp(px, x + r, x + w - r);
            const float cy = std::clamp(py, y + r, y + h - r);
            const float dx = px - cx, dy = py - cy;
            return dx * dx + dy * dy <= r * r;
        },
        p, x, y, x + w, y + h);
}

void Canvas::Circle(float cx, float cy, float r, const Paint& p) {
    Fill([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, p,
         cx - r, cy - r, cx + r, cy + r);
}

void Canvas::Ring(float cx, float cy, float r0, float r1, const Paint& p) {
    Fill(
        [=](float x, float y) {
            // Squared distances are compared with squared radii, which needs no square root.
            const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d <= r1 * r1 && d >= r0 * r0;
        },
        p, cx - r1, cy - r1, cx + r1, cy + r1);
}

void Canvas::Polygon(const std::vector<std::pair<float, float>>& pts, const Paint& p) {
    // Starts inside out so the first point sets all four limits. With no points it stays that way,
    // and Fill has no pixels to visit.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [x, y] : pts) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    Fill(
        [&pts](float x, float y) {
            // Even-odd rule: each edge crossed to the right of the sample flips the answer, so
            // areas that overlap twice become holes.
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                auto [xi, yi] = pts[i];
                auto [xj, yj] = pts[j];
                // The first test holds only when the edge's ends lie on different sides of y, so
                // yj - yi is not zero in the division.
                if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
            }
            return in;
        },
        p, x0, y0, x1, y1);
}

void Canvas::Line(float ax, float ay, float bx, float by, float width, const Paint& p) {
    const float r = width / 2;
    const float vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    Fill(
        [=](float x, float y) {
            // Position of the nearest point along the line, 0 at a and 1 at b. A line of no length
            // uses 0 and comes out as a dot.
            float t = len2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0;
            // Clamping to the ends gives round caps. From (0, 0) to (10, 0) with width 4, the
            // point (12, 1) has t = 1.2, clamped to 1; its squared distance 4 + 1 exceeds 4, so it
            // is outside.
            t = std::clamp(t, 0.0f, 1.0f);
            const float dx = x - (ax + vx * t), dy = y - (ay + vy * t);
            return dx * dx + dy * dy <= r * r;
        },
        p, std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r);
}

bool Canvas::SavePng(const std::string& path) const {
    std::vector<unsigned char> out(static_cast<size_t>(w_) * h_ * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        const RGBA& c = px_[i];
        // Clamped before conversion, since a value outside 0 to 255 would not fit the byte; 0.5
        // becomes 128.
        out[i * 4 + 0] = static_cast<unsigned char>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
        out[i * 4 + 1] = static_cast<unsigned char>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
        out[i * 4 + 2] = static_cast<unsigned char>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
        out[i * 4 + 3] = static_cast<unsigned char>(std::lround(std::clamp(c.a, 0.f, 1.f) * 255));
    }
    if (!stbi_write_png(path.c_str(), w_, h_, 4, out.data(), w_ * 4)) {
        std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

Font::Font(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // An unreadable file leaves data_ empty, as does a font that fails to parse below.
    if (!f) return;
    data_.assign(std::istreambuf_iterator<char>(f), {});
    // A byte buffer holds the stb_truetype struct. That struct points into data_, so the font
    // bytes must stay in place as long as it is used.
    info_.resize(sizeof(stbtt_fontinfo));
    auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
    if (!stbtt_InitFont(info, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)))
        data_.clear();
}

// Adds up advances, tracking and kerning in pixels. The font must have loaded, and each byte
// counts as one code point, so a UTF-8 sequence is measured as several glyphs.
float Font::Width(const std::string& text, float size, float tracking) const {
    auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    const float scale = stbtt_ScaleForPixelHeight(info, size);
    float x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(info, static_cast<unsigned char>(text[i]), &adv, &lsb);
        x += adv * scale + tracking;
        if (i + 1 < text.size())
            x += scale * stbtt_GetCodepointKernAdvance(info, static_cast<unsigned char>(text[i]),
                                                       static_cast<unsigned char>(text[i + 1]));
    }
    // Tracking belongs between letters, so the one added after the last is taken off: three
    // letters have two gaps.
    return x - tracking;
}

Mask Font::Text(int w, int h, const std::string& text, float size, float cx, float cy,
                float tracking) const {
    Mask m(w, h);
    auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    const float scale = stbtt_ScaleForPixelHeight(info, size);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    // Capital letters centred: the cap height is about 0.73 of the ascent for DejaVu.
    const float baseline = cy + ascent * scale * 0.73f / 2;
    // The pen starts half the measured width left of cx; the loop below must advance exactly as
    // Width does, or the text drifts off centre.
    float x = cx - Width(text, size, tracking) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const int cp = static_cast<unsigned char>(text[i]);
        int adv = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(info, cp, &adv, &lsb);
        int x0, y0, x1, y1;
        // The fraction of the pen position goes into the glyph's rendering and the whole part into
        // its placement: x = 10.25 draws at pixel 10 with a shift of 0.25. This keeps letter
        // spacing even.
        const float shift = x - std::floor(x);
        stbtt_GetCodepointBitmapBoxSubpixel(info, cp, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        // A space has an empty box; it draws nothing but still moves the pen.
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> g(static_cast<size_t>(gw) * gh);
            stbtt_MakeCodepointBitmapSubpixel(info, g.data(), gw, gh, gw, scale, scale, shift, 0,
                                              cp);
            const int ox = static_cast<int>(std::floor(x)) + x0;
            // Vertically the baseline snaps to a whole pixel, so all letters stand on the same
            // row.
            const int oy = static_cast<int>(std::lround(baseline)) + y0;
            for (int yy = 0; yy < gh; ++yy)
                for (int xx = 0; xx < gw; ++xx) {
                    const int px = ox + xx, py = oy + yy;
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    float& d = m.v[static_cast<size_t>(py) * w + px];
                    // Neighbouring glyph boxes can overlap, especially with kerning; the maximum
                    // keeps an empty corner of one from erasing the other.
                    d = std::max(d, g[static_cast<size_t>(yy) * gw + xx] / 255.0f);
                }
        }
        x += adv * scale + tracking;
        if (i + 1 < text.size())
            x += scale *
                 stbtt_GetCodepointKernAdvance(info, cp, static_cast<unsigned char>(text[i + 1]));
    }
    return m;
}

}  // namespace art
