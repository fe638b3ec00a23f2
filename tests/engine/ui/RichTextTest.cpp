// The markup of texts: runs of colour, weight, slant and size.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace {

using engine::Color;
using engine::RichText;

// White at size 14 is the base style. It must come back once the tags close, which the third and
// fifth runs check.
TEST(RichText, TagsSplitTheTextIntoStyledRuns) {
    auto runs = RichText::Parse("Log <color=#FF000080>error</color> at <b><size=20>12</size></b>!",
                                Color::white(), 14, false, false);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Log ");
    EXPECT_EQ(runs[1].text, "error");
    EXPECT_NEAR(runs[1].color.r, 1, 1e-5f);
    EXPECT_NEAR(runs[1].color.g, 0, 1e-5f);
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(runs[1].color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(runs[2].text, " at ");
    EXPECT_EQ(runs[2].color, Color::white());
    EXPECT_EQ(runs[3].text, "12");
    // Nested tags add up, so this run is bold and also has size 20.
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_EQ(runs[4].text, "!");
    EXPECT_FALSE(runs[4].bold);
    EXPECT_EQ(runs[4].size, 14);
}

// A tag with a bad value stays visible together with its closing tag. A valid tag left open is
// still removed.
TEST(RichText, WhatIsNotMarkupStaysText) {
    struct Case {
        const char* in;
        const char* shown;
    };
    const Case cases[] = {
        {"a < b and c > d", "a < b and c > d"},
        {"</color>stray close", "</color>stray close"},
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>"},
        {"<size=-3>x", "<size=-3>x"},
        {"<i>open to the end", "open to the end"},
        {"<color=red>named</color> colour", "named colour"},
        {"<unknown>tag", "<unknown>tag"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::Strip(c.in), c.shown) << c.in;
}

}  // namespace
