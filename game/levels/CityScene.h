#pragma once
// Makes sure the shared city scene "TwoCityScene" is open. The city is loaded additively once
// per run and then kept, so every screen and level is loaded next to it. The title screen, the
// mode-select screen and the level rule call CheckCityScene; a CityScene placed in a scene
// calls it before its first frame.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class CityScene : public engine::MonoBehaviour {
    ENGINE_OBJECT(CityScene, engine::MonoBehaviour)
  public:
    // The city has been asked for or found during this run. Never cleared by the game: the
    // city is kept once it is open.
    static inline bool hasLoadCity = false;

    // Keep this component's object across scene changes.
    bool dontDestoy = false;

    // Loads the city additively unless it was asked for already or is open (found by the name
    // of its root object). The flag is set at once, so a second call in the same frame, before
    // the load has finished, loads nothing.
    static void CheckCityScene();

    static void Reflect(engine::TypeBuilder<CityScene>& t);

  protected:
    void Start() override;
};

}  // namespace game
