/*
 * Polls the Escape key each frame and, once the checks on scene, open dialog and more-games pages
 * pass, requests an interstitial ad if that is switched on and then creates the exit dialog.
 */
#include "game/core/CheckExitGame.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"
#include "game/core/SceneLoading.h"
#include "game/economy/SDKManager.h"
#include "game/promotion/ZelvarMoreGamesList.h"
#include "game/promotion/ZelvarSystemManagers.h"

namespace game {

void CheckExitGame::Reflect(engine::TypeBuilder<CheckExitGame>& t) {
    t.Field("showAdaBeforeDialog", &CheckExitGame::showAdaBeforeDialog)
        .Field("exitGamePrefab", &CheckExitGame::exitGamePrefab);
}

void CheckExitGame::Update() {
    if (!exitGamePrefab)
        engine::Debug::LogError(gameObject()->name() + " --> Null ExitGame Prefab");
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // Matches any scene name that contains "Loading", with that capital letter, not one fixed
    // scene.
    if (SceneLoading::GetCurrentSceneName().find("Loading") != std::string::npos) return;
    // Nothing in this class clears exitGameInstance, so opening the dialog again relies on the
    // reference turning empty once the old dialog is destroyed.
    if (exitGameInstance) return;
    if (ZelvarSystemManagers::Instance()->InShowingZelvarMoregames() ||
        ZelvarMoreGamesList::Instance()->InShowingZelvarMoregameList())
        return;
    // Without a template there is no dialog to open; the error above says so every frame.
    if (!exitGamePrefab) return;
    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    engine::GameObject* dialog = engine::Object::Instantiate(exitGamePrefab.get());
    dialog->set_name("ExitGame");
    exitGameInstance = dialog;
}

}  // namespace game
