/*
 * Holds the sky, ambient, fog and sun values in one record shared by the whole process, which the
 * static accessors read and write directly. Setters store what they are given without range
 * checks, and a change is seen by the next reader. Nothing here locks, so callers on several
 * threads must order their own access.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {
// The initialisers here are the defaults that Reset restores, so a new setting needs its default
// value here.
struct State {
    Ref<Material> skybox;
    Color ambient = Color(0.212f, 0.227f, 0.259f, 1.0f);
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    Ref<Light> sun;
};
// Built on the first call, which lets other static initialisers use the settings whatever order
// they run in.
State& S() {
    static State s;
    return s;
}
}  // namespace

Material* RenderSettings::skybox() {
    return S().skybox.get();
}
void RenderSettings::set_skybox(Material* m) {
    S().skybox = m;
}
Color RenderSettings::ambientLight() {
    return S().ambient;
}
void RenderSettings::set_ambientLight(Color c) {
    S().ambient = c;
}
float RenderSettings::ambientIntensity() {
    return S().ambientIntensity;
}
void RenderSettings::set_ambientIntensity(float i) {
    S().ambientIntensity = i;
}
bool RenderSettings::fog() {
    return S().fog;
}
void RenderSettings::set_fog(bool on) {
    S().fog = on;
}
Color RenderSettings::fogColor() {
    return S().fogColor;
}
void RenderSettings::set_fogColor(Color c) {
    S().fogColor = c;
}
FogMode RenderSettings::fogMode() {
    return S().fogMode;
}
void RenderSettings::set_fogMode(FogMode m) {
    S().fogMode = m;
}
float RenderSettings::fogDensity() {
    return S().fogDensity;
}
void RenderSettings::set_fogDensity(float d) {
    S().fogDensity = d;
}
float RenderSettings::fogStartDistance() {
    return S().fogStart;
}
void RenderSettings::set_fogStartDistance(float d) {
    S().fogStart = d;
}
float RenderSettings::fogEndDistance() {
    return S().fogEnd;
}
void RenderSettings::set_fogEndDistance(float d) {
    S().fogEnd = d;
}
Light* RenderSettings::sun() {
    return S().sun.get();
}
void RenderSettings::set_sun(Light* l) {
    S().sun = l;
}
void RenderSettings::Reset() {
    // Assigning a fresh record also lets go of the skybox and sun references.
    S() = State();
}

}  // namespace engine
