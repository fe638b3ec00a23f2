/*
 * Runs the city-scene check when the canvas starts, and answers the back button by handing
 * ChangeScene the cover scene's name and 2.0f.
 */
#include "game/core/ModeSelectCanvas.h"

#include "engine/core/Reflect.h"
#include "game/catalogue/SRScenes.h"
#include "game/core/ChangeScene.h"
#include "game/levels/CityScene.h"

namespace game {

void ModeSelectCanvas::Reflect(engine::TypeBuilder<ModeSelectCanvas>& t) {
    t.Method("OnBack", &ModeSelectCanvas::OnBack);
}

void ModeSelectCanvas::Start() {
    CityScene::CheckCityScene();
}

void ModeSelectCanvas::OnBack() {
    ChangeScene::StartChange(SRScenes::Cover().name(), 2.0f);
}

}  // namespace game
