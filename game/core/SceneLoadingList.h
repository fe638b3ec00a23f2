#pragma once
// The scene names a scene switcher offers.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class SceneLoadingList : public engine::MonoBehaviour {
    ENGINE_OBJECT(SceneLoadingList, engine::MonoBehaviour)
  public:
    std::vector<std::string> sceneList;

    static void Reflect(engine::TypeBuilder<SceneLoadingList>& t);
};

}  // namespace game
