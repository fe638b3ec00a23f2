/*
 * Stores four floats by value, with inline constexpr arithmetic and conversions to and from the
 * smaller vectors. Lengths, dot products and comparisons count w like the other components. The
 * conversions are explicit, so components are not dropped or filled in unnoticed.
 */
#pragma once
// Four-component float vector (homogeneous points, matrix columns, shader values).
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Components left out become 0, so two or three values are enough.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
        : x(x_), y(y_), z(z_), w(w_) {}
    // Here w defaults to 0, which suits a direction under a homogeneous transform; a point needs w
    // = 1 passed in.
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // z and w keep their member initializers, 0.
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Index 0..3 is x, y, z, w; any other index logs an error and reads w.
    float& operator[](int i);
    float operator[](int i) const;

    float magnitude() const;
    // A homogeneous point's w adds to the length as well: (0, 0, 0, 1) has length 1.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY, float newZ, float newW) {
        x = newX, y = newY, z = newZ, w = newW;
    }
    void Scale(Vector4 s) { x *= s.x, y *= s.y, z *= s.z, w *= s.w; }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b);
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
    // t is used as given, so values below 0 or above 1 extrapolate beyond a or b.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static Vector4 Project(Vector4 a, Vector4 b);
    // Multiplies component by component into a new vector; the member overload changes its own
    // object.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(Vector4 a, Vector4 b);
    static Vector4 Max(Vector4 a, Vector4 b);

    constexpr Vector4& operator+=(Vector4 o) {
        // Commas evaluate in order and the expression ends in *this, which is what gets returned.
        return x += o.x, y += o.y, z += o.z, w += o.w, *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this;
    }
    constexpr Vector4& operator*=(float s) { return x *= s, y *= s, z *= s, w *= s, *this; }
    constexpr Vector4& operator/=(float s) { return x /= s, y /= s, z /= s, w /= s, *this; }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(Vector4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
// Mirrors the overload above so that the scalar may stand on either side.
constexpr Vector4 operator*(float s, Vector4 a) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator/(Vector4 a, float s) {
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}
// Approximate, as the game expects: equal when less than 1e-5 apart.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // Compares squared values to avoid a root. A difference in w alone is enough to make two
    // vectors unequal.
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Defined through == so that both share one tolerance, and a NaN component makes this true.
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

}  // namespace engine
