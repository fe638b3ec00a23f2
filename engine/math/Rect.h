#pragma once
// Axis-aligned rectangle by position (its minimum corner) and size. The edge setters move one
// edge and keep the opposite one.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    void set_xMin(float v);
    void set_yMin(float v);
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }

    constexpr Vector2 position() const { return {x, y}; }
    void set_position(Vector2 p) { x = p.x, y = p.y; }
    constexpr Vector2 size() const { return {width, height}; }
    void set_size(Vector2 s) { width = s.x, height = s.y; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle; the size stays.
    void set_center(Vector2 c) { x = c.x - width / 2.0f, y = c.y - height / 2.0f; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    void set_min(Vector2 v) { set_xMin(v.x), set_yMin(v.y); }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void set_max(Vector2 v) { set_xMax(v.x), set_yMax(v.y); }

    // Minimum edges inclusive, maximum edges exclusive. With allowInverse a rectangle of
    // negative width or height is taken as its mirror.
    bool Contains(Vector2 point) const;
    bool Contains(Vector3 point) const { return Contains(Vector2(point)); }
    bool Contains(Vector3 point, bool allowInverse) const;
    // Interiors overlap (touching edges do not count).
    bool Overlaps(const Rect& other) const;
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // (0, 0) is the minimum corner, (1, 1) the maximum; both clamp to the rectangle.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized);
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point);

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
