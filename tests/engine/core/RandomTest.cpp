/*
 * Checks the ranges, shapes and seeding of the static random generator. Its state outlives a
 * single test, so the fixture restores the source and the seed both before and after each one.
 * Some tests draw many seeded values and check their bounds, and since the seed is fixed they
 * repeat exactly. Others replace the source with chosen 32-bit words, which makes the rare end
 * values appear on demand.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Every test starts from the default seed and the real generator, and leaves them so.
class RandomTest : public testing::Test {
  protected:
    void SetUp() override {
        Random::ResetSource();
        Random::InitState(Random::kDefaultSeed);
    }
    // Runs even after a failed ASSERT has left the test body early, so an injected source cannot
    // leak into the next test.
    void TearDown() override { SetUp(); }

    // Words handed out in turn, then repeated from the start.
    static void Inject(std::vector<std::uint32_t> words) {
        // The counter is shared because the callable may be copied: every copy then advances the
        // same position. The list must not be empty, since its size is the divisor.
        auto index = std::make_shared<std::size_t>(0);
        Random::SetSource([words, index] { return words[(*index)++ % words.size()]; });
    }
};

}  // namespace

TEST_F(RandomTest, IntRangeExcludesTheUpperBoundAndReachesTheRest) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(RandomTest, IntRangeEdgeCases) {
    // An empty range returns its bound instead of dividing by a width of zero.
    EXPECT_EQ(Random::Range(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(Random::Range(3, 0));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));  // reversed: (b, a]
    for (int i = 0; i < 100; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so a plain signed
        // subtraction would overflow.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        int w = Random::Range(-10, -7);
        ASSERT_TRUE(w >= -10 && w < -7) << w;
    }
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
    // Each draw takes one word, so the calls below alternate between the lowest and the highest.
    // The comparison is exact: the upper end must be 0.7f itself, not a neighbour produced by
    // rounding.
    Inject({0u, 0xFFFFFFFFu});
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random::Range(-2.0f, 5.0f), -2.0f);
    EXPECT_EQ(Random::Range(-2.0f, 5.0f), 5.0f);
}

TEST_F(RandomTest, FloatDrawsStayInsideTheirRanges) {
    for (int i = 0; i < 1000; ++i) {
        float v = Random::value();
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
        float r = Random::Range(-3.0f, -1.0f);
        ASSERT_TRUE(r >= -3.0f && r <= -1.0f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        engine::Quaternion q = Random::rotation();
        // The dot product of a quaternion with itself is its squared length, which is 1 for a
        // valid rotation.
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-4f);
        engine::Color c = Random::ColorHSV();
        ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1);
        ASSERT_EQ(c.a, 1.0f);
    }
}

TEST_F(RandomTest, ShapesSurviveAnExtremeSource) {
    // A constant source must not hang or leave the shapes.
    for (std::uint32_t word : {0u, 0xFFFFFFFFu}) {
        // A loop that redraws until a point falls inside the shape would get the same point each
        // time and never end.
        Inject({word});
        EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0001f);
        EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
    }
}

TEST_F(RandomTest, SeedingRepeatsTheSequence) {
    // The first run needs no seeding here, because SetUp has just set the default seed.
    std::vector<int> first, again, other;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 1000000));
    Random::InitState(Random::kDefaultSeed);
    for (int i = 0; i < 20; ++i)
        again.push_back(Random::Range(0, 1000000));
    Random::InitState(12345);
    for (int i = 0; i < 20; ++i)
        other.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    Random::InitState(0);  // zero is a usable seed
    std::set<std::uint32_t> words;
    for (int i = 0; i < 10; ++i)
        words.insert(Random::NextUInt());
    // A generator stuck on one value after a zero seed would leave a single entry in the set.
    EXPECT_GT(words.size(), 5u);
}

TEST_F(RandomTest, ResetSourceReturnsToTheGenerator) {
    Inject({7u});
    EXPECT_EQ(Random::NextUInt(), 7u);
    Random::ResetSource();
    Random::InitState(Random::kDefaultSeed);
    std::uint32_t a = Random::NextUInt();
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(Random::NextUInt(), a);
    EXPECT_NE(a, 7u);
}
