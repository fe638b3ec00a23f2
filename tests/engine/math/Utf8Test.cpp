/*
 * Checks the UTF-8 helpers, which count and cut by code point instead of by byte, and the plain
 * text helpers and number parsers that sit beside them. The tests for well-formed text share one
 * constant that mixes sequences of one to four bytes. Damaged text has its own table, where a byte
 * outside a well-formed sequence counts as one code point.
 */
#include "engine/math/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Utf8 = engine::Utf8;

namespace {

// "é" is 2 bytes, "中" 3 and the truck emoji 4.
const std::string kMixed =
    "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x9A\x9A"
    "b";

}  // namespace

TEST(Utf8, CountsCodePointsNotBytes) {
    // 1 + 2 + 3 + 4 + 1 bytes make 11, for five code points.
    EXPECT_EQ(kMixed.size(), 11u);
    EXPECT_EQ(Utf8::Length(kMixed), 5u);
    EXPECT_EQ(Utf8::Length(""), 0u);
    EXPECT_TRUE(Utf8::IsValid(kMixed));
}

TEST(Utf8, TruncateNeverCutsInsideACodePoint) {
    // Entry n holds the first n code points, with sizes of 0, 1, 3, 6, 10 and 11 bytes. The last
    // entry asks for six of the five and gets the whole string.
    std::vector<std::string> expected = {"",
                                         "a",
                                         "a\xC3\xA9",
                                         "a\xC3\xA9\xE4\xB8\xAD",
                                         "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x9A\x9A",
                                         kMixed,
                                         kMixed};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        std::string cut = Utf8::Truncate(kMixed, n);
        EXPECT_EQ(cut, expected[n]) << n;
        EXPECT_TRUE(Utf8::IsValid(cut)) << n;
    }
}

TEST(Utf8, SubstringByCodePoints) {
    EXPECT_EQ(Utf8::Substring(kMixed, 1, 2), "\xC3\xA9\xE4\xB8\xAD");
    // The literal is split before the b, as in kMixed, because a hex escape takes in every hex
    // digit that follows and b is one.
    EXPECT_EQ(Utf8::Substring(kMixed, 3),
              "\xF0\x9F\x9A\x9A"
              "b");
    // A count past the end is cut to what is left, and a start past the end gives an empty string.
    EXPECT_EQ(Utf8::Substring(kMixed, 4, 100), "b");
    EXPECT_EQ(Utf8::Substring(kMixed, 9, 1), "");
}

TEST(Utf8, InvalidBytesCountOneEachAndNeverCrash) {
    struct Case {
        std::string text;
        std::size_t length;
    };
    // In the third row the two bytes of the unfinished sequence count one each and the b counts as
    // itself, which makes 3. The surrogate and the value beyond the range are refused as
    // sequences, so each of their bytes counts too.
    std::vector<Case> cases = {
        {"\x80", 1},   // stray continuation byte
        {"a\xC3", 2},  // cut short at the end
        {"\xE4\xB8"
         "b",
         3},                      // cut short before an ASCII byte
        {"\xC0\xAF", 2},          // overlong slash
        {"\xED\xA0\x80", 3},      // surrogate half
        {"\xF4\x90\x80\x80", 4},  // beyond U+10FFFF
        {"\xFF\xFE", 2},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Utf8::IsValid(c.text)) << testing::PrintToString(c.text);
        EXPECT_EQ(Utf8::Length(c.text), c.length) << testing::PrintToString(c.text);
        // Each row begins with a bad byte or an ASCII letter, so its first code point is a single
        // byte.
        EXPECT_LE(Utf8::Truncate(c.text, 1).size(), 1u);
    }
    // A valid sequence after damage is still kept whole.
    EXPECT_EQ(Utf8::Truncate("\x80\xC3\xA9", 2), "\x80\xC3\xA9");
}

TEST(Text, CaseTrimAndSearch) {
    // Only ASCII letters change case; the two bytes of the accented letter pass through untouched.
    EXPECT_EQ(engine::ToUpperInvariant("Truck \xC3\xA9 1"), "TRUCK \xC3\xA9 1");
    EXPECT_EQ(engine::ToLowerInvariant("ParkCube"), "parkcube");
    EXPECT_EQ(engine::Trim(" \t level 3\r\n"), "level 3");
    EXPECT_EQ(engine::Trim("   "), "");
    EXPECT_TRUE(engine::StartsWith("4_37.mp4", "4_"));
    EXPECT_FALSE(engine::StartsWith("4", "4_"));
    EXPECT_TRUE(engine::EndsWith("logo.png", ".png"));
    EXPECT_TRUE(engine::Contains("SmallCarPosition", "CarPos"));
    EXPECT_FALSE(engine::Contains("Truck", "truck"));
}

TEST(Text, SplitKeepsEmptyEntries) {
    using V = std::vector<std::string>;
    // The number of entries is one more than the number of separators: three commas give four
    // entries, the last one empty. Empty text therefore gives one empty entry, not an empty list.
    EXPECT_EQ(engine::Split("a,,b,", ','), (V{"a", "", "b", ""}));
    EXPECT_EQ(engine::Split("", ','), (V{""}));
    EXPECT_EQ(engine::Split("1:2:3", ':'), (V{"1", "2", "3"}));
}

TEST(Text, ReplaceEveryOccurrence) {
    EXPECT_EQ(engine::Replace("/{0}/{0}", "{0}", "200"), "/200/200");
    // Matches are taken from the left without overlap, so the first two letters become b and the
    // third stays. An empty search string matches nothing and returns the text as it was.
    EXPECT_EQ(engine::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(engine::Replace("abc", "", "x"), "abc");
}

TEST(Text, ParseIntTakesOnlyAWholeNumber) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Spaces around the number are accepted but not between sign and digits. 2147483648 is one
    // above the int maximum and is refused, not wrapped.
    for (Case c : {Case{"42", true, 42}, Case{"  -7 ", true, -7}, Case{"+15", true, 15},
                   Case{"2147483647", true, 2147483647}, Case{"2147483648", false, 0},
                   Case{"12abc", false, 0}, Case{"", false, 0}, Case{" ", false, 0},
                   Case{"1.5", false, 0}, Case{"+-3", false, 0}, Case{"- 3", false, 0}}) {
        // No row parses to 99, so a failed parse that writes to its output shows up.
        int out = 99;
        EXPECT_EQ(engine::ParseInt(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 99) << c.text;
    }
}

TEST(Text, ParseFloatUsesThePointWhateverTheLocale) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // "12,5" is refused as a whole and not read as 12. 1e50 is beyond the float range and fails,
    // although the word Infinity is accepted below.
    for (Case c : {Case{"12.5", true, 12.5f}, Case{" -0.25\n", true, -0.25f},
                   Case{".5", true, 0.5f}, Case{"1E+07", true, 1e7f}, Case{"3", true, 3.0f},
                   Case{"+2.5", true, 2.5f}, Case{"12,5", false, 0}, Case{"1e50", false, 0},
                   Case{"abc", false, 0}, Case{"", false, 0}, Case{"1.5x", false, 0}}) {
        float out = 99;
        EXPECT_EQ(engine::ParseFloat(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 99.0f) << c.text;
    }
    float inf = 0;
    EXPECT_TRUE(engine::ParseFloat("Infinity", inf));
    EXPECT_EQ(inf, std::numeric_limits<float>::infinity());
}
