#pragma once
// Axis-aligned box by centre and half size. Edges count as inside.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, as the engine's constructor does.
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void set_size(Vector3 s) { extents = s * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void set_min(Vector3 v) { SetMinMax(v, max()); }
    void set_max(Vector3 v) { SetMinMax(min(), v); }
    void SetMinMax(Vector3 min, Vector3 max);

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(Vector3 amount);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance to the box, 0 inside.
    float SqrDistance(Vector3 point) const;
    bool IntersectRay(const Ray& ray) const;
    // distance is where the ray enters the box; negative when the ray starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

}  // namespace engine
