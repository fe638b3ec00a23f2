/*
 * Checks the arithmetic of the vector types, mostly through Vector3, with spot checks of the two-
 * and four-component and integer types. EXPECT_EQ on the float vectors goes through their own ==,
 * which forgives a tiny difference, so it does not prove bitwise equality; lengths and angles get
 * explicit tolerances. The calls stand alone except for SmoothDamp, which carries its velocity
 * from one call to the next, and the index test, which listens to the engine log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "MathTestUtil.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

TEST(Vector3, EqualityIsWithinOneHundredThousandth) {
    // Near 3, neighbouring floats are about 2.4e-7 apart, so both offsets survive storage and fall
    // on either side of the limit.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    EXPECT_TRUE(Vector3(1, 2, 3) != Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000009f, 2));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) != Vector4(1, 2, 3, 4.0001f));
}

TEST(Vector3, NormalizingATinyVectorGivesZero) {
    // The length is too small to divide by reliably, so the result is zero and not the unit vector
    // (0, 0, 1).
    EXPECT_EQ(Vector3(0, 0, 5e-6f).normalized(), Vector3::zero());
    EXPECT_NEAR(Vector3(3, 4, 0).normalized().x, 0.6f, 1e-6f);
    Vector2 v(0, -7);
    v.Normalize();
    EXPECT_EQ(v, Vector2::down());
    EXPECT_EQ(Vector4(0, 0, 0, 0).normalized(), Vector4::zero());
}

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    // The order of operands sets the sign. Up (0, 1, 0) with forward (0, 0, 1) gives x = 1 * 1 - 0
    // * 0 = 1, which is right; swapped, it would be left.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, AnglesAreInDegreesAndSignedAboutTheAxis) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3(0, 0, -3)), 180.0f, 1e-4f);
    // A zero vector has no direction, and the answer is 0 instead of the NaN that dividing by its
    // length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Turning right about up is positive, as AngleAxis(+90, up) turns forward to right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f,
                1e-4f);
    // In the plane, with x to the right and y up, counter-clockwise is positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-4f);
}

TEST(Vector3, LerpClampsAndLerpUnclampedDoesNot) {
    Vector3 a(0, 0, 0), b(10, 20, 30);
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1), a);
    // The factor runs half as far again past b: 10 * 1.5 = 15, and likewise 30 and 45.
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 30, 45));
}

TEST(Vector3, MoveTowardsStopsOnTheTarget) {
    Vector3 a(0, 0, 0), b(3, 4, 0);
    // The distance is 5, so a step of 1 covers a fifth of (3, 4, 0). A step of 7 would pass the
    // target and stops on it, and a distance of zero must not be divided by.
    EXPECT_EQ(Vector3::MoveTowards(a, b, 1), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 7), b);
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1), b);
}

TEST(Vector3, RotateTowardsTurnsTheDirectionAndMovesTheLength) {
    // Angle and length have separate limits: the direction turns 45 of the 90 degrees, while the
    // length grows by 1 from 1 toward 3 and reaches 2.
    Vector3 r =
        Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3, 3.14159265f / 4, 1);
    EXPECT_NEAR(r.magnitude(), 2.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::forward()), 45.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(r, Vector3::right()), 45.0f, 1e-3f);
    // Opposite directions still turn.
    Vector3 o = Vector3::RotateTowards(Vector3::forward(), Vector3::back(), 3.14159265f / 2, 0);
    // The cross product of opposite vectors is zero and gives no turning axis, so one has to be
    // chosen. Only the angle is checked, not the side it turns to.
    EXPECT_NEAR(Vector3::Angle(o, Vector3::forward()), 90.0f, 1e-3f);
    EXPECT_EQ(Vector3::RotateTowards(Vector3::forward(), Vector3::up(), 10, 10), Vector3::up());
}

TEST(Vector3, SlerpInterpolatesAngleAndLength) {
    Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3, 0.5f);
    // Halfway between lengths 1 and 3 is 2. A straight-line blend would give (1.5, 0, 0.5), which
    // is shorter and leans toward right.
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-4f);
    EXPECT_TRUE(Near(mid.normalized(), Vector3(1, 0, 1).normalized()));
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right(), 2), Vector3::right());
}

TEST(Vector3, ProjectionsAndReflection) {
    Vector3 v(2, 3, 4);
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 5, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(2, 0, 4));
    // The dot product with the normal is -1, and taking away twice that along the normal turns y
    // from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Scale(v, Vector3(2, 0, -1)), Vector3(4, 0, -4));
    EXPECT_EQ(Vector3::Min(v, Vector3(3, 1, 4)), Vector3(2, 1, 4));
    EXPECT_EQ(Vector3::Max(v, Vector3(3, 1, 4)), Vector3(3, 3, 4));
}

// The first vector is only scaled and keeps its direction; the other two are fitted to it. In the
// second row nothing is left of the tangent once its part along the normal is removed, so
// perpendicular directions have to be made up.
TEST(Vector3, OrthoNormalizeMakesAnOrthonormalBasis) {
    std::vector<std::vector<Vector3>> cases = {
        {{0, 2, 0}, {1, 1, 0}, {1, 1, 1}},
        {{1, 0, 0}, {3, 0, 0}, {0, 0, 0}},  // tangent along the normal, zero binormal
    };
    for (auto& c : cases) {
        // Worked on as copies, because the call changes its arguments and the last check needs the
        // untouched normal.
        Vector3 n = c[0], t = c[1], b = c[2];
        Vector3::OrthoNormalize(n, t, b);
        EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(t.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(b.magnitude(), 1.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(n, t), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(n, b), 0.0f, 1e-5f);
        EXPECT_NEAR(Vector3::Dot(t, b), 0.0f, 1e-5f);
        EXPECT_TRUE(Near(n, c[0].normalized()));
    }
}

TEST(Vector3, SmoothDampCapsTheSpeedAndArrives) {
    Vector3 current(0, 0, 0), target(100, 0, 0), velocity;
    const float maxSpeed = 5, dt = 0.02f;
    float fastest = 0;
    // 100 units at speed 5 take at least 20 seconds, and 5000 steps of 0.02 make 100, which leaves
    // time to settle.
    for (int i = 0; i < 5000; ++i) {
        // The velocity is both read and updated, so the same variable has to go into each call.
        Vector3 next = Vector3::SmoothDamp(current, target, velocity, 0.3f, maxSpeed, dt);
        fastest = std::max(fastest, (next - current).magnitude() / dt);
        current = next;
    }
    EXPECT_LE(fastest, maxSpeed * 1.001f);
    // The lower bound shows that the cap was really reached, without which the upper bound would
    // prove little.
    EXPECT_GT(fastest, maxSpeed * 0.9f);
    EXPECT_TRUE(Near(current, target));
    EXPECT_LT(velocity.magnitude(), 1e-3f);
}

TEST(Vector3, SmoothDampWithoutCapNeverOvershoots) {
    // A speed of 50 covers the whole distance of 1 in one step of 0.02, so without a stop at the
    // target the motion would run past it.
    Vector3 current(0, 0, 0), target(0, 0, 1), velocity(0, 0, 50);
    for (int i = 0; i < 200; ++i) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.1f,
                                      std::numeric_limits<float>::infinity(), 0.02f);
        ASSERT_LE(current.z, 1.0f);
    }
    EXPECT_EQ(current, target);
    // No time passing moves nothing.
    Vector3 v(1, 0, 0);
    // With a time step of zero, a velocity worked out as distance over time would be 0 / 0;
    // position and velocity must both stay as they were.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::zero(), target, v, 0.1f, 10, 0), Vector3::zero());
    EXPECT_EQ(v, Vector3(1, 0, 0));
}

TEST(Vector3, ConversionsBetweenSizes) {
    Vector3 v(1, 2, 3);
    EXPECT_EQ(Vector2(v), Vector2(1, 2));
    // Growing fills the new component with zero, and shrinking drops the surplus ones.
    EXPECT_EQ(Vector3(Vector2(4, 5)), Vector3(4, 5, 0));
    EXPECT_EQ(Vector4(v, 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(Vector3(Vector4(1, 2, 3, 4)), v);
    EXPECT_EQ(engine::Vector3Int(1, 2, 3) + engine::Vector3Int(1, 1, 1),
              engine::Vector3Int(2, 3, 4));
    EXPECT_EQ(Vector2(engine::Vector2Int(3, -4)), Vector2(3, -4));
}

TEST(Vector3, IndexingReadsComponentsAndLogsABadIndex) {
    std::vector<std::string> errors;
    int sink = engine::Debug::AddSink([&](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error) errors.push_back(e.message);
    });
    Vector3 v(1, 2, 3);
    v[1] = 7;
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_TRUE(errors.empty());
    // Index 3 is one past the end: it gives the last component, since only z holds 3 by now, and
    // logs a single error.
    EXPECT_EQ(v[3], 3.0f);
    // The sink refers to the local list, so it is removed before the list goes away, and ahead of
    // the ASSERT, which leaves the test when it fails.
    engine::Debug::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Vector3"), std::string::npos);
}
