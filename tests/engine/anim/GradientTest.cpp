// Gradients: colour and alpha keys, blended or held.
#include <gtest/gtest.h>

#include "engine/anim/Gradient.h"

namespace {

using engine::Color;
using engine::Gradient;

TEST(Gradient, BlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.4f), Color::white());
    // Colour runs from red at 0 to blue at 1, while alpha falls from 1 to 0 between 0 and 0.5. At
    // 0.5 the colour is therefore half way but alpha is already 0, and at 0.25 alpha is 0.5.
    g.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0, 0.5f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-5f);
    EXPECT_EQ(g.Evaluate(-1), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2), Color(0, 0, 1, 0));
}

TEST(Gradient, FixedModeHoldsTheNextKeysColour) {
    Gradient g;
    // The keys go in out of order. A time between them, such as 0.5, takes the key ahead at 0.75.
    g.SetKeys({{Color(0, 1, 0), 0.75f}, {Color(1, 0, 0), 0.25f}}, {});
    g.set_mode(engine::GradientMode::Fixed);
    EXPECT_EQ(g.colorKeys().front().time, 0.25f);  // kept in time order
    EXPECT_EQ(g.Evaluate(0.1f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.5f), Color(0, 1, 0, 1));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0, 1, 0, 1));
    EXPECT_EQ(g.Evaluate(0.9f), Color(0, 1, 0, 1));
}

}  // namespace
