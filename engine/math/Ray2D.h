#pragma once
// Half line in the plane from origin along a unit direction.
#include "engine/math/Vector2.h"

namespace engine {

struct Ray2D {
    Vector2 origin;
    Vector2 direction;  // unit length (zero when built from a zero direction)

    constexpr Ray2D() = default;
    Ray2D(Vector2 origin_, Vector2 direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
