#pragma once
// Destroys its own object `dalaySecond` seconds of game time after its first frame.
#include "engine/core/MonoBehaviour.h"

namespace game {

class DelayDistroy : public engine::MonoBehaviour {
    ENGINE_OBJECT(DelayDistroy, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<DelayDistroy>& t);

    float dalaySecond = 10.0f;

  protected:
    void Start() override;
};

}  // namespace game
