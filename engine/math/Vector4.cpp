/*
 * Implements the Vector4 operations that need a root, clamping or index logging, treating w as an
 * ordinary fourth component throughout. Normalizing and stepping go to the vectormath templates
 * shared with the smaller vectors.
 */
#include "engine/math/Vector4.h"

#include <cmath>

#include "engine/math/IndexError.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace engine {

float& Vector4::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            LogIndexError("Vector4", i);
            return w;
    }
}

float Vector4::operator[](int i) const {
    // Borrows the mutable overload's switch; the returned reference is only read.
    return const_cast<Vector4&>(*this)[i];
}

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    return vectormath::Normalized(*this);
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    // With t clamped, the result cannot run past a or b.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    return vectormath::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 a, Vector4 b) {
    float sq = Dot(b, b);
    // Guards the division below: a near-zero b has no direction to project onto.
    if (sq < Mathf::Epsilon) return zero();
    // Dividing by the squared length means b need not be normalized.
    return b * (Dot(a, b) / sq);
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

}  // namespace engine
