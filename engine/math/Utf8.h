#pragma once
// Text helpers. Texts are UTF-8; the Utf8 functions count code points and never cut one in
// half. A byte that does not start a valid sequence counts as one code point of its own, so
// damaged text is measured and cut without crashing. Case and blanks are ASCII only.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace Utf8 {

inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);
// Code points [start, start + count), clamped to the text.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = npos);
// The first maxCodePoints code points (the whole text when shorter).
std::string Truncate(std::string_view text, std::size_t maxCodePoints);

}  // namespace Utf8

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// Removes spaces, tabs, line breaks, vertical tabs and form feeds at both ends.
std::string Trim(std::string_view text);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
// Keeps empty entries: "a,,b" gives "a", "", "b"; "" gives one empty entry.
std::vector<std::string> Split(std::string_view text, char separator);
// Every occurrence, left to right; an empty `from` returns the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// The whole text must be one number (blanks around it allowed), in the C locale: an optional
// sign and digits; for floats also a point, an exponent, "Infinity" and "NaN". On failure
// (also out of range) out is left as it was.
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);

}  // namespace engine
