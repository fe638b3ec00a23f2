/*
 * Copies the component's fields into the engine's global render settings once, as it wakes. Later
 * changes to the fields have no effect, and nothing here restores the earlier settings.
 */
#include "game/levels/CityRenderSettings.h"

#include "engine/render/RenderSettings.h"

namespace game {

void CityRenderSettings::Awake() {
    using engine::RenderSettings;
    // An empty skybox leaves the current one in place.
    if (skybox) RenderSettings::set_skybox(skybox.get());
    RenderSettings::set_ambientLight(ambientLight);
    RenderSettings::set_fog(fog);
    // With fog off, the mode, colour and distances keep whatever was set before.
    if (fog) {
        RenderSettings::set_fogMode(engine::FogMode::Linear);
        RenderSettings::set_fogColor(fogColor);
        RenderSettings::set_fogStartDistance(fogStartDistance);
        RenderSettings::set_fogEndDistance(fogEndDistance);
    }
}

void CityRenderSettings::Reflect(engine::TypeBuilder<CityRenderSettings>& t) {
    t.Field("skybox", &CityRenderSettings::skybox)
        .Field("ambientLight", &CityRenderSettings::ambientLight)
        .Field("fog", &CityRenderSettings::fog)
        .Field("fogColor", &CityRenderSettings::fogColor)
        .Field("fogStartDistance", &CityRenderSettings::fogStartDistance)
        .Field("fogEndDistance", &CityRenderSettings::fogEndDistance);
}

}  // namespace game
