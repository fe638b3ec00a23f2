#pragma once
// A text on the element's rectangle. Glyph layout and drawing are the renderer's; the
// interface needs the text's preferred size for layouts, which the renderer supplies through
// SetMeasureFunction (until then an estimate from the font size is used).
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
    ENGINE_OBJECT(Text, Graphic)
  public:
    Text();

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    // The font by name ("DejaVuSans", "DejaVuSans-Bold", ...); the renderer resolves it.
    const std::string& font() const { return font_; }
    void set_font(std::string name);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void set_fontStyle(FontStyle s);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a);
    bool supportRichText() const { return supportRichText_; }
    void set_supportRichText(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float s);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void set_horizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void set_verticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void set_resizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void set_resizeTextMinSize(int s) { resizeTextMinSize_ = s; }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void set_resizeTextMaxSize(int s) { resizeTextMaxSize_ = s; }

    // The text as styled runs (the whole text as one run without rich text).
    std::vector<TextRun> runs() const;
    // The characters that show.
    std::string visibleText() const;

    // Size of the laid-out text: unwrapped width, and height at `wrapWidth` (<= 0: unwrapped).
    using MeasureFunction = Vector2 (*)(const Text& text, float wrapWidth);
    static void SetMeasureFunction(MeasureFunction f);
    Vector2 Measure(float wrapWidth) const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    static void Reflect(TypeBuilder<Text>& t);

  private:
    std::string text_;
    std::string font_ = "DejaVuSans";
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    float lineSpacing_ = 1.0f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
};

}  // namespace engine
