/*
 * Turns numbers into text and fills the placeholders of a pattern. FormatNumber converts a value
 * to a Decimal and also makes its general text; Apply then chooses a letter format, a custom
 * format or that general text as the fallback. Rounding and placing of the point work on the
 * Decimal's digit string, not on binary values. FormatArgs scans a pattern once from left to right
 * and sends each valid placeholder through FormatArg::ToText to the FormatNumber overload for the
 * stored type.
 */
#include "engine/math/TextFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// A number as decimal digits: value = 0.d1d2d3... * 10^exponent. Formatting works on these
// digits, so rounding is done in decimal, the way the game's texts were made.
struct Decimal {
    // May be set while digits is empty (negative zero, or a value rounded to nothing); Sign prints
    // no minus then.
    bool negative = false;
    std::string digits;  // no leading or trailing zeros; empty for zero
    // Place of the point relative to the first digit: 12.5 is "125" with 2, 0.05 is "5" with -1,
    // 1200 is "12" with 4. Zero has 0.
    int exponent = 0;
};

// Restores the Decimal's rules after its digits change. The exponent counts from the front, so
// dropping zeros at the back leaves the value alone.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    if (d.digits == "0") d.digits.clear();
    // Taken before the zeros are stripped: 1200 has four digits, so it becomes "12" with exponent
    // 4.
    d.exponent = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

Decimal FromInteger(std::int64_t value) {
    // Negated as unsigned, because the smallest int64 has no positive counterpart and negating it
    // as signed would overflow.
    std::uint64_t magnitude =
        value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromInteger(magnitude, value < 0);
}

// The value rounded to `significant` digits first (7 for float, 15 for double).
Decimal FromFloating(double value, int significant) {
    Decimal d;
    d.negative = std::signbit(value);
    char buf[64];
    // Scientific form puts one digit before the point, hence one less than `significant` after it.
    // 12.5 at 7 digits gives "1.250000e+01".
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    // The text has its point after the first digit, a Decimal before it, so the exponent is one
    // higher: e+01 becomes 2 for 12.5.
    d.exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
    } else {
        d.digits.erase(0, lead);
        d.exponent -= static_cast<int>(lead);
    }
    StripTrailingZeros(d);
    return d;
}

// Keeps `decimals` digits after the point; a half rounds away from zero.
void RoundToDecimals(Decimal& d, int decimals) {
    if (d.digits.empty()) return;
    // Number of leading digits that survive. 12.345 to 2 decimals has exponent 2, so 4 digits
    // stay.
    long keep = static_cast<long>(d.exponent) + decimals;
    // The first digit lies at least one place beyond the rounding digit, so the value is below
    // half a unit: 0.04 to 0 decimals is zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    if (keep >= static_cast<long>(d.digits.size())) return;
    // With keep at 0 this looks at the first digit, so 0.6 to 0 decimals drops every digit and
    // then carries into a new "1".
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran off the front. 999.5 to 0 decimals turns "999" into "000", then "1000"
        // with exponent 4, which is stripped to "1" with exponent 4.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    StripTrailingZeros(d);
}

// Digits before the point, empty for a value below 1.
std::string IntegerDigits(const Decimal& d) {
    if (d.digits.empty() || d.exponent <= 0) return {};
    std::string s = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
    // Puts back the zeros that Decimal doesn't store: "12" with exponent 4 becomes "1200". For
    // "125" with exponent 2 the substr alone gives "12".
    s.resize(static_cast<std::size_t>(d.exponent), '0');
    return s;
}

// Reads `count` places after the point and cuts without rounding, so callers round first. Places
// before the first or past the last stored digit read '0': 0.05 with count 3 gives "050".
std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        long p = static_cast<long>(d.exponent) + i;
        bool inside = !d.digits.empty() && p >= 0 && p < static_cast<long>(d.digits.size());
        s += inside ? d.digits[static_cast<std::size_t>(p)] : '0';
    }
    return s;
}

std::string Group(const std::string& digits) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one with 6
        // left and one with 3 left.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Looks at the digits, so it must run after rounding: -0.004 with "F2" has none left and reads
// "0.00", not "-0.00".
std::string Sign(const Decimal& d) {
    return d.negative && !d.digits.empty() ? "-" : "";
}

std::string Fixed(Decimal d, int decimals, bool group) {
    RoundToDecimals(d, decimals);
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole.push_back('0');
    if (group) whole = Group(whole);
    // Appended piece by piece: g++ 12 at -O3 sees a false overlap in the "a" + b form.
    std::string out = Sign(d);
    out += whole;
    if (decimals > 0) {
        out += '.';
        out += FractionDigits(d, decimals);
    }
    return out;
}

// Picture formats of '0', '#', '.', ',' and '%'. Returns false when the format holds no digit
// placeholder at all.
bool Custom(Decimal d, std::string_view format, std::string& out) {
    // Only the first section is used: the sign comes from the value.
    std::size_t semicolon = format.find(';');
    if (semicolon != std::string_view::npos) format = format.substr(0, semicolon);

    std::string prefix, suffix;
    bool inNumber = false, seenPoint = false, afterNumber = false;
    int intPlaceholders = 0, intMinDigits = 0, fracPlaceholders = 0, fracMinDigits = 0;
    bool seenZero = false, group = false;
    int pendingCommas = 0, scaleCommas = 0, percents = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        std::string literal;
        bool isLiteral = false;
        // Escaped and quoted characters are plain text here, so a '%' among them doesn't multiply
        // the value.
        if (c == '\\' && i + 1 < format.size()) {
            literal = format[++i];
            isLiteral = true;
        } else if (c == '\'' || c == '"') {
            std::size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) end = format.size();
            literal = std::string(format.substr(i + 1, end - i - 1));
            i = end;
            isLiteral = true;
        } else if (c == '0' || c == '#') {
            if (afterNumber) {
                // Text between digit placeholders is not supported; the digits still count.
                afterNumber = false;
                suffix.clear();
            }
            inNumber = true;
            if (seenPoint) {
                ++fracPlaceholders;
                // The last '0' sets how many decimals are kept at least: "0.0#" shows 1.5 as "1.5"
                // and 1.25 as "1.25".
                if (c == '0') fracMinDigits = fracPlaceholders;
            } else {
                // A comma's meaning depends on what follows. Before another integer placeholder it
                // asks for grouping; before the point or the end of the number it divides by 1000.
                if (pendingCommas > 0) group = true;
                pendingCommas = 0;
                ++intPlaceholders;
                if (c == '0') seenZero = true;
                // Counts from the first '0' onwards, so a '#' after it is also padded: "#0#" shows
                // at least two digits.
                if (seenZero) ++intMinDigits;
            }
        } else if (c == '.') {
            if (!seenPoint) {
                seenPoint = true;
                inNumber = true;
                scaleCommas += pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == ',') {
            if (inNumber && !seenPoint) ++pendingCommas;
        } else {
            if (c == '%') ++percents;
            literal = std::string(1, c);
            isLiteral = true;
        }
        if (isLiteral) {
            if (!inNumber) {
                prefix += literal;
            } else {
                afterNumber = true;
                suffix += literal;
            }
        }
    }
    // Commas still pending at the end scale too: "0," shows 12345 as "12".
    scaleCommas += pendingCommas;
    if (intPlaceholders + fracPlaceholders == 0) return false;

    // Scaling only shifts the point, so no precision is lost, and it must precede the rounding:
    // 0.256 with "0%" becomes 25.6 and then "26%".
    if (!d.digits.empty()) d.exponent += 2 * percents - 3 * scaleCommas;
    RoundToDecimals(d, fracPlaceholders);
    std::string whole = IntegerDigits(d);
    // Padding comes before grouping so that added zeros are grouped as well: 12 with "0,000" reads
    // "0,012".
    if (static_cast<int>(whole.size()) < intMinDigits) {
        whole.insert(0, static_cast<std::size_t>(intMinDigits) - whole.size(), '0');
    }
    if (group) whole = Group(whole);
    std::string fraction = FractionDigits(d, fracPlaceholders);
    // Drops zeros that only '#' placeholders asked for. If nothing is left, the point goes too, so
    // 2 with "#.##" reads "2".
    while (static_cast<int>(fraction.size()) > fracMinDigits && fraction.back() == '0') {
        fraction.pop_back();
    }
    out = Sign(d) + prefix + whole + (fraction.empty() ? "" : "." + fraction) + suffix;
    return true;
}

std::string Apply(const Decimal& d, std::string_view format, bool isInteger,
                  const std::string& general) {
    if (format.empty()) return general;
    char letter = format[0];
    bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // Each path in this branch returns, so a format that starts with a letter never reaches
    // Custom.
    if (isLetter) {
        std::string_view rest = format.substr(1);
        bool allDigits = rest.find_first_not_of("0123456789") == std::string_view::npos;
        // At most two digits of precision are taken; "F100" gives the general text.
        if (!allDigits || rest.size() > 2) return general;
        int precision = rest.empty() ? -1 : std::atoi(std::string(rest).c_str());
        int decimals = precision < 0 ? 2 : precision;  // F, N and P
        switch (letter) {
            case 'D':
            case 'd': {
                if (!isInteger) return general;
                std::string digits = d.digits.empty() ? "0" : IntegerDigits(d);
                // The sign isn't counted in the width: -7 with "D3" reads "-007". Without a
                // precision the -1 never pads.
                if (static_cast<int>(digits.size()) < precision) {
                    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
                }
                return Sign(d) + digits;
            }
            case 'F':
            case 'f':
                return Fixed(d, decimals, false);
            case 'N':
            case 'n':
                return Fixed(d, decimals, true);
            case 'P':
            case 'p': {
                Decimal percent = d;
                // Times 100 by moving the point two places: 0.125 with "P1" reads "12.5 %".
                if (!percent.digits.empty()) percent.exponent += 2;
                return Fixed(percent, decimals, true) + " %";
            }
            default:
                return general;
        }
    }
    std::string out;
    return Custom(d, format, out) ? out : general;
}

// The precision also decides where exponent form starts: 1e7 reads "1E+07" as a float with 7
// digits but "10000000" as a double with 15.
template <typename Float>
std::string General(Float value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero as well, which would otherwise print its sign.
    if (value == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    std::string s(buf, res.ptr);
    for (char& c : s) {
        if (c == 'e') c = 'E';
    }
    return s;
}

}  // namespace

std::string ToString(float value) {
    return General(value, 7);
}
std::string ToString(double value) {
    return General(value, 15);
}
std::string ToString(int value) {
    return std::to_string(value);
}
std::string ToString(std::int64_t value) {
    return std::to_string(value);
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
    return Apply(FromInteger(value), format, true, ToString(value));
}

std::string FormatNumber(std::uint64_t value, std::string_view format) {
    // Uses std::to_string because the ToString template for this type calls this very overload and
    // would recurse without end.
    return Apply(FromInteger(value, false), format, true, std::to_string(value));
}

std::string FormatNumber(double value, std::string_view format) {
    // Must come before FromFloating, which looks for an 'e' that the text of an infinity or NaN
    // doesn't have.
    if (!std::isfinite(value)) return ToString(value);
    return Apply(FromFloating(value, 15), format, false, ToString(value));
}

std::string FormatNumber(float value, std::string_view format) {
    if (!std::isfinite(value)) return ToString(value);
    return Apply(FromFloating(value, 7), format, false, ToString(value));
}

// Text arguments are held as views, so the string behind one must still be alive when this runs.
std::string FormatArg::ToText(std::string_view format) const {
    struct Visitor {
        std::string_view format;
        std::string operator()(std::int64_t v) const { return FormatNumber(v, format); }
        std::string operator()(std::uint64_t v) const { return FormatNumber(v, format); }
        std::string operator()(float v) const { return FormatNumber(v, format); }
        std::string operator()(double v) const { return FormatNumber(v, format); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(char v) const { return std::string(1, v); }
        std::string operator()(std::string_view v) const { return std::string(v); }
    };
    return std::visit(Visitor{format}, value_);
}

std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            out += '}';
            // A doubled "}}" gives one brace, and a lone '}' is also copied as it is.
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first '}' ends the placeholder, so a format can't contain one.
        std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view inner = pattern.substr(i + 1, close - i - 1);
        // Only the first ':' splits: "0:F1" gives index "0" and format "F1". Without a colon the
        // format stays empty, which means the general form.
        std::string_view indexText = inner.substr(0, inner.find(':'));
        std::string_view format;
        if (indexText.size() < inner.size()) format = inner.substr(indexText.size() + 1);
        std::size_t index = 0;
        auto res = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The digits must fill the whole index text, so "{}", "{ 0}" and "{0,5}" don't parse and
        // are copied unchanged.
        bool parsed = !indexText.empty() && res.ec == std::errc() &&
                      res.ptr == indexText.data() + indexText.size();
        if (parsed && index < args.size()) {
            out += args.begin()[index].ToText(format);
        } else {
            out += pattern.substr(i, close - i + 1);
        }
        // Continues after the placeholder in the pattern; braces inside an inserted argument are
        // not expanded.
        i = close + 1;
    }
    return out;
}

}  // namespace engine
