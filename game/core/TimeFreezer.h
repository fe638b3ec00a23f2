#pragma once
// Holds a time-freeze lock for its own object while enabled: always, or in scenes whose name
// contains one of its keywords (case ignored).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace game {

class TimeFreezer : public engine::MonoBehaviour {
    ENGINE_OBJECT(TimeFreezer, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<TimeFreezer>& t);

    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void CheckFreezeTime();
    void CheckUnFreezeTime();
    // The active scene's name contains a keyword, upper-cased both; empty keywords count for
    // nothing.
    bool CheckSceneKeywords() const;

    void FreezeTime();
    void UnFreezeTime();
    void FreezeTime(engine::GameObject* item);
    void UnFreezeTime(engine::GameObject* item);

  protected:
    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
};

}  // namespace game
