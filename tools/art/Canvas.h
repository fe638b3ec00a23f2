// A small RGBA painter for the menu art: shapes with anti-aliased edges (4x4 samples a
// pixel), gradients, text from a TrueType font with outline and shadow, PNG out.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct RGBA {
    float r = 0, g = 0, b = 0, a = 0;
};

inline RGBA Hex(uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
inline RGBA Mix(RGBA x, RGBA y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
}

using Paint = std::function<RGBA(float x, float y)>;
using Inside = std::function<bool(float x, float y)>;

inline Paint Solid(RGBA c) {
    return [c](float, float) { return c; };
}
// From colour a at y0 to colour b at y1 (top-down pixel rows).
inline Paint VGrad(RGBA a, RGBA b, float y0, float y1) {
    return [=](float, float y) { return Mix(a, b, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// An alpha mask of the canvas size (0..1), for text and effects.
struct Mask {
    int w = 0, h = 0;
    std::vector<float> v;
    Mask(int w_, int h_) : w(w_), h(h_), v(static_cast<size_t>(w_) * h_, 0.0f) {}
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return v[static_cast<size_t>(y) * w + x];
    }
    Mask Dilate(float radius) const;
    Mask Blur(int radius) const;
};

class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }

    void Blend(int x, int y, RGBA c, float cover);
    void Fill(const Inside& in, const Paint& paint, float x0, float y0, float x1, float y1);
    void FillMask(const Mask& m, const Paint& paint, float dx = 0, float dy = 0);
    void Clear(const Paint& paint);

    void Rect(float x, float y, float w, float h, const Paint& p);
    void RoundRect(float x, float y, float w, float h, float r, const Paint& p);
    void Circle(float cx, float cy, float r, const Paint& p);
    void Ring(float cx, float cy, float r0, float r1, const Paint& p);
    void Polygon(const std::vector<std::pair<float, float>>& pts, const Paint& p);
    // A thick line with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, const Paint& p);

    bool SavePng(const std::string& path) const;

  private:
    int w_, h_;
    std::vector<RGBA> px_;
};

// Text laid out with a TrueType font into a mask: `size` pixels high, centred on (cx, cy).
class Font {
  public:
    explicit Font(const std::string& path);
    bool ok() const { return !data_.empty(); }
    Mask Text(int w, int h, const std::string& text, float size, float cx, float cy,
              float tracking = 0) const;
    float Width(const std::string& text, float size, float tracking = 0) const;

  private:
    std::vector<unsigned char> data_;
    std::vector<unsigned char> info_;  // stbtt_fontinfo, kept opaque here
};

}  // namespace art
