/*
 * Splits marked-up text into runs of one style in a single pass. Parse collects characters in a
 * current run; when ApplyTag accepts a tag and updates the open styles, the run is closed and a
 * new one takes the new style. Strip joins the text of those runs, so both agree on what counts as
 * markup.
 */
#include "engine/ui/RichText.h"

#include <cstdlib>

#include "engine/math/ColorUtility.h"

namespace engine {

namespace {

enum class Kind { Color, Size, Bold, Italic };

// The styles open at the current character. Colours and sizes are stacks, so an end tag brings
// back the enclosing value; bold and italic need only a nesting depth.
struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0, italic = 0;
};

// Reads one tag at `text[i] == '<'`; on success gives its length and applies it to `s`.
bool ApplyTag(std::string_view text, size_t i, Style& s, size_t& length) {
    size_t end = text.find('>', i);
    if (end == std::string_view::npos) return false;
    std::string_view body = text.substr(i + 1, end - i - 1);
    length = end - i + 1;
    auto value = [&](std::string_view name) -> std::string {
        std::string v(body.substr(name.size() + 1));
        // One pair of matching quotes is removed; the length check keeps a lone quote from
        // counting as a pair.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        return v;
    };
    if (body == "b") return ++s.bold, true;
    if (body == "i") return ++s.italic, true;
    if (body == "/b") return s.bold > 0 ? (--s.bold, true) : false;
    if (body == "/i") return s.italic > 0 ? (--s.italic, true) : false;
    if (body == "/color") return s.colors.empty() ? false : (s.colors.pop_back(), true);
    if (body == "/size") return s.sizes.empty() ? false : (s.sizes.pop_back(), true);
    if (body.rfind("color=", 0) == 0) {
        Color c;
        if (!ColorUtility::TryParseHtmlString(value("color"), c)) return false;
        s.colors.push_back(c);
        return true;
    }
    if (body.rfind("size=", 0) == 0) {
        std::string v = value("size");
        char* stop = nullptr;
        long n = std::strtol(v.c_str(), &stop, 10);
        // The whole value must be a number from 1 to 10000: in "12px" the parse stops at the p, so
        // the tag stays plain text.
        if (v.empty() || *stop != '\0' || n <= 0 || n > 10000) return false;
        s.sizes.push_back(static_cast<int>(n));
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color color, int size, bool bold,
                                     bool italic) {
    std::vector<TextRun> runs;
    Style s;
    TextRun current;
    auto style = [&](TextRun& r) {
        r.color = s.colors.empty() ? color : s.colors.back();
        r.size = s.sizes.empty() ? size : s.sizes.back();
        r.bold = bold || s.bold > 0;
        r.italic = italic || s.italic > 0;
    };
    style(current);
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current = TextRun();
        style(current);
    };
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        // The run so far keeps the style it was written in; a tag starts the next one.
        if (text[i] == '<' && ApplyTag(text, i, s, length)) {
            // ApplyTag has already changed s, but current still carries the old style: "a<b>c"
            // yields a plain "a" and then a bold "c".
            flush();
            i += length;
            continue;
        }
        current.text.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Colour and size do not affect the characters, so the values passed here are arbitrary.
    for (const TextRun& r : Parse(text, Color::white(), 14, false, false))
        out += r.text;
    return out;
}

}  // namespace engine
