#pragma once
// The scene's sky, ambient light and fog. Kept per engine run; a new engine starts from the
// defaults.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Light;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
  public:
    static Material* skybox();
    static void set_skybox(Material* m);
    static Color ambientLight();
    static void set_ambientLight(Color c);
    static float ambientIntensity();
    static void set_ambientIntensity(float i);
    static bool fog();
    static void set_fog(bool on);
    static Color fogColor();
    static void set_fogColor(Color c);
    static FogMode fogMode();
    static void set_fogMode(FogMode m);
    static float fogDensity();
    static void set_fogDensity(float d);
    static float fogStartDistance();
    static void set_fogStartDistance(float d);
    static float fogEndDistance();
    static void set_fogEndDistance(float d);
    // The light that stands for the sun; null picks the brightest directional light.
    static Light* sun();
    static void set_sun(Light* l);

    // Back to the defaults (a new engine, a new test).
    static void Reset();
};

}  // namespace engine
