#include "game/core/CheckExitGame.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/SceneFlowServices.h"
#include "game/core/SceneLoading.h"

namespace game {

void CheckExitGame::Reflect(engine::TypeBuilder<CheckExitGame>& t) {
    t.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGamePrefab", &CheckExitGame::exitGamePrefab);
}

void CheckExitGame::Update() {
    if (!exitGamePrefab)
        engine::Debug::LogError(gameObject()->name() + " --> Null ExitGame Prefab");
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
    if (exitGameInstance) return;
    if (sceneflow::MoreGamesWindowShowing() || sceneflow::MoreGamesPageShowing()) return;
    // Without a template there is no dialog to open; the error above says so every frame.
    if (!exitGamePrefab) return;
    if (showAdaBeforeDialog) sceneflow::ShowInterstitial(false, "", true);
    engine::GameObject* dialog = engine::Object::Instantiate(exitGamePrefab.get());
    dialog->set_name("ExitGame");
    exitGameInstance = dialog;
}

}  // namespace game
