/*
 * Stores text and its style, splits it into styled runs and measures the space it needs. Setters
 * mark the vertices dirty, so a change is picked up later and not laid out at the call. Measuring
 * goes through Measure, which prefers an installed function and otherwise calls Estimate, which
 * walks the result of runs(). The preferred width is taken without wrapping, the preferred height
 * at the current width when wrapping is on.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// One pointer shared by every Text, returned by reference so that SetMeasureFunction can replace
// it.
Text::MeasureFunction& Measurer() {
    static Text::MeasureFunction f = nullptr;
    return f;
}

// A stand-in for real glyph metrics: an average advance of 0.55 em and lines of 1.15 em,
// wrapping at spaces.
Vector2 Estimate(const Text& t, float wrapWidth) {
    float maxWidth = 0, height = 0, lineWidth = 0, lineHeight = 0, wordWidth = 0;
    float spacing = std::max(0.0f, t.lineSpacing());
    // Adds the pending word before taking the line's width. A line with no characters uses the
    // font size for its height: "a" plus a newline at size 20 with spacing 1 measures 23 + 23 =
    // 46.
    auto endLine = [&] {
        lineWidth += wordWidth;
        wordWidth = 0;
        maxWidth = std::max(maxWidth, lineWidth);
        height += (lineHeight > 0 ? lineHeight : t.fontSize() * 1.15f) * spacing;
        lineWidth = 0;
        lineHeight = 0;
    };
    bool any = false;
    for (const TextRun& run : t.runs()) {
        const float advance = run.size * 0.55f;
        const float runLine = run.size * 1.15f;
        for (size_t i = 0; i < run.text.size();) {
            unsigned char ch = static_cast<unsigned char>(run.text[i]);
            // The first byte of a UTF-8 character tells its length, so a character of several
            // bytes counts as one advance.
            size_t len = ch < 0x80 ? 1 : ch < 0xE0 ? 2 : ch < 0xF0 ? 3 : 4;
            any = true;
            lineHeight = std::max(lineHeight, runLine);
            if (ch == '\n') {
                endLine();
            } else if (ch == ' ') {
                // A space ends the word and moves it onto the line, so wrapping can no longer
                // carry that word down.
                lineWidth += wordWidth + advance;
                wordWidth = 0;
            } else {
                wordWidth += advance;
                // The lineWidth test keeps a word that is wider than the limit from wrapping off
                // an empty line; it overflows instead. At size 20 (advance 11) and width 50, "aaa
                // bbb" has 44 on the line, and the first b makes 55, so the word moves down.
                if (wrapWidth > 0 && lineWidth > 0 && lineWidth + wordWidth > wrapWidth) {
                    // endLine would add the pending word to the old line, so it is set aside and
                    // put back on the new one.
                    float carried = wordWidth;
                    wordWidth = 0;
                    endLine();
                    wordWidth = carried;
                    // endLine cleared the height, but the new line already holds the carried word.
                    lineHeight = runLine;
                }
            }
            i += len;
        }
    }
    // The last line has no newline to close it. Empty text skips this and measures 0 by 0.
    if (any) endLine();
    return Vector2(maxWidth, height);
}

}  // namespace

void Text::Reflect(TypeBuilder<Text>& t) {
    RegisterTextAnchor();
    RegisterEnum<FontStyle>("FontStyle",
                            {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    RegisterEnum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    RegisterEnum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    t.Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("fontStyle", &Text::fontStyle_)
        .Field("alignment", &Text::alignment_)
        .Field("supportRichText", &Text::supportRichText_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit_)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize_)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize_);
}

// The engine's default text colour is a dark grey, not black.
Text::Text() {
    color_ = Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f);
}

void Text::set_text(std::string t) {
    // Setting the same text again costs a comparison and no rebuild.
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
}
void Text::set_font(std::string name) {
    font_ = std::move(name);
    SetVerticesDirty();
}
void Text::set_fontSize(int size) {
    fontSize_ = std::max(0, size);
    SetVerticesDirty();
}
void Text::set_fontStyle(FontStyle s) {
    fontStyle_ = s;
    SetVerticesDirty();
}
void Text::set_alignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}
void Text::set_supportRichText(bool on) {
    supportRichText_ = on;
    SetVerticesDirty();
}
void Text::set_lineSpacing(float s) {
    lineSpacing_ = s;
    SetVerticesDirty();
}
void Text::set_horizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    SetVerticesDirty();
}
void Text::set_verticalOverflow(VerticalWrapMode m) {
    verticalOverflow_ = m;
    SetVerticesDirty();
}
void Text::set_resizeTextForBestFit(bool on) {
    resizeTextForBestFit_ = on;
    SetVerticesDirty();
}

std::vector<TextRun> Text::runs() const {
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    if (supportRichText_) return RichText::Parse(text_, color_, fontSize_, bold, italic);
    // No runs at all, rather than one empty run.
    if (text_.empty()) return {};
    TextRun r;
    r.text = text_;
    r.color = color_;
    r.size = fontSize_;
    r.bold = bold;
    r.italic = italic;
    return {r};
}

std::string Text::visibleText() const {
    // With rich text off, tags are ordinary characters and stay visible.
    return supportRichText_ ? RichText::Strip(text_) : text_;
}

void Text::SetMeasureFunction(MeasureFunction f) {
    // Passing null brings the built-in estimate back. Texts are not marked dirty here.
    Measurer() = f;
}

Vector2 Text::Measure(float wrapWidth) const {
    if (MeasureFunction f = Measurer()) return f(*this, wrapWidth);
    return Estimate(*this, wrapWidth);
}

float Text::preferredWidth() const {
    // A width of 0 means no wrapping, and an installed measure function must read it the same way.
    return Measure(0).x;
}

float Text::preferredHeight() const {
    // Stays 0 when overflow is allowed or there is no rectangle, so only newlines then add height.
    float wrap = 0;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrap = rt->rect().width;
    return Measure(wrap).y;
}

}  // namespace engine
