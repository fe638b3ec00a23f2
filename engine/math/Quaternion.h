#pragma once
// Rotation as a unit quaternion. Euler angles are in degrees and applied z first, then x, then
// y (q = qy * qx * qz), as every rotation in the game's data is written.
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int i);
    float operator[](int i) const;

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in [0, 360), x in [0, 90] or [270, 360). At x = 90 or 270 only y - z (or
    // y + z) is defined: z reads 0 and the turn goes to y.
    Vector3 eulerAngles() const;
    void set_eulerAngles(Vector3 degrees) { *this = Euler(degrees); }

    // Degrees about axis (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // Rotation whose forward is `forward` and whose up is as close to `up` as it can be. A zero
    // forward gives identity.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Normalised linear interpolation along the shorter way, t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical interpolation along the shorter way.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Angle in degrees between two rotations (q and -q are the same rotation).
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Inverse(Quaternion q);
    // A quaternion too short to normalise becomes identity.
    static Quaternion Normalize(Quaternion q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX, y = newY, z = newZ, w = newW;
    }
};

// a * b rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
Vector3 operator*(Quaternion q, Vector3 v);
// The engine's usual test: the dot product is within 1e-6 of 1. Note that q and
// -q (the same rotation) compare unequal; use Quaternion::Angle for "same rotation".
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace engine
