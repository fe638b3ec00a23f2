#pragma once
// Float helpers with the engine's usual edge-case rules (Sign(0) is 1, rounding halves to
// even, InverseLerp of equal bounds is 0, Lerp clamps t).
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // Smallest positive float (a denormal), not the machine epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;

    static float Abs(float f);
    static int Abs(int v);
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Clamp(float v, float lo, float hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Degrees, the shorter way round.
    static float LerpAngle(float a, float b, float t);
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // t wrapped into [0, length), also for negative t.
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);
    // Shortest difference from current to target in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Critically damped spring; speed capped at maxSpeed (may be infinity). deltaTime <= 0
    // leaves current and velocity as they are.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    // Hermite ease between from and to, t clamped.
    static float SmoothStep(float from, float to, float t);

    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
    static float Round(float f);
    // The int conversions saturate at the int range; NaN gives 0.
    static int RoundToInt(float f);
    static float Floor(float f);
    static float Ceil(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    // |b - a| < max(1e-6 * max(|a|, |b|), Epsilon * 8).
    static bool Approximately(float a, float b);

    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Exp(float p);
    static float Log(float f);
    static float Log(float f, float base);
    static float Log10(float f);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);

    // 0 and negative numbers are not powers of two.
    static constexpr bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    // Smallest power of two >= v; 0 for v <= 0, 2^30 at most.
    static int NextPowerOfTwo(int v);
    // Nearest power of two; a tie goes to the larger one.
    static int ClosestPowerOfTwo(int v);

    // Deterministic 2D gradient noise in [0, 1]; 0.5 at whole-number points.
    static float PerlinNoise(float x, float y);
    // sRGB transfer curve, one channel.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};

}  // namespace engine
