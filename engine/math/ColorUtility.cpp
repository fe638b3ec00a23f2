/*
 * Turns html colour text into a Color and a Color back into hex text. Parsing splits on the first
 * character: a '#' leads to digit decoding, while other text is lowered and searched for in the
 * name table. Both routes build a Color32 and assign it to the caller's Color as their last step,
 * which is what keeps a failed parse free of side effects. Formatting goes the other way, through
 * Color32's rounding to bytes.
 */
#include "engine/math/ColorUtility.h"

#include <cstdint>
#include <cstdio>

#include "engine/math/Color32.h"
#include "engine/math/Utf8.h"

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    std::uint32_t rgb;
};

// Lower case: the text is lowered before it is looked up.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
};

// Value 0 to 15 of one hex digit, or -1 for other characters, which the parser takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        const std::string name = ToLowerInvariant(text);
        for (const NamedColor& n : kNamedColors) {
            if (name == n.name) {
                // The casts keep the low byte after each shift, so 0xFFA500 gives 255, 165, 0.
                // Named colours are opaque.
                out = Color32(static_cast<std::uint8_t>(n.rgb >> 16),
                              static_cast<std::uint8_t>(n.rgb >> 8),
                              static_cast<std::uint8_t>(n.rgb), 255);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    int digits[8];
    // Stops at eight digits because the array holds no more; longer text then fails in the switch
    // by its size.
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha starts at 255, so the forms without alpha digits come out opaque.
    std::uint8_t ch[4] = {0, 0, 0, 255};
    switch (hex.size()) {
        case 3:
        case 4:
            // Short form: each digit stands for itself twice ("#F80" is "#FF8800").
            for (std::size_t i = 0; i < hex.size(); ++i) {
                ch[i] = static_cast<std::uint8_t>(digits[i] * 17);
            }
            break;
        case 6:
        case 8:
            for (std::size_t i = 0; i < hex.size() / 2; ++i) {
                // Two digits make one byte, high digit first: "80" is 8 * 16 + 0 = 128.
                ch[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
            }
            break;
        default:
            return false;
    }
    out = Color32(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color c) {
    Color32 b(c);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", b.r, b.g, b.b);
    return buf;
}

std::string ColorUtility::ToHtmlStringRGBA(Color c) {
    Color32 b(c);
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
    return buf;
}

}  // namespace engine
