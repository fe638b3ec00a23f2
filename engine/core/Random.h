#pragma once
// The game's random numbers. Xorshift128 (Marsaglia) seeded from one 32-bit seed; the default
// seed is fixed, so a run repeats unless the program calls InitState. Tests can put any
// sequence of 32-bit words in place of the generator with SetSource.
#include <cstdint>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
  public:
    static constexpr std::uint32_t kDefaultSeed = 1;

    static void InitState(std::uint32_t seed);
    // Words come from source instead of the generator until ResetSource.
    static void SetSource(std::function<std::uint32_t()> source);
    static void ResetSource();

    // [a, b) for a < b; a when a == b; (b, a] when a > b.
    static int Range(int a, int b);
    // [a, b], both ends reachable.
    static float Range(float a, float b);
    // [0, 1], both ends reachable.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // Uniformly distributed rotation.
    static Quaternion rotation();
    // Hue, saturation, value and alpha each picked in its range; alpha 1 by default.
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // Next raw 32-bit word.
    static std::uint32_t NextUInt();
};

}  // namespace engine
