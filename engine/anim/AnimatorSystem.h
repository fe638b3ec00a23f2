#pragma once
// Steps every enabled animator once a frame, after LateUpdate, on scaled time.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

class AnimatorSystem final : public EngineSystem {
  public:
    static AnimatorSystem* Get();
    static AnimatorSystem* Find();
    void Add(Animator* a);
    void Remove(Animator* a);
    void AfterLateUpdate() override;

  private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
