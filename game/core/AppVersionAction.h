#pragma once
// Actions that run once per installation for a given application version, before the first
// frame of the scene that holds this component.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace game {

class AppVersionAction : public engine::MonoBehaviour {
    ENGINE_OBJECT(AppVersionAction, engine::MonoBehaviour)
  public:
    class VersionAction {
      public:
        VersionAction(std::string name, std::string code, std::function<void()> action)
            : versionName(std::move(name)),
              versionCode(std::move(code)),
              additionAction(std::move(action)) {}

        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        // "VersionAction (" + versionName + ":" + versionCode + ")"
        std::string prefsKey() const;

        // Runs the action unless its flag is set. The flag is stored before the action runs,
        // so an action runs at most once, even when it fails.
        void CheckAndInvokeVersionAction() const;
        static void CheckAndInvoke(const std::vector<VersionAction>& actions);
    };

    void SetVersionActions();
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}

  protected:
    void Start() override { SetVersionActions(); }
};

}  // namespace game
