/*
 * Keeps a corner and a signed size; the edge methods sort out the sign, so Contains works for
 * negative sizes too.
 */
#pragma once
// Integer rectangle (pixel regions).
#include "engine/math/Vector2Int.h"

namespace engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    // With x 10 and width -4 the edges are 6 and 10.
    constexpr int xMin() const { return width < 0 ? x + width : x; }
    constexpr int yMin() const { return height < 0 ? y + height : y; }
    constexpr int xMax() const { return width < 0 ? x : x + width; }
    constexpr int yMax() const { return height < 0 ? y : y + height; }
    // The stored corner, which for a negative size is not the minimum one.
    constexpr Vector2Int position() const { return {x, y}; }
    constexpr Vector2Int size() const { return {width, height}; }

    // Minimum edges inclusive, maximum edges exclusive.
    constexpr bool Contains(Vector2Int p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }

    // Compares stored fields: {10, 0, -4, 2} and {6, 0, 4, 2} cover the same pixels but are
    // unequal.
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace engine
