#pragma once
// Numbers to text the way the game's texts expect them, in the C locale whatever the
// machine's: general form "59", "12.5", "0.1", "1E+07"; number formats such as "D2", "F1",
// "N0", "0.00", "#.##"; and "{0}"-style composite formats.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// General form: up to 7 significant digits for float, 15 for double; no trailing zeros;
// exponent form ("1E+07", "1E-05") outside 1e-5 .. 1e7. "Infinity", "-Infinity", "NaN".
// Negative zero prints as "0".
std::string ToString(float value);
std::string ToString(double value);
std::string ToString(int value);
std::string ToString(std::int64_t value);

// Standard formats (letter and optional digit count, any case): D (integers only: at least n
// digits, sign kept), F (fixed, n decimals, default 2), N (as F with "," thousands
// separators), P (times 100, as N, then " %"), G (general). Custom formats made of '0'
// (digit always shown), '#' (digit if significant), '.', ',' (thousands separators) and '%',
// with any other text kept in front of or behind the number: "00", "0.00", "#.##", "#0.0".
// Halves round away from zero; floats are first taken to their 7 (double: 15) significant
// digits, so 1.005f with "F2" gives "1.01". An empty or unknown format, or D on a
// non-integer, gives the general form.
std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatNumber(std::uint64_t value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view format) {
    if constexpr (std::is_signed_v<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), format);
    } else {
        return FormatNumber(static_cast<std::uint64_t>(value), format);
    }
}

// Other integer types (unsigned, long long) by the same rule.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToString(T value) {
    return FormatNumber(value, std::string_view());
}

// One argument of Format, already reduced to what the text rules need.
class FormatArg {
  public:
    using Value =
        std::variant<std::int64_t, std::uint64_t, float, double, bool, char, std::string_view>;

    FormatArg(bool v) : value_(v) {}  // NOLINT: arguments convert implicitly
    FormatArg(char c) : value_(c) {}  // NOLINT: the character itself, not its code
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<std::int64_t>(v);
        } else {
            value_ = static_cast<std::uint64_t>(v);
        }
    }
    FormatArg(float v) : value_(v) {}                                   // NOLINT
    FormatArg(double v) : value_(v) {}                                  // NOLINT
    FormatArg(std::string_view v) : value_(v) {}                        // NOLINT
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}    // NOLINT
    FormatArg(const char* v) : value_(std::string_view(v ? v : "")) {}  // NOLINT

    // The argument's text, with format applied to numbers (ignored for texts and bools).
    std::string ToText(std::string_view format) const;

  private:
    Value value_;
};

// Replaces "{0}", "{1}", ... and "{0:F1}"-style placeholders by the arguments; "{{" and "}}"
// are literal braces. A placeholder without its argument, or one that does not parse, is
// left as it stands. Bools read "True" and "False".
std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, {FormatArg(args)...});
}

}  // namespace engine
