/*
 * Registers `sceneList` for reflection under the field's own name.
 */
#include "game/core/SceneLoadingList.h"

#include "engine/core/Reflect.h"

namespace game {

void SceneLoadingList::Reflect(engine::TypeBuilder<SceneLoadingList>& t) {
    t.Field("sceneList", &SceneLoadingList::sceneList);
}

}  // namespace game
