#include "engine/math/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the well-formed sequence at i, or 0 when the byte there does not start one
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short).
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = at(i);
    if (b0 < 0x80) return 1;
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < len; ++k) {
        if (!IsContinuation(at(i + k))) return 0;
    }
    return len;
}

// Bytes of the code point at i; an invalid byte is a unit of its own.
std::size_t Step(std::string_view s, std::size_t i) {
    std::size_t len = SequenceLength(s, i);
    return len == 0 ? 1 : len;
}

// Byte offset of code point number n (the text's size when there are fewer).
std::size_t OffsetOf(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    while (n > 0 && i < s.size()) {
        i += Step(s, i);
        --n;
    }
    return i;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimmedView(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

// The trimmed text without a leading '+', or empty when nothing number-like is left.
std::string_view NumberBody(std::string_view text) {
    text = TrimmedView(text);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // "+-1" is not a number.
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) return {};
    }
    return text;
}

// The whole text as one number of type T; out is left as it was on failure.
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    std::string_view body = NumberBody(text);
    if (body.empty()) return false;
    T value{};
    auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size()) return false;
    out = value;
    return true;
}

}  // namespace

namespace Utf8 {

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = SequenceLength(text, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i += Step(text, i))
        ++n;
    return n;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t from = OffsetOf(text, start);
    std::string_view rest = text.substr(from);
    return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::string Truncate(std::string_view text, std::size_t maxCodePoints) {
    return std::string(text.substr(0, OffsetOf(text, maxCodePoints)));
}

}  // namespace Utf8

std::string ToUpperInvariant(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

bool ParseInt(std::string_view text, int& out) {
    return ParseWhole(text, out);
}

bool ParseFloat(std::string_view text, float& out) {
    return ParseWhole(text, out);
}

}  // namespace engine
