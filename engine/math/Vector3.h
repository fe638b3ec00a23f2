#pragma once
// Three-component float vector. Left-handed: +x right, +y up, +z forward.
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Index 0..2 is x, y, z; any other index logs an error and reads z.
    float& operator[](int i);
    float operator[](int i) const;

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // A vector shorter than 1e-5 normalises to zero.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ) { x = newX, y = newY, z = newZ; }
    void Scale(Vector3 s) { x *= s.x, y *= s.y, z *= s.z; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns the direction by at most maxRadiansDelta and moves the length by at most
    // maxMagnitudeDelta towards the target's.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Critically damped spring towards target; maxSpeed may be infinity. deltaTime <= 0 leaves
    // current and velocity as they are.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, negative when the turn from `from` to `to` is clockwise about axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Makes normal unit length and tangent (and binormal) unit length and perpendicular to the
    // ones before it.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
    // Treats a and b as directions: the angle and the length are interpolated (t clamped).
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);

    constexpr Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr Vector3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
    constexpr Vector3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
// Approximate, as the game expects: equal when less than 1e-5 apart.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

}  // namespace engine
