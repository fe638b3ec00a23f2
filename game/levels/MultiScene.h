#pragma once
// Opens further scenes beside the one it is placed in. Only the additive load type loads
// anything; the other types are kept for the scene data that names them.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace game {

class MultiScene : public engine::MonoBehaviour {
    ENGINE_OBJECT(MultiScene, engine::MonoBehaviour)
  public:
    enum class loadType {
        LoadLevel = 0,
        LoadLevelAdditive = 1,
        LoadLevelAdditiveAsync = 2,
        LoadLevelAsync = 3
    };

    // The scene assets a designer picked; only their names below are used at run time.
    std::vector<engine::Ref<engine::Object>> scenes;
    std::vector<std::string> sceneNames;
    bool autoLoad = true;
    loadType _loadType = loadType::LoadLevelAdditive;

    // Loads each of sceneNames additively, in order, when the load type is additive.
    void LoadLevel();

    static void Reflect(engine::TypeBuilder<MultiScene>& t);

  protected:
    void Start() override;
};

}  // namespace game
