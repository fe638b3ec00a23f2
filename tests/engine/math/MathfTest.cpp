/*
 * Checks the scalar maths helpers, mostly at the inputs where a plain formula would give a
 * different answer: ties, zero lengths, angle wrap-around, overflow and NaN. Simple one-call
 * checks live in a table whose rows become separately named tests. The functions that carry state
 * from step to step, such as the smooth damping, have tests of their own that run many steps and
 * watch each one.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

using engine::Mathf;

// One row of the table. The call is stored as a function, so it runs inside its test and not while
// the table is built, and functions that return int are converted to float to fit the same type.
struct MathfCase {
    std::string what;
    std::function<float()> call;
    float expected;
};

// GoogleTest finds this by name and prints the label instead of the raw bytes of the row.
void PrintTo(const MathfCase& c, std::ostream* os) {
    *os << c.what;
}

class MathfEdges : public testing::TestWithParam<MathfCase> {};

TEST_P(MathfEdges, GivesTheEngineResult) {
    // The tolerance means that 0 and -0 both pass, so the Round -0.5 row does not settle the sign
    // of zero.
    EXPECT_NEAR(GetParam().call(), GetParam().expected, 1e-4f) << GetParam().what;
}

// Halves round to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Angle helpers go
// the short way and do not wrap their result: from 350 to 10 is +20, so halfway is 360, and moving
// from 350 towards 20 by 15 gives 365. Repeat(-1, 3) is 2, not -1, and PingPong(4, 3) comes back
// to 2. Equal bounds, a zero length and an empty list yield 0. SmoothStep at 0.25 is 3 * 0.0625 -
// 2 * 0.015625 = 0.15625.
INSTANTIATE_TEST_SUITE_P(
    Table, MathfEdges,
    testing::Values(
        MathfCase{"InverseLerp equal bounds", [] { return Mathf::InverseLerp(2, 2, 5); }, 0},
        MathfCase{"InverseLerp clamps", [] { return Mathf::InverseLerp(0, 10, 15); }, 1},
        MathfCase{"InverseLerp reversed", [] { return Mathf::InverseLerp(10, 0, 2.5f); }, 0.75f},
        MathfCase{"Round 0.5", [] { return Mathf::Round(0.5f); }, 0},
        MathfCase{"Round 1.5", [] { return Mathf::Round(1.5f); }, 2},
        MathfCase{"Round 2.5", [] { return Mathf::Round(2.5f); }, 2},
        MathfCase{"Round -0.5", [] { return Mathf::Round(-0.5f); }, 0},
        MathfCase{"Round -1.5", [] { return Mathf::Round(-1.5f); }, -2},
        MathfCase{"Round 2.5001", [] { return Mathf::Round(2.5001f); }, 3},
        MathfCase{"RoundToInt 0.5", [] { return float(Mathf::RoundToInt(0.5f)); }, 0},
        MathfCase{"RoundToInt 1.5", [] { return float(Mathf::RoundToInt(1.5f)); }, 2},
        MathfCase{"RoundToInt 2.5", [] { return float(Mathf::RoundToInt(2.5f)); }, 2},
        MathfCase{"RoundToInt -0.5", [] { return float(Mathf::RoundToInt(-0.5f)); }, 0},
        MathfCase{"RoundToInt -2.5", [] { return float(Mathf::RoundToInt(-2.5f)); }, -2},
        MathfCase{"FloorToInt -0.5", [] { return float(Mathf::FloorToInt(-0.5f)); }, -1},
        MathfCase{"CeilToInt -0.5", [] { return float(Mathf::CeilToInt(-0.5f)); }, 0},
        MathfCase{"LerpAngle across 0", [] { return Mathf::LerpAngle(350, 10, 0.5f); }, 360},
        MathfCase{"LerpAngle back across 0", [] { return Mathf::LerpAngle(10, 350, 0.5f); }, 0},
        MathfCase{"LerpAngle clamps t", [] { return Mathf::LerpAngle(0, 90, 2); }, 90},
        MathfCase{"Repeat negative", [] { return Mathf::Repeat(-1, 3); }, 2},
        MathfCase{"Repeat multiple", [] { return Mathf::Repeat(7.5f, 2.5f); }, 0},
        MathfCase{"Repeat zero length", [] { return Mathf::Repeat(5, 0); }, 0},
        MathfCase{"PingPong negative", [] { return Mathf::PingPong(-1, 3); }, 1},
        MathfCase{"PingPong on the way back", [] { return Mathf::PingPong(4, 3); }, 2},
        MathfCase{"DeltaAngle across 0", [] { return Mathf::DeltaAngle(10, 350); }, -20},
        MathfCase{"DeltaAngle large", [] { return Mathf::DeltaAngle(1080, 90); }, 90},
        MathfCase{"DeltaAngle half turn", [] { return Mathf::DeltaAngle(0, 180); }, 180},
        MathfCase{"MoveTowardsAngle across 0", [] { return Mathf::MoveTowardsAngle(350, 20, 15); },
                  365},
        MathfCase{"MoveTowards stops", [] { return Mathf::MoveTowards(1, 2, 5); }, 2},
        MathfCase{"Sign of 0", [] { return Mathf::Sign(0); }, 1},
        MathfCase{"Sign of -0.1", [] { return Mathf::Sign(-0.1f); }, -1},
        MathfCase{"Lerp clamps", [] { return Mathf::Lerp(0, 10, 1.5f); }, 10},
        MathfCase{"LerpUnclamped", [] { return Mathf::LerpUnclamped(0, 10, 1.5f); }, 15},
        MathfCase{"SmoothStep middle", [] { return Mathf::SmoothStep(0, 10, 0.5f); }, 5},
        MathfCase{"SmoothStep quarter", [] { return Mathf::SmoothStep(0, 1, 0.25f); }, 0.15625f},
        MathfCase{"Min of a list",
                  [] {
                      // The smallest value sits in the middle, so returning the first or last
                      // element would fail.
                      return Mathf::Min({3.0f, -1.0f, 2.0f});
                  },
                  -1},
        MathfCase{"Max of an empty list", [] { return Mathf::Max(std::initializer_list<float>{}); },
                  0},
        MathfCase{"Log with base", [] { return Mathf::Log(8, 2); }, 3},
        MathfCase{"Clamp int", [] { return float(Mathf::Clamp(12, 0, 10)); }, 10}),
    [](const testing::TestParamInfo<MathfCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and requires them
        // to be unique. Spaces are dropped, while minus and point are spelled out: Round -0.5
        // becomes RoundMinus0_5. Dropping the minus would make it clash with Round 0.5.
        std::string name;
        for (char c : info.param.what) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (std::isalnum(static_cast<unsigned char>(c))) {
                name += c;
            } else if (c == '-') {
                name += "Minus";
            } else if (c == '.') {
                name += "_";
            }
        }
        return name;
    });

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    // Casting a float outside the int range is undefined in C++, so the helpers must limit the
    // value before the cast. NaN has no nearest int and becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(0, 0));
    // The allowed gap grows with the operands. At 1 a gap of 5e-7 passes and 1e-5 does not, while
    // at a million half a unit still passes. Near 0 the allowance almost vanishes, so even 1e-38
    // counts as different.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0, 1e-40f * 100));
    // Epsilon is the smallest positive float, not the gap between 1 and the next float, so it is
    // of no use as a general tolerance.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    // Zero needs its own check, since the usual bit test n & (n - 1) is 0 for it as well.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(128), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    // The next power above INT_MAX would not fit in an int, so the result stays at the largest one
    // that does.
    EXPECT_EQ(Mathf::NextPowerOfTwo(INT_MAX), 1 << 30);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
    // 96 lies exactly between 64 and 128, and the tie goes up. 90 is 26 from 64 but 38 from 128,
    // so it goes down.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(96), 128);
}

TEST(Mathf, SmoothDampCapsTheSpeedAndArrives) {
    float current = 0, velocity = 0;
    const float target = 50, maxSpeed = 4, dt = 0.02f;
    float fastest = 0;
    // The 3000 steps cover 60 seconds. At 4 units a second the 50 units take at least 12.5, which
    // leaves ample time to settle. The same velocity variable must be passed each time, because
    // SmoothDamp keeps its momentum there.
    for (int i = 0; i < 3000; ++i) {
        float next = Mathf::SmoothDamp(current, target, velocity, 0.5f, maxSpeed, dt);
        ASSERT_LE(next, target);
        // Speed is measured from the distance really moved, not from the velocity the function
        // reports.
        fastest = std::max(fastest, (next - current) / dt);
        current = next;
    }
    EXPECT_LE(fastest, maxSpeed * 1.001f);
    // The lower limit proves that the cap was actually reached; a very slow motion would pass the
    // upper limit alone.
    EXPECT_GT(fastest, maxSpeed * 0.9f);
    EXPECT_NEAR(current, target, 1e-4f);

    float still = 0;
    // A zero time step must neither divide by zero nor disturb the velocity.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, still, 0.5f, 10, 0), 3.0f);
    EXPECT_EQ(still, 0.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay) {
    float angle = 350, velocity = 0;
    for (int i = 0; i < 500; ++i) {
        // The short way from 350 to 10 is up to 370, and the angle is left unwrapped. The limits
        // catch a turn down through 180 as well as an overshoot, and the final check compares
        // through DeltaAngle because 370 and 10 are the same heading.
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 0.02f);
        ASSERT_GE(angle, 349.99f);
        ASSERT_LE(angle, 370.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0.0f, 1e-3f);
}

TEST(Mathf, PerlinNoiseIsDeterministicAndInRange) {
    // The limits start reversed, so the first sample sets them both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.173f - 150, y = i * 0.291f + 3;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.3f);  // it varies, not a constant
    EXPECT_GT(hi, 0.7f);
    // Gradient noise is zero at whole-number coordinates, which maps to the middle value 0.5.
    // Floats as large as 1e30 have no fraction, so they land on such points too, and they do not
    // fit in an int.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 7), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(1e30f, -1e30f), 0.5f);
}

TEST(Mathf, GammaAndLinearAreInverse) {
    // The samples fall on both sides of the sRGB curve's change from a straight line to a power,
    // near 0.04, so both branches and their inverses are exercised.
    for (float v : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 1.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
    }
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}
