/*
 * Pairs two ints with exact arithmetic and equality, and converts to Vector2 on request.
 */
#pragma once
// Integer grid position in two dimensions.
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Floats hold every whole number only up to 16777216, so larger coordinates may be rounded.
    constexpr explicit operator Vector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }

    // Compares members exactly, unlike the tolerant comparison of Vector2.
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
}

}  // namespace engine
