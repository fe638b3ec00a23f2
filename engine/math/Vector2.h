/*
 * Holds two floats by value and defines the cheap arithmetic inline as constexpr, leaving roots,
 * angles and index checks to the source file. Methods without static work on the vector itself,
 * whereas the static ones take copies and return a new result. Equality is approximate throughout,
 * so != follows the same tolerance as ==.
 */
#pragma once
// Two-component float vector (screen points, interface sizes, stick axes).
#include <limits>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Index 0 is x, 1 is y; any other index logs an error and reads y.
    float& operator[](int i);
    float operator[](int i) const;

    float magnitude() const;
    // Skips the square root, which is enough for comparing lengths: (3, 4) gives 25 where
    // magnitude gives 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // A vector too short to have a direction normalises to zero.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Set(float newX, float newY) { x = newX, y = newY; }
    // Changes this vector in place; the static overload of the same name returns the product
    // instead.
    void Scale(Vector2 s) { x *= s.x, y *= s.y; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Clamps t to 0..1 first, so the result stays between a and b.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Values of t outside 0..1 extrapolate: from x 0 to x 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to);
    // Positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);

    // The comma operator runs left to right and yields *this last, so compound assignments can be
    // chained.
    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
// Approximate, as the game expects: equal when less than 1e-5 apart.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // The bound is the tolerance squared, 1e-5 * 1e-5. Closeness does not carry over from pair to
    // pair, so do not pair this with a hash. A vector holding NaN is unequal even to itself.
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

}  // namespace engine
