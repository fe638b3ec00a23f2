#include "engine/core/Random.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Xorshift128 {
    std::uint32_t x, y, z, w;

    // The seed is spread over the four words with the Mersenne Twister's initialiser, so no
    // seed (not even 0) gives the all-zero state the generator cannot leave.
    explicit Xorshift128(std::uint32_t seed)
        : x(seed), y(x * 1812433253u + 1u), z(y * 1812433253u + 1u), w(z * 1812433253u + 1u) {}

    std::uint32_t Next() {
        std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};

struct RandomState {
    Xorshift128 generator{Random::kDefaultSeed};
    std::function<std::uint32_t()> source;
};

RandomState& State() {
    static RandomState state;
    return state;
}

constexpr float kTwoPi = 2.0f * Mathf::PI;

}  // namespace

void Random::InitState(std::uint32_t seed) {
    State().generator = Xorshift128(seed);
}

void Random::SetSource(std::function<std::uint32_t()> source) {
    State().source = std::move(source);
}

void Random::ResetSource() {
    State().source = nullptr;
}

std::uint32_t Random::NextUInt() {
    RandomState& s = State();
    return s.source ? s.source() : s.generator.Next();
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    std::uint64_t r = NextUInt();
    if (a < b) {
        std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
        return static_cast<int>(a + static_cast<std::int64_t>(r % span));
    }
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(a - static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 23 bits over 2^23 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
    float t = value();
    // Written so that t == 0 gives exactly a and t == 1 exactly b.
    return a * (1.0f - t) + b * t;
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * kTwoPi;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    float z = value() * 2.0f - 1.0f;
    float angle = value() * kTwoPi;
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // No rejection loop: an injected source could make it spin for ever.
    Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    float u1 = value(), u2 = value() * kTwoPi, u3 = value() * kTwoPi;
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3))
        .normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
