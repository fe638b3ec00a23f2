#pragma once
// The mode-select screen's canvas: its back button returns to the title screen.
#include "engine/core/MonoBehaviour.h"

namespace game {

class ModeSelectCanvas : public engine::MonoBehaviour {
    ENGINE_OBJECT(ModeSelectCanvas, engine::MonoBehaviour)
  public:
    void OnBack();

    static void Reflect(engine::TypeBuilder<ModeSelectCanvas>& t);

  protected:
    void Start() override;
};

}  // namespace game
