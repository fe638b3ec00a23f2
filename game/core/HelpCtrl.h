#pragma once
// The help screen: shows its tween when enabled; back goes to the title, play to level select.
#include "engine/core/MonoBehaviour.h"

namespace game {

class HelpCtrl : public engine::MonoBehaviour {
    ENGINE_OBJECT(HelpCtrl, engine::MonoBehaviour)
  public:
    void OnBack();
    void OnPlay();

    static void Reflect(engine::TypeBuilder<HelpCtrl>& t);

  protected:
    void OnEnable() override;
};

}  // namespace game
