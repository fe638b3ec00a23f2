#pragma once
// The city's sky, ambient light and haze. The render settings belong to the whole run, and the
// city stays open for the whole run, so they are set once when the city comes in.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace game {

class CityRenderSettings : public engine::MonoBehaviour {
    ENGINE_OBJECT(CityRenderSettings, engine::MonoBehaviour)
  public:
    engine::Ref<engine::Material> skybox;
    engine::Color ambientLight = engine::Color(0.46f, 0.48f, 0.54f, 1.0f);
    bool fog = false;
    engine::Color fogColor = engine::Color(0.78f, 0.85f, 0.93f, 1.0f);
    float fogStartDistance = 350.0f;
    float fogEndDistance = 1600.0f;

    static void Reflect(engine::TypeBuilder<CityRenderSettings>& t);

  protected:
    void Awake() override;
};

}  // namespace game
