/*
 * Checks colour conversions between float, byte, HSV and HTML text forms, with emphasis on what
 * happens at the limits: clamping, rounding, NaN and malformed text. Float colours may exceed 1,
 * while byte colours cannot, so several tests look at the step between them. The HTML parser is
 * driven by a table of accepted and refused strings, and the writer is checked by reading its
 * output back.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

TEST(Color, HSVRoundTripsThroughRGB) {
    for (Color c : {Color(1, 0.5f, 0.25f), Color(0.1f, 0.8f, 0.3f), Color(0.2f, 0.3f, 0.9f),
                    Color(0.5f, 0.5f, 0.5f), Color(0, 0, 0)}) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        // Grey and black have no real hue, but must still report one in the range from 0 up to,
        // not including, 1.
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << c.r << " " << c.g << " " << c.b;
    }
    float h, s, v;
    Color::RGBToHSV(Color::blue(), h, s, v);
    // Blue sits at 240 of 360 degrees, which is 2/3 on the 0 to 1 hue scale.
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
    // A hue of 1 is red again; without hdr bright values are clamped.
    EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::red());
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white());
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, true), Color(2, 2, 2));
}

TEST(Color, DerivedValues) {
    EXPECT_NEAR(Color(1, 1, 1).grayscale(), 1.0f, 1e-6f);
    EXPECT_NEAR(Color::red().grayscale(), 0.299f, 1e-6f);
    EXPECT_EQ(Color(0.2f, 0.7f, 0.4f, 0.1f).maxColorComponent(), 0.7f);
    Color c(0.5f, 0.5f, 0.5f, 0.3f);
    EXPECT_EQ(c.linear().gamma(), c);
    // Only the colour channels go through the gamma curve; alpha stays linear.
    EXPECT_EQ(c.linear().a, 0.3f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ(Color::red() * Color(0.5f, 1, 1, 1), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color::grey(), Color::gray());
}

TEST(Color32, ConvertsWithClampingAndRounding) {
    // Channels are scaled by 255, rounded and clamped: 0.5 gives 127.5 and rounds to 128, 1.5 caps
    // at 255, -0.2 floors at 0, and 0.002 gives 0.51, which rounds to 1.
    Color32 b = Color(0.5f, 1.5f, -0.2f, 0.002f);
    EXPECT_EQ(b, Color32(128, 255, 0, 1));
    // NaN slips through ordinary less-than and greater-than clamps, so it needs a defined result:
    // a channel becomes 0 and a hue acts like 0, which is red.
    EXPECT_EQ(Color32(Color(std::nanf(""), 0, 0, 1)), Color32(0, 0, 0, 255));
    EXPECT_EQ(Color::HSVToRGB(std::nanf(""), 1, 1), Color::red());
    Color back = Color32(51, 102, 0, 255);
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0, 1));
}

TEST(Color32, LerpCutsTowardZeroAndStaysInRange) {
    // Halfway is 127.5, which is cut to 127 here, whereas the conversion from a float colour
    // rounds the same value to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 10, 0, 0), Color32(255, 20, 0, 0), 3),
              Color32(255, 20, 0, 0));
    // Without clamping t, red reaches 400 and green -100. Both must be limited to the byte range,
    // or they would wrap around.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 100, 0, 0), Color32(200, 0, 0, 0), 2),
              Color32(255, 0, 0, 0));
}

// One row of the parser table. The expected colour is read only when ok is true, so refused rows
// leave it empty.
struct HtmlCase {
    std::string text;
    bool ok;
    Color32 expected;
};

void PrintTo(const HtmlCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class HtmlParse : public testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlParse, ReadsTheColourOrRefuses) {
    const HtmlCase& c = GetParam();
    // Start from a recognisable colour, so that a refused string can be shown to leave the output
    // untouched.
    Color out(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(Color32(out), c.expected) << c.text;
    } else {
        EXPECT_EQ(out, Color(0.1f, 0.2f, 0.3f, 0.4f)) << c.text;
    }
}

// In the short forms each digit is doubled: F80 becomes FF, 88, 00, that is 255, 136, 0. A fourth
// or eighth digit supplies alpha, which is otherwise 255. Names match whatever their case. Refused
// rows cover empty text, wrong digit counts, a non-hex digit, a missing hash and an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Table, HtmlParse,
    testing::Values(
        HtmlCase{"#FF8000", true, {255, 128, 0, 255}},
        HtmlCase{"#ff800080", true, {255, 128, 0, 128}}, HtmlCase{"#F80", true, {255, 136, 0, 255}},
        HtmlCase{"#F808", true, {255, 136, 0, 136}}, HtmlCase{"red", true, {255, 0, 0, 255}},
        HtmlCase{"Orange", true, {255, 165, 0, 255}}, HtmlCase{"darkblue", true, {0, 0, 160, 255}},
        HtmlCase{"grey", true, {128, 128, 128, 255}}, HtmlCase{"aqua", true, {0, 255, 255, 255}},
        HtmlCase{"", false, {}}, HtmlCase{"#", false, {}}, HtmlCase{"#12345", false, {}},
        HtmlCase{"#GG0000", false, {}}, HtmlCase{"FF0000", false, {}}, HtmlCase{"rosy", false, {}},
        HtmlCase{"#FF00000000", false, {}}));

TEST(ColorUtility, WritesUpperCaseHexWithoutHash) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.2f)), "FF800033");
    // Out-of-range channels are clamped before printing, and 0.0392157 is 10/255, which checks
    // that a single hex digit is padded to 0A.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.0392157f, 1)), "FF000AFF");
    Color back;
    // These channels are exact bytes (51, 102, 153, 204), so the trip through text loses nothing.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), back));
    EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}
