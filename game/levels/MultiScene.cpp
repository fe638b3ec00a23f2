/*
 * Opens a configured list of scenes additively, from Start when autoLoad is set or through the
 * reflected LoadLevel method.
 */
#include "game/levels/MultiScene.h"

#include "engine/scene/SceneManager.h"

namespace game {

void MultiScene::LoadLevel() {
    // The other three load types return here silently, so such a component opens nothing even with
    // autoLoad on.
    if (_loadType != loadType::LoadLevelAdditive) return;
    for (const std::string& name : sceneNames)
        engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
}

void MultiScene::Start() {
    if (autoLoad) LoadLevel();
}

void MultiScene::Reflect(engine::TypeBuilder<MultiScene>& t) {
    // Names and numbers are written out by hand and must be kept equal to the enumerators in the
    // header.
    engine::RegisterEnum<loadType>("MultiScene+loadType", {{"LoadLevel", 0},
                                                           {"LoadLevelAdditive", 1},
                                                           {"LoadLevelAdditiveAsync", 2},
                                                           {"LoadLevelAsync", 3}});
    t.Field("scenes", &MultiScene::scenes)
        .Field("sceneNames", &MultiScene::sceneNames)
        .Field("autoLoad", &MultiScene::autoLoad)
        .Field("_loadType", &MultiScene::_loadType)
        .Method("LoadLevel", &MultiScene::LoadLevel);
}

}  // namespace game
