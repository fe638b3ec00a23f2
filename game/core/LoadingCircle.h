#pragma once
// The loading spinner: of its blocks, only the current one shows, stepping `turnSpeed` blocks
// a second in unscaled time.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class LoadingCircle : public engine::MonoBehaviour {
    ENGINE_OBJECT(LoadingCircle, engine::MonoBehaviour)
  public:
    float currentValue = 0.0f;
    // Steps per second.
    float turnSpeed = 2.0f;
    std::vector<engine::Ref<engine::Transform>> circleblocks;
    bool inverseDirection = false;

    void SetIndex();
    void SetIndex(int index);
    void ReverseDirection();

    static void Reflect(engine::TypeBuilder<LoadingCircle>& t);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
