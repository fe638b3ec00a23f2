/*
 * Checks how text is broken into lines, sized, placed and coloured, without drawing it. The layout
 * tests hand a string, a TextSettings and a box to TextLayout::Layout and read back the line
 * count, the block size, the font size used and the quads, one for each visible glyph. Expected
 * widths come from PreferredWidth or the box rather than from fixed glyph sizes, and small margins
 * absorb rounding.
 */
#include <gtest/gtest.h>

#include "engine/render/FontFace.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {
TextSettings Settings(int size = 20) {
    TextSettings s;
    s.fontSize = size;
    return s;
}
}  // namespace

TEST(TextLayout, DejaVuFacesLoad) {
    ASSERT_NE(FontFace::Default(false), nullptr);
    ASSERT_NE(FontFace::Default(true), nullptr);
    EXPECT_NE(FontFace::Default(false), FontFace::Default(true));
}

TEST(TextLayout, WrapsAtBlanksAndKeepsLongWordsWhole) {
    TextSettings s = Settings();
    const float oneLine = TextLayout::PreferredWidth("cargo cargo cargo", s);
    // Two words and one blank take less than 0.7 of three words and two blanks, so two words fit
    // on the first line and the third wraps.
    auto wrapped = TextLayout::Layout("cargo cargo cargo", s, Vector2(oneLine * 0.7f, 500));
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, oneLine * 0.7f + 0.5f);
    s.wrap = false;
    EXPECT_EQ(TextLayout::Layout("cargo cargo cargo", s, Vector2(oneLine * 0.7f, 500)).lineCount,
              1);
    s.wrap = true;
    // A word wider than the line breaks inside it rather than spilling out.
    auto longWord = TextLayout::Layout("containerterminal", s, Vector2(40, 500));
    EXPECT_GT(longWord.lineCount, 1);
    EXPECT_LE(longWord.width, 40.5f);
    // Three newlines make four lines, as the empty one between b and c counts.
    EXPECT_EQ(TextLayout::Layout("a\nb\n\nc", s, Vector2(500, 500)).lineCount, 4);
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheRect) {
    TextSettings s = Settings();
    const Vector2 box(300, 100);
    // Starts from a huge value that any quad lowers, so the result has meaning only if there are
    // quads; the ASSERT below makes sure of that for the first layout.
    auto minX = [](const TextLayoutResult& r) {
        float m = 1e9f;
        for (auto& q : r.quads)
            m = std::min(m, q.rect.xMin());
        return m;
    };
    auto maxY = [](const TextLayoutResult& r) {
        float m = -1e9f;
        for (auto& q : r.quads)
            m = std::max(m, q.rect.yMax());
        return m;
    };
    s.anchor = TextSettings::UpperLeft;
    auto ul = TextLayout::Layout("Truck", s, box);
    s.anchor = TextSettings::MiddleCenter;
    auto mc = TextLayout::Layout("Truck", s, box);
    s.anchor = TextSettings::LowerRight;
    auto lr = TextLayout::Layout("Truck", s, box);
    ASSERT_FALSE(ul.quads.empty());
    EXPECT_LT(minX(ul), 3.0f);
    // A block 60 wide in the box of 300 would start at (300 - 60) / 2 = 120 when centred and at
    // 240 when set right. The tolerance covers the blank margin beside a glyph.
    EXPECT_NEAR(minX(mc), (box.x - mc.width) / 2, 3.0f);
    EXPECT_NEAR(minX(lr), box.x - lr.width, 3.0f);
    // y grows upwards, so the upper anchor gives the largest top edge.
    EXPECT_GT(maxY(ul), maxY(mc));
    EXPECT_GT(maxY(mc), maxY(lr));
    EXPECT_LE(maxY(ul), box.y);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFitsAndTruncationDropsLines) {
    TextSettings s = Settings();
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 60;
    auto big = TextLayout::Layout("Level 12", s, Vector2(400, 200));
    auto small = TextLayout::Layout("Level 12", s, Vector2(80, 20));
    EXPECT_GT(big.fontSizeUsed, small.fontSizeUsed);
    EXPECT_LE(small.height, 20.5f);
    EXPECT_GE(small.fontSizeUsed, 8);
    EXPECT_LE(big.fontSizeUsed, 60);

    TextSettings t = Settings();
    // At size 20 a height of 50 holds two lines but not a third, so "three" and "four" are dropped
    // until truncation is switched off.
    auto cut = TextLayout::Layout("one\ntwo\nthree\nfour", t, Vector2(300, 50));
    EXPECT_EQ(cut.lineCount, 2);
    t.truncateVertical = false;
    EXPECT_EQ(TextLayout::Layout("one\ntwo\nthree\nfour", t, Vector2(300, 50)).lineCount, 4);
}

TEST(TextLayout, RichTextColoursRunsAndShowsUnknownTags) {
    TextSettings s = Settings();
    s.color = Color::white();
    auto r = TextLayout::Layout("a<color=#ff0000>b</color>c", s, Vector2(300, 50));
    ASSERT_EQ(r.quads.size(), 3u);
    EXPECT_EQ(r.quads[0].color, Color::white());
    EXPECT_EQ(r.quads[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(r.quads[2].color, Color::white());
    EXPECT_EQ(TextLayout::StripTags("<b>Cash</b> <size=30>100</size>"), "Cash 100");
    // A tag the text does not know, or one that is not closed, is shown as written.
    EXPECT_EQ(TextLayout::StripTags("<wave>x</wave> 1 < 2"), "<wave>x</wave> 1 < 2");
    s.richText = false;
    // With rich text off, the tags are plain characters: 3 + 1 + 4 = 8 glyphs.
    EXPECT_EQ(TextLayout::Layout("<b>b</b>", s, Vector2(300, 50)).quads.size(), 8u);
    // Broken UTF-8 still lays out: each bad byte is one replacement glyph, and the text
    // after it is kept.
    EXPECT_EQ(TextLayout::Layout("ok \xff\xfe", s, Vector2(300, 50)).quads.size(), 4u);
    // The first two bytes begin a three-byte sequence that "o" cuts short. They give two
    // replacement glyphs, and o and k follow: 4 quads. In the string before, the blank adds no
    // quad, so o, k and two bad bytes make 4 as well.
    EXPECT_EQ(TextLayout::Layout("\xe2\x82ok", s, Vector2(300, 50)).quads.size(), 4u);
}
