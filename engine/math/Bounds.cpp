/*
 * Implements the box operations on a stored centre and half size. Changes to the corners go
 * through SetMinMax, which turns them back into that form, while the queries derive the corners
 * from it and work axis by axis.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    // The centre is built from the new extents, so this line comes first. If hi is below lo on an
    // axis, that extent turns negative and Contains fails for every point.
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since the box grown around both covers everything between
    // them.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    // Half goes to each side: Expand(2) adds 1 to each extent and 2 to the size.
    extents += Vector3(amount, amount, amount) * 0.5f;
}

void Bounds::Expand(Vector3 amount) {
    extents += amount * 0.5f;
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
           hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y),
            Mathf::Clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 p) const {
    return (ClosestPoint(p) - p).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this slab never crosses its planes, so it either misses at once or
        // leaves the interval alone; this also avoids dividing by almost zero.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        // A negative direction meets the high plane first, so the two are put in order.
        if (t1 > t2) std::swap(t1, t2);
        enter = Mathf::Max(enter, t1);
        exit = Mathf::Min(exit, t2);
        if (enter > exit) return false;
    }
    // The whole box lies behind the origin.
    if (exit < 0.0f) return false;
    // For a box from -1 to 1 and direction +x, an origin at x = -3 gives 2 and the centre gives
    // -1. On a miss, distance is left unwritten.
    distance = enter;
    return true;
}

}  // namespace engine
