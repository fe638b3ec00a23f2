#pragma once
// Holds the loading scene's animated car and its `Loading`, for the scene's animation.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Loading.h"

namespace game {

class LoadingAnimate : public engine::MonoBehaviour {
    ENGINE_OBJECT(LoadingAnimate, engine::MonoBehaviour)
  public:
    engine::Ref<Loading> loading;
    engine::Ref<engine::RectTransform> car;

    static void Reflect(engine::TypeBuilder<LoadingAnimate>& t);
};

}  // namespace game
