#pragma once
// Runs every tween once a frame, after LateUpdate: in the order they were made, each on scaled
// or unscaled time. Tweens made during the update (in a callback) wait for the next frame, so
// a tween that starts itself again on completion cannot loop within one frame. Completions
// are raised from here, never inside the call that makes a tween.
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "kits/tween/TweenCore.h"

namespace kits::tween {

class TweenManager : public engine::EngineSystem {
  public:
    // The running engine's manager, made on first use.
    static TweenManager* Get();

    void Add(std::shared_ptr<detail::Core> core);
    void AfterLateUpdate() override;
    void Update(float deltaTime, float unscaledDeltaTime);

    // Matches the id or the target; nested tweens are the sequence's business.
    int Kill(const TweenId& targetOrId, bool complete);
    int KillAll(bool complete);
    int Complete(const TweenId& targetOrId);
    bool IsTweening(const TweenId& targetOrId) const;
    int ActiveCount() const;

  private:
    static bool Matches(const detail::Core& c, const TweenId& targetOrId);
    std::vector<std::shared_ptr<detail::Core>> tweens_;
    uint64_t nextOrder_ = 1;
};

}  // namespace kits::tween
