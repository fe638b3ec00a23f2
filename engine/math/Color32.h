#pragma once
// Eight bits a channel colour (pixels, html colours). Converts to and from Color both ways:
// to float by /255, to bytes by clamping to [0, 1] and rounding.
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);  // NOLINT: converts implicitly, as colours do in the game's code
    constexpr operator Color() const {  // NOLINT
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Channels are cut toward zero, as the engine does. LerpUnclamped clamps each channel to
    // [0, 255] instead of letting it wrap.
    static Color32 Lerp(Color32 from, Color32 to, float t);  // t clamped to [0, 1]
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t);

    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
