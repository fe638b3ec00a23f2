#pragma once
// The title screen: play, help and the settings panel.
#include "engine/core/MonoBehaviour.h"

namespace game {

class Cover : public engine::MonoBehaviour {
    ENGINE_OBJECT(Cover, engine::MonoBehaviour)
  public:
    bool isSettingOpen = false;

    void OnSetting();
    void OnCloseSetting();
    void OnHelp();
    void OnPlay();

    static void Reflect(engine::TypeBuilder<Cover>& t);

  protected:
    void Start() override;
};

}  // namespace game
