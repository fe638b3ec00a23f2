#pragma once
// Half line from origin along a unit direction.
#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length (zero when built from a zero direction)

    constexpr Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
