/*
 * Fixes the rotation conventions of the quaternion type: left-handed axes, the order in which
 * Euler angles apply, and the range in which they read back. Two quaternions of opposite sign
 * describe the same rotation, so most tests compare what the rotations do to axes instead of
 * comparing components. The rest covers inputs without a unique answer, such as zero vectors,
 * opposite directions and gimbal lock, where the type must still return something usable.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

#include "MathTestUtil.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Quaternion, AxesFollowTheLeftHandedYUpZForwardConvention) {
    // A positive turn about up takes forward to the right, and a positive turn about x tips it
    // down. A sign error in any axis fails one of these lines.
    EXPECT_TRUE(
        Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // In a product the rightmost rotation acts first, so this applies z, then x, then y.
    Quaternion composed =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(40, 30, 50), composed));
    // Order matters: the other way round is a different rotation.
    Quaternion reversed =
        Quaternion::Euler(0, 0, 50) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 30, 0);
    EXPECT_FALSE(SameRotation(Quaternion::Euler(40, 30, 50), reversed));
}

// A rotation has many sets of Euler angles, so the angles read back may differ from those put in.
struct EulerCase {
    Vector3 in;
    Vector3 expected;  // the angles the engine reads back
};

void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << c.in;
}

class EulerRoundTrip : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInRangeAndRebuildsTheSameRotation) {
    const EulerCase& c = GetParam();
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f) << e;
        EXPECT_LT(e[i], 360.0f) << e;
    }
    // The pitch stays within a quarter turn of level, written as 0 to 90 or 270 to 360. Any
    // steeper input is expressed by turning y and z instead.
    EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e;
    // Rebuilding the rotation proves that the angles are right; the comparison after it proves
    // that they are the particular set the engine chooses.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
    EXPECT_TRUE(Near(e, c.expected, 0.02f)) << "from " << c.in;
}

// Full turns drop out: 725 becomes 5, and -725 becomes 355. An x of 200 reads back as 180 - 200 =
// -20, that is 340, with y and z each 180 further on. At x = 90 only y - z matters, so 30 and 20
// become 10 and 0; at -90 it is y + z, giving 50 and 0. The 89.9 row lies just outside that case
// and must keep its z.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    testing::Values(
        EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
        EulerCase{{-10, -20, -30}, {350, 340, 330}}, EulerCase{{370, 400, 725}, {10, 40, 5}},
        EulerCase{{-370, -400, -725}, {350, 320, 355}},
        // x past 90 reads back as 180 - x with y and z turned half way round.
        EulerCase{{120, 0, 0}, {60, 180, 180}}, EulerCase{{200, 30, 40}, {340, 210, 220}},
        // Gimbal: looking straight down or up folds z into y.
        EulerCase{{90, 0, 0}, {90, 0, 0}}, EulerCase{{90, 30, 20}, {90, 10, 0}},
        EulerCase{{270, 0, 0}, {270, 0, 0}}, EulerCase{{-90, 30, 20}, {270, 50, 0}},
        EulerCase{{89.9f, 45, 10}, {89.9f, 45, 10}}, EulerCase{{0, 359.99f, 0}, {0, 359.99f, 0}},
        EulerCase{{45, 180, 180}, {45, 180, 180}}));

TEST(Quaternion, EulerAnglesOfComposedRotationsRebuildThem) {
    std::vector<Quaternion> parts = {Quaternion::AngleAxis(33, Vector3(1, 2, 3)),
                                     Quaternion::AngleAxis(-170, Vector3(-1, 0.5f, 0)),
                                     Quaternion::Euler(90, 10, 0), Quaternion::Euler(0, 0, 180)};
    // Each part is combined with each other part and with itself, which includes products
    // involving the straight-down rotation. Their angles are not predicted, only required to
    // rebuild the product.
    for (Quaternion a : parts) {
        for (Quaternion b : parts) {
            Quaternion q = a * b;
            EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q)) << q;
        }
    }
}

TEST(Quaternion, SetEulerAnglesReplacesTheRotation) {
    Quaternion q = Quaternion::AngleAxis(77, Vector3(1, 1, 0));
    q.set_eulerAngles(Vector3(0, 90, 0));
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::right()));
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUp) {
    Vector3 dir = Vector3(1, 0.5f, -2).normalized();
    Quaternion q = Quaternion::LookRotation(dir);
    EXPECT_TRUE(Near(q * Vector3::forward(), dir));
    // With no up given, the right axis stays level and up points upwards, so the view has no roll.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
    EXPECT_GT((q * Vector3::up()).y, 0.0f);

    // The second argument sets the roll: here local up is turned to point right.
    Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    EXPECT_TRUE(Near(rolled * Vector3::up(), Vector3::right()));
}

TEST(Quaternion, LookRotationEdgeCases) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Forward along up: the roll is open, but forward must still be met.
    Quaternion q = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    EXPECT_TRUE(Near(q * Vector3::forward(), Vector3::up()));
    Quaternion back = Quaternion::LookRotation(Vector3::back());
    EXPECT_TRUE(Near(back * Vector3::forward(), Vector3::back()));
    // Facing backwards must be a half turn about the vertical. A half turn about x would also meet
    // the direction, but leave the object upside down.
    EXPECT_TRUE(Near(back * Vector3::up(), Vector3::up()));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
    // The pairs include opposite directions, whose cross product is zero and so gives no axis to
    // turn about; any perpendicular axis will do. The last pair differs only in length, which must
    // not matter.
    std::vector<std::pair<Vector3, Vector3>> cases = {{{1, 0, 0}, {0, 1, 0}},
                                                      {{1, 2, 3}, {-3, 0.5f, 1}},
                                                      {{0, 0, 1}, {0, 0, -1}},
                                                      {{1, 0, 0}, {-1, 0, 0}},
                                                      {{0, 1, 0}, {0, 2, 0}}};
    for (auto [from, to] : cases) {
        Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(Near(q * from.normalized(), to.normalized())) << from << " -> " << to;
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()),
                             Quaternion::identity()));
}

TEST(Quaternion, AngleAxisRoundTrip) {
    // The axis has length 2 on purpose: it must be normalised, or the angle would come out wrong.
    Quaternion q = Quaternion::AngleAxis(120, Vector3(0, 0, 2));
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::forward()));

    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // With no rotation any axis is correct, but it must still have length 1 so that callers can
    // use it.
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
}

TEST(Quaternion, InterpolationTakesTheShortWayAndClamps) {
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
    // Both targets are the same rotation, 20 degrees from a through 0. The negated one has a
    // negative dot product with a, so without a sign flip the blend would go the long way round,
    // 340 degrees.
    for (Quaternion target : {b, negB}) {
        EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, target, 0.5f), Quaternion::identity()));
        EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, target, 0.5f), Quaternion::identity()));
    }
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1.0f), a));
    // From 10, twice the step of -20 gives -30, which is 330. The clamped versions above stop at
    // their end points.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 330, 0)));
    Quaternion quarter =
        Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.25f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), quarter), 22.5f, 0.01f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 0.01f);
    // The limit of 200 exceeds the 90 degrees left, so the result is the target itself, without
    // overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
}

TEST(Quaternion, AngleInverseAndEquality) {
    Quaternion q = Quaternion::Euler(20, 30, 40);
    // The extra turn is applied about the rotation's own up axis, and the angle between the two is
    // still exactly that turn.
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(25, Vector3::up())), 25.0f, 0.01f);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3)));

    // Equality allows for tiny differences: a ten-thousandth of a degree passes, a whole degree
    // does not.
    EXPECT_TRUE(q == Quaternion::Euler(20, 30, 40.0001f));
    EXPECT_TRUE(q != Quaternion::Euler(20, 30, 41));
    // Same rotation, opposite sign: the engine's test says "not equal", Angle says 0.
    Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q != neg);
    EXPECT_EQ(Quaternion::Angle(q, neg), 0.0f);
}

TEST(Quaternion, NormalizeOfZeroIsIdentity) {
    // A zero quaternion has no direction to scale up, so identity stands in for it instead of NaN.
    // Otherwise all four parts are divided by the length, here 5.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    Quaternion q(0, 0, 3, 4);
    q.Normalize();
    EXPECT_NEAR(q.z, 0.6f, 1e-6f);
    EXPECT_NEAR(q.w, 0.8f, 1e-6f);
}
