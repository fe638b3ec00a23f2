#pragma once
// The title screen: play, help and the settings panel.
#include "game/economy/SDKComponent.h"

namespace game {

class Cover : public SDKComponent {
    ENGINE_OBJECT(Cover, SDKComponent)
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
