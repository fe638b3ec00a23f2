#pragma once
// Start-up hook of the first scene; it only says that it ran.
#include "engine/core/MonoBehaviour.h"

namespace game {

class SetScreen : public engine::MonoBehaviour {
    ENGINE_OBJECT(SetScreen, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<SetScreen>& t);

  protected:
    void Awake() override;
};

}  // namespace game
