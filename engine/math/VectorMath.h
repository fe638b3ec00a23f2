#pragma once
// Operations written once for Vector2, Vector3 and Vector4 (internal to engine/math).
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine::vectormath {

template <typename V>
V Normalized(V v) {
    float mag = std::sqrt(v.sqrMagnitude());
    return mag > 1e-5f ? v / mag : V::zero();
}

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    V to = target - current;
    float sq = to.sqrMagnitude();
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + to / std::sqrt(sq) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(V v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return Normalized(v) * maxLength;
    return v;
}

// Critically damped spring (the usual game-programming approximation of exp).
template <typename V>
V SmoothDamp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTo = target;
    // Limiting the distance the spring sees limits its speed to maxSpeed.
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    target = current - change;
    V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // Never overshoot the real target.
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = V::zero();
    }
    return output;
}

// Any unit vector perpendicular to the unit vector v.
inline Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 p = Vector3::Cross(v, Vector3::right());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(v, Vector3::up());
    return Normalized(p);
}

}  // namespace engine::vectormath
