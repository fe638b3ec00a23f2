/*
 * Registers loading and car as reflected fields and runs no logic itself.
 */
#include "game/core/LoadingAnimate.h"

#include "engine/core/Reflect.h"

namespace game {

void LoadingAnimate::Reflect(engine::TypeBuilder<LoadingAnimate>& t) {
    t.Field("loading", &LoadingAnimate::loading).Field("car", &LoadingAnimate::car);
}

}  // namespace game
