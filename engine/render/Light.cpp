/*
 * Registers the light's fields by name, along with name-to-number tables for its two enums.
 */
#include "engine/render/Light.h"

#include "engine/core/Reflect.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& t) {
    // These numbers repeat the declaration order in Light.h, so Point must stay 2 in both places;
    // reordering one alone would mismatch names and values.
    RegisterEnum<LightType>("LightType",
                            {{"Spot", 0}, {"Directional", 1}, {"Point", 2}, {"Area", 3}});
    RegisterEnum<LightShadows>("LightShadows", {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
    t.Field("type", &Light::type_)
        .Field("color", &Light::color_)
        .Field("intensity", &Light::intensity_)
        .Field("range", &Light::range_)
        .Field("spotAngle", &Light::spotAngle_)
        .Field("shadows", &Light::shadows_)
        .Field("shadowStrength", &Light::shadowStrength_)
        .Field("cullingMask", &Light::cullingMask_);
}

}  // namespace engine
