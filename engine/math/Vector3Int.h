/*
 * Groups three ints with exact arithmetic and equality, and converts to Vector3 on request.
 */
#pragma once
// Integer grid position in three dimensions.
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // Leaving out z places the position in the z = 0 layer.
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Coordinates beyond 16777216 in size may be rounded, as a float cannot hold them all.
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }

    // Exact comparison of all three members, with no tolerance.
    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

}  // namespace engine
