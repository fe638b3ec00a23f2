#pragma once
// The screen-sleep policy: never sleep while the game has focus, the system's setting while
// paused, unfocused or quitting. The first instance of the run stays; later ones destroy
// themselves.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ScreenSleepManager : public engine::MonoBehaviour {
    ENGINE_OBJECT(ScreenSleepManager, engine::MonoBehaviour)
  public:
    // The platform's screen-sleep timeouts.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static void Reflect(engine::TypeBuilder<ScreenSleepManager>& t);

    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

    // The timeout last set (the desktop has no screen sleep to switch; the window layer
    // reads this).
    static int sleepTimeout();

    static ScreenSleepManager* _instance() { return instance.get(); }

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    static void SetTimeout(int value);
    static engine::Ref<ScreenSleepManager> instance;
};

}  // namespace game
