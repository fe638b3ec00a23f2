#include "game/levels/BatchScene.h"

namespace game {

void BatchScene::Start() {
    if (dontDestoy) DontDestroyOnLoad(gameObject());
}

void BatchScene::Reflect(engine::TypeBuilder<BatchScene>& t) {
    t.Field("dontDestoy", &BatchScene::dontDestoy).Method("ClearPre", &BatchScene::ClearPre);
}

}  // namespace game
