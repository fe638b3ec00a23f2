// The named easings.
#include <gtest/gtest.h>

#include "kits/tween/Ease.h"

namespace {

using kits::tween::Ease;

TEST(Ease, EveryEasingStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so the values must run without gaps from Linear to InOutBounce. An
    // easing placed outside that span would not be tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        SCOPED_TRACE(kits::tween::EaseName(ease));
        EXPECT_NEAR(kits::tween::Evaluate(ease, 0), 0, 1e-3f);
        EXPECT_NEAR(kits::tween::Evaluate(ease, 1), 1, 1e-3f);
        // The name must lead back to the same easing, which also catches two easings that share a
        // name.
        Ease back;
        ASSERT_TRUE(kits::tween::EaseFromName(kits::tween::EaseName(ease), back));
        EXPECT_EQ(back, ease);
    }
}

TEST(Ease, ShapesMatchTheirNames) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // In-curves are plain powers, 0.5 squared being 0.25, and out-curves mirror them: 1 - 0.25 is
    // 0.75. InSine at a third is 1 - cos(30°). OutBounce first touches the end at 1/2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 1.0f / 3, 1 - 0.8660254f},
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::InOutExpo, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(kits::tween::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << kits::tween::EaseName(c.ease);
    // Back overshoots, elastic swings past the end.
    EXPECT_LT(kits::tween::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(kits::tween::Evaluate(Ease::OutBack, 0.8f), 1);
    // The optional third argument sets the overshoot, and a larger one goes further past the end.
    EXPECT_GT(kits::tween::Evaluate(Ease::OutBack, 0.8f, 3),
              kits::tween::Evaluate(Ease::OutBack, 0.8f));
    EXPECT_GT(kits::tween::Evaluate(Ease::OutElastic, 0.15f), 1);
    Ease e;
    // Names are matched without regard to case, and an unknown one returns false.
    EXPECT_TRUE(kits::tween::EaseFromName("outquad", e));
    EXPECT_EQ(e, Ease::OutQuad);
    EXPECT_FALSE(kits::tween::EaseFromName("sideways", e));
}

}  // namespace
