/*
 * Holds the colour operations that need more than plain arithmetic: checked indexing, clamped
 * blending, sRGB conversion and the HSV round trip. RGBToHSV picks the largest channel and leaves
 * the arithmetic to HSVFromDominant; HSVToRGB goes back by splitting the hue circle into six
 * sectors.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/IndexError.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// offset is the dominant channel's place on a circle of six: 0 red, 2 green, 4 blue. c1 and c2 are
// the other two channels, and their order sets which way the hue leans.
void HSVFromDominant(float offset, float dominant, float c1, float c2, float& h, float& s,
                     float& v) {
    v = dominant;
    // Black has no hue or saturation, and dividing by v below would fail.
    if (v == 0.0f) {
        h = s = 0.0f;
        return;
    }
    float small = c1 > c2 ? c2 : c1;
    float diff = v - small;
    if (diff != 0.0f) {
        s = diff / v;
        h = offset + (c1 - c2) / diff;
    } else {
        s = 0.0f;
        // All three channels are equal here, so c1 - c2 is 0 and the hue is just the offset.
        h = offset + (c1 - c2);
    }
    h /= 6.0f;
    // Hues just below red wrap round: (1, 0, 0.5) gives -0.5, then -0.083, then 0.917.
    if (h < 0.0f) h += 1.0f;
}

}  // namespace

float& Color::operator[](int i) {
    switch (i) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            LogIndexError("Color", i);
            return a;
    }
}

float Color::operator[](int i) const {
    // Shares the mutable overload's bounds handling; the channel is only read and returned by
    // value.
    return const_cast<Color&>(*this)[i];
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

float Color::maxColorComponent() const {
    return Mathf::Max({r, g, b});
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g),
            Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g),
            Mathf::LinearToGammaSpace(b), a};
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = white();
    if (s == 0.0f) {
        c.r = c.g = c.b = v;
    } else if (v == 0.0f) {
        c.r = c.g = c.b = 0.0f;
    } else {
        // Hue is a position on the colour wheel: 1.25 is the same hue as 0.25.
        h = std::isfinite(h) ? h - std::floor(h) : 0.0f;
        float sector = h * 6.0f;
        float index = std::floor(sector);
        float f = sector - index;
        // p is the lowest channel, q falls and t rises across the sector. Hue 0.5 with s = v = 1
        // gives sector 3, f = 0, p = 0 and q = 1, which is cyan (0, 1, 1).
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (static_cast<int>(index)) {
            case 1:
                c.r = q, c.g = v, c.b = p;
                break;
            case 2:
                c.r = p, c.g = v, c.b = t;
                break;
            case 3:
                c.r = p, c.g = q, c.b = v;
                break;
            case 4:
                c.r = t, c.g = p, c.b = v;
                break;
            case 5:
                c.r = v, c.g = p, c.b = q;
                break;
            // Sector 0, and also 6: a tiny negative hue can round up to exactly 1 after wrapping.
            // Then f is 0 and t equals p, the same colour as hue 0.
            default:
                c.r = v, c.g = t, c.b = p;
                break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    // Strict comparisons settle ties: greys and yellow take the red branch, cyan the green one.
    if (rgb.b > rgb.g && rgb.b > rgb.r) {
        HSVFromDominant(4.0f, rgb.b, rgb.r, rgb.g, h, s, v);
    } else if (rgb.g > rgb.r) {
        HSVFromDominant(2.0f, rgb.g, rgb.b, rgb.r, h, s, v);
    } else {
        HSVFromDominant(0.0f, rgb.r, rgb.g, rgb.b, h, s, v);
    }
}

}  // namespace engine
