/*
 * Converts float colours to bytes and blends byte colours channel by channel, with every result
 * kept within 0 to 255 before the narrowing cast.
 */
#include "engine/math/Color32.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Casting NaN to an integer is undefined in C++.
    if (std::isnan(channel)) return 0;
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    float v = a + (b - a) * t;
    // NaN fails both tests and lands on 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    // The cast drops the fraction, unlike ToByte, which rounds: halfway from 0 to 255 is 127.5 and
    // gives 127.
    return static_cast<std::uint8_t>(v);
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 from, Color32 to, float t) {
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

}  // namespace engine
