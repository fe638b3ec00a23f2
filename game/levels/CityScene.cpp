#include "game/levels/CityScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace game {

void CityScene::CheckCityScene() {
    // The city may have been the first scene opened (a designer playing it on its own).
    if (!hasLoadCity && engine::GameObject::Find("TwoCityScene")) hasLoadCity = true;
    if (hasLoadCity) return;
    engine::SceneManager::LoadScene("TwoCityScene", engine::LoadSceneMode::Additive);
    hasLoadCity = true;
}

void CityScene::Start() {
    if (dontDestoy) DontDestroyOnLoad(gameObject());
    CheckCityScene();
}

void CityScene::Reflect(engine::TypeBuilder<CityScene>& t) {
    t.Field("dontDestoy", &CityScene::dontDestoy);
}

}  // namespace game
