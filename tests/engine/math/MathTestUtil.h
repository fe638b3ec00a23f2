#pragma once
// Shared checks for the maths tests: rotations compare as rotations (q and -q alike), vectors
// within a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

namespace mathtest {

inline testing::AssertionResult SameRotation(engine::Quaternion a, engine::Quaternion b,
                                             float tolDeg = 0.01f) {
    // Compare by what they do to two axes: a direct test of "same rotation" that also treats q
    // and -q alike. Chord lengths, not acos, so float noise does not swamp small differences.
    float tol = tolDeg * 3.14159265f / 180.0f;
    float e1 = ((a * engine::Vector3::forward()) - (b * engine::Vector3::forward())).magnitude();
    float e2 = ((a * engine::Vector3::up()) - (b * engine::Vector3::up())).magnitude();
    if (e1 <= tol && e2 <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " and " << b << " differ by " << e1 << " / " << e2
                                       << " (chord)";
}

inline testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float tol = 1e-4f) {
    if ((a - b).magnitude() <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

}  // namespace mathtest
