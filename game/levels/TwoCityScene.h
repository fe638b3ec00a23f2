#pragma once
// The root of the city scene (the object named "TwoCityScene"). It keeps itself across scene
// changes and switches the city's six parts; the level rule picks the parts per play mode.
// The parts keep whatever state the last SetCity gave them.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace game {

class TwoCityScene : public engine::MonoBehaviour {
    ENGINE_OBJECT(TwoCityScene, engine::MonoBehaviour)
  public:
    engine::Ref<engine::GameObject> mainCity;
    engine::Ref<engine::GameObject> sunCity;
    engine::Ref<engine::GameObject> AirPortFar;
    engine::Ref<engine::GameObject> AirPortNear;
    engine::Ref<engine::GameObject> islands;
    engine::Ref<engine::GameObject> water;

    // Sets the parts active or inactive, in this order. A part the scene data left unset is
    // skipped with a warning.
    void SetCity(bool _mainCity, bool _sunCity, bool _AirPortFar, bool _AirPortNear, bool _islands,
                 bool _water);
    // True keeps the city root across scene changes; false destroys it.
    void SetDontDestroyOnLoad(bool dontDestroy);

    static void Reflect(engine::TypeBuilder<TwoCityScene>& t);

  protected:
    void Start() override;
};

}  // namespace game
