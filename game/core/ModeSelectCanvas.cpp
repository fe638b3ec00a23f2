#include "game/core/ModeSelectCanvas.h"

#include "engine/core/Reflect.h"
#include "game/core/ChangeScene.h"
#include "game/core/SceneFlowServices.h"

namespace game {

void ModeSelectCanvas::Reflect(engine::TypeBuilder<ModeSelectCanvas>& t) {
    t.Method("OnBack", &ModeSelectCanvas::OnBack);
}

void ModeSelectCanvas::Start() {
    sceneflow::CheckCityScene();
}

void ModeSelectCanvas::OnBack() {
    ChangeScene::StartChange(sceneflow::CoverSceneName(), 2.0f);
}

}  // namespace game
