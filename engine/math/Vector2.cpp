/*
 * Implements the Vector2 operations that need a square root, clamping or error logging.
 * Normalizing, stepping, damping and length clamping forward to the shared templates in
 * vectormath, while the angle, reflection and per-component work is done here. The methods hold no
 * state; SmoothDamp keeps its running velocity in the caller's variable.
 */
#include "engine/math/Vector2.h"

#include <cmath>

#include "engine/math/IndexError.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

float& Vector2::operator[](int i) {
    if (i == 0) return x;
    if (i != 1) LogIndexError("Vector2", i);
    return y;
}

float Vector2::operator[](int i) const {
    // Goes through the mutable overload so both share one index check; the result is only read,
    // never written.
    return const_cast<Vector2&>(*this)[i];
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    return vectormath::Normalized(*this);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return vectormath::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return vectormath::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // Multiplied in double, since two squared lengths of 1e20 would overflow a float.
    double denom = std::sqrt(static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude());
    if (denom < 1e-15) return 0.0f;
    double d = static_cast<double>(Dot(from, to)) / denom;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    d = d < -1.0 ? -1.0 : (d > 1.0 ? 1.0 : d);
    return static_cast<float>(std::acos(d) * 180.0 / 3.14159265358979323846);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    // inNormal must have unit length: (1, -1) against (0, 1) gives (1, 1).
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return vectormath::ClampMagnitude(v, maxLength);
}

}  // namespace engine
