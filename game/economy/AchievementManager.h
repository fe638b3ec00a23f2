#pragma once
// The achievement counters of the current scene. For now it carries the counter that
// spending cash writes at once; the per-game counters come with the achievement panel.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AchievementManager : public engine::MonoBehaviour {
    ENGINE_OBJECT(AchievementManager, engine::MonoBehaviour)
  public:
    // The manager of the current scene; made on a new object "AchievementManager" (not kept
    // across scene changes) when there is none.
    static AchievementManager* GetSington();

    // Adds `addNumber` to the progress of "Achievement11" and saves it at once.
    void StoreValue_SpendCashNumber(int addNumber);

  private:
    static engine::Ref<AchievementManager> sington;
};

}  // namespace game
