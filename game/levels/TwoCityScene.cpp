/*
 * Switches the parts of the city on and off and decides whether its root object outlives a scene
 * change. SetCity pairs each flag with its part and leaves the work to one helper. Start makes the
 * root persistent without being asked.
 */
#include "game/levels/TwoCityScene.h"

#include "engine/core/Debug.h"

namespace game {

namespace {

void SetPart(engine::Ref<engine::GameObject>& part, const char* field, bool active,
             engine::Object* context) {
    // The return leaves only this helper, so the parts after an unset one still get their state.
    if (!part) {
        engine::Debug::LogWarning(std::string("TwoCityScene: the part '") + field + "' is not set",
                                  context);
        return;
    }
    part->SetActive(active);
}

}  // namespace

// Every flag is applied on each call, so pass the full wanted state: (true, false, false, false,
// true, true) leaves mainCity, islands and water active and turns the other three off.
void TwoCityScene::SetCity(bool _mainCity, bool _sunCity, bool _AirPortFar, bool _AirPortNear,
                           bool _islands, bool _water) {
    SetPart(mainCity, "mainCity", _mainCity, this);
    SetPart(sunCity, "sunCity", _sunCity, this);
    SetPart(AirPortFar, "AirPortFar", _AirPortFar, this);
    SetPart(AirPortNear, "AirPortNear", _AirPortNear, this);
    SetPart(islands, "islands", _islands, this);
    SetPart(water, "water", _water, this);
}

void TwoCityScene::SetDontDestroyOnLoad(bool dontDestroy) {
    if (dontDestroy)
        DontDestroyOnLoad(gameObject());
    else
        Destroy(gameObject());
}

void TwoCityScene::Start() {
    // The city must outlive the scene change that follows the screen that loaded it.
    DontDestroyOnLoad(gameObject());
}

void TwoCityScene::Reflect(engine::TypeBuilder<TwoCityScene>& t) {
    t.Field("mainCity", &TwoCityScene::mainCity)
        .Field("sunCity", &TwoCityScene::sunCity)
        .Field("AirPortFar", &TwoCityScene::AirPortFar)
        .Field("AirPortNear", &TwoCityScene::AirPortNear)
        .Field("islands", &TwoCityScene::islands)
        .Field("water", &TwoCityScene::water)
        .Method("SetDontDestroyOnLoad", &TwoCityScene::SetDontDestroyOnLoad);
}

}  // namespace game
