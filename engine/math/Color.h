#pragma once
// Float RGBA colour; channels nominally in [0, 1], brighter than 1 allowed (HDR).
#include "engine/math/Vector4.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The engine's yellow is slightly orange, not (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Index 0..3 is r, g, b, a; any other index logs an error and reads a.
    float& operator[](int i);
    float operator[](int i) const;

    static Color Lerp(Color from, Color to, float t);
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }

    // Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Largest of r, g and b.
    float maxColorComponent() const;
    // sRGB to linear and back; alpha is kept.
    Color linear() const;
    Color gamma() const;

    // h, s, v in [0, 1]; without hdr the result is clamped to [0, 1]. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);

    constexpr Color& operator+=(Color o) { return r += o.r, g += o.g, b += o.b, a += o.a, *this; }
    constexpr Color& operator-=(Color o) { return r -= o.r, g -= o.g, b -= o.b, a -= o.a, *this; }
    constexpr Color& operator*=(float s) { return r *= s, g *= s, b *= s, a *= s, *this; }
    constexpr Color& operator/=(float s) { return r /= s, g /= s, b /= s, a /= s, *this; }
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Channel by channel (tinting).
constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Approximate, as four-vectors: equal when less than 1e-5 apart.
constexpr bool operator==(Color x, Color y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(Color x, Color y) {
    return !(x == y);
}

}  // namespace engine
