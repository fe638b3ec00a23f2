#pragma once
// Plane through the points p with Dot(normal, p) + distance == 0.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal;  // unit length
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    Plane(Vector3 inNormal, float d);
    // Normal by the left-hand rule: a, b, c clockwise seen from the normal's side.
    Plane(Vector3 a, Vector3 b, Vector3 c);

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint);
    void Set3Points(Vector3 a, Vector3 b, Vector3 c);
    void Flip() { normal = -normal, distance = -distance; }
    Plane flipped() const;

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 point) const;
    // enter is the distance along the ray to the plane: true for a hit in front of the origin;
    // false with a negative enter for a plane behind, false with enter 0 for a parallel ray.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
