/*
 * Builds planes from a normal and a point or from three points, and answers closest-point and ray
 * queries through the signed distance.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) {
    Set3Points(a, b, c);
}

void Plane::SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
    normal = inNormal.normalized();
    // Uses the normalized normal, so it must come second: normal (0, 2, 0) through height 3 stores
    // (0, 1, 0) and -3.
    distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
    normal = Vector3::Cross(b - a, c - a).normalized();
    distance = -Vector3::Dot(normal, a);
}

Plane Plane::flipped() const {
    Plane p = *this;
    p.Flip();
    return p;
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
    // The signed distance makes this work from either side.
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    // Must precede the division, since a ray along the plane makes `along` zero.
    if (Mathf::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

}  // namespace engine
