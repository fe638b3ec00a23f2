/*
 * Holds the settings of one light as plain values behind getters and setters. The setters store
 * what they are given without clamping or notifying anything, so a reader must cope with a
 * negative range or intensity. Reflect exposes the same private fields by name.
 */
#pragma once
// A light: the brightest enabled directional light lights the lit shader; point lights add
// near their position (the four nearest to each object).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

// The order gives the values 0 to 3 that Reflect pairs with names.
enum class LightType { Spot, Directional, Point, Area };
enum class LightShadows { None, Hard, Soft };

class Light final : public Behaviour {
    ENGINE_OBJECT(Light, Behaviour)
  public:
    LightType type() const { return type_; }
    void set_type(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void set_intensity(float i) { intensity_ = i; }
    float range() const { return range_; }
    void set_range(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }
    void set_spotAngle(float a) { spotAngle_ = a; }
    LightShadows shadows() const { return shadows_; }
    void set_shadows(LightShadows s) { shadows_ = s; }
    float shadowStrength() const { return shadowStrength_; }
    void set_shadowStrength(float s) { shadowStrength_ = s; }
    int cullingMask() const { return cullingMask_; }
    void set_cullingMask(int m) { cullingMask_ = m; }

    static void Reflect(TypeBuilder<Light>& t);

  private:
    LightType type_ = LightType::Directional;
    // A slightly warm white: full red, with less green and least blue.
    Color color_ = Color(1.0f, 0.9568627f, 0.8392157f, 1.0f);
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    LightShadows shadows_ = LightShadows::None;
    float shadowStrength_ = 1.0f;
    // -1 has every bit set, so the default mask includes all layers.
    int cullingMask_ = -1;
};

}  // namespace engine
