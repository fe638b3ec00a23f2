#pragma once
// Capsule sizes and nearest points, shared by the capsule collider and the character
// controller.
#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

namespace engine {

// Radius and length of the straight part for a scale, along the capsule's own axis (0 x, 1 y,
// 2 z): the radius follows the larger of the other two axes.
inline void CapsuleDimensions(const Vector3& scale, float radius, float height, int axis, float& r,
                              float& straight) {
    const float x = std::abs(scale.x), y = std::abs(scale.y), z = std::abs(scale.z);
    const float along = axis == 0 ? x : axis == 2 ? z : y;
    const float across = axis == 0 ? std::max(y, z) : axis == 2 ? std::max(x, y) : std::max(x, z);
    r = std::max(0.001f, std::abs(radius) * across);
    straight = std::max(0.0f, std::abs(height) * along - 2.0f * r);
}

// The point of the capsule nearest to `position`, or the position itself when inside; the
// straight part runs half its length either way from `centre` along the unit `axis`.
inline Vector3 ClosestPointOnCapsule(const Vector3& centre, const Vector3& axis, float r,
                                     float straight, const Vector3& position) {
    const float along =
        std::clamp(Vector3::Dot(position - centre, axis), -straight * 0.5f, straight * 0.5f);
    const Vector3 core = centre + axis * along;
    const Vector3 d = position - core;
    const float len = d.magnitude();
    if (len <= r) return position;
    return core + d * (r / len);
}

}  // namespace engine
