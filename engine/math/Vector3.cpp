/*
 * Implements the Vector3 operations that need roots, trigonometry or clamping. RotateTowards and
 * Slerp share one scheme: split each vector into length and unit direction, turn the direction
 * with a quaternion through TurnTowards, then scale by a separately interpolated length. Angles
 * are in degrees at the public Angle methods but in radians inside the turning code. Generic steps
 * are forwarded to vectormath.
 */
#include "engine/math/Vector3.h"

#include <cmath>

#include "engine/math/IndexError.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"

namespace engine {
namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Turns the unit vector from towards the unit vector to by angleRad (the shorter way).
Vector3 TurnTowards(Vector3 from, Vector3 to, float angleRad) {
    Vector3 axis = Vector3::Cross(from, to);
    // The cross product of unit vectors has the sine of their angle as its length, so it vanishes
    // for equal and for opposite directions. Opposite ones still need an axis for the half turn,
    // and any perpendicular will do.
    if (axis.sqrMagnitude() < 1e-12f) axis = vectormath::AnyPerpendicular(from);
    return Quaternion::AngleAxis(static_cast<float>(angleRad * kRad2Deg), axis) * from;
}

// Brings the degrees from Angle back to radians, the unit of maxRadiansDelta and TurnTowards.
float AngleRad(Vector3 a, Vector3 b) {
    return static_cast<float>(Vector3::Angle(a, b) / kRad2Deg);
}

}  // namespace

float& Vector3::operator[](int i) {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            LogIndexError("Vector3", i);
            return z;
    }
}

float Vector3::operator[](int i) const {
    return const_cast<Vector3&>(*this)[i];
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    return vectormath::Normalized(*this);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return vectormath::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float currentMag = current.magnitude();
    float targetMag = target.magnitude();
    // Without a direction on either side there is nothing to turn: move straight.
    if (currentMag < 1e-5f || targetMag < 1e-5f) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Dividing is possible here because both lengths are at least 1e-5.
    Vector3 from = current / currentMag;
    Vector3 to = target / targetMag;
    float angle = AngleRad(from, to);
    float mag = Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
    // The target direction is within reach, so it is taken as it is, which prevents overshooting.
    if (angle <= maxRadiansDelta) return to * mag;
    // A negative delta turns away, at most until the directions are opposite.
    float turn = Mathf::Max(maxRadiansDelta, angle - Mathf::PI);
    // With an angle of 1 and a delta of -3, turn is max(-3, 1 - 3.14) = -2.14, which ends exactly
    // opposite the target.
    return TurnTowards(from, to, turn) * mag;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return vectormath::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    double denom = std::sqrt(static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude());
    if (denom < 1e-15) return 0.0f;
    // Summed in double rather than through Dot, to lose less precision before acos.
    double d = (static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y +
                static_cast<double>(from.z) * to.z) /
               denom;
    d = d < -1.0 ? -1.0 : (d > 1.0 ? 1.0 : d);
    return static_cast<float>(std::acos(d) * kRad2Deg);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product points along the turn's own axis, so its side relative to axis gives the
    // sign: right to up is +90 about forward and -90 about back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    // A normal this short gives no direction; ProjectOnPlane then returns v unchanged.
    if (sq < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any other length: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 = 1.5 times it, (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return vectormath::ClampMagnitude(v, maxLength);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // The normal must be settled before the tangent is projected against it, so a zero one is
    // replaced here.
    if (normal == zero()) normal = right();
    tangent = ProjectOnPlane(tangent, normal).normalized();
    // Nothing is left of a tangent that was zero or parallel to the normal.
    if (tangent == zero()) tangent = vectormath::AnyPerpendicular(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).normalized();
    // Normal and tangent are already perpendicular unit vectors, so their cross product has unit
    // length too.
    if (binormal == zero()) binormal = Cross(normal, tangent);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float aMag = a.magnitude();
    float bMag = b.magnitude();
    // A near-zero vector has no direction to turn, so the blend is a straight line.
    if (aMag < 1e-5f || bMag < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 from = a / aMag;
    Vector3 to = b / bMag;
    float mag = Mathf::LerpUnclamped(aMag, bMag, t);
    // From (2, 0, 0) to (0, 4, 0) at t = 0.5 the turn is 45 degrees and the length 3, giving about
    // (2.12, 2.12, 0).
    return TurnTowards(from, to, AngleRad(from, to) * t) * mag;
}

}  // namespace engine
