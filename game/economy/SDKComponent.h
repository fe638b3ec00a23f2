#pragma once
// Base of every component that receives a result of the services facade: the component that
// asked for a rewarded video is told when it paid, and all of them can be told to refresh
// after the ad switches changed. Each hook does nothing unless overridden.
#include "engine/core/MonoBehaviour.h"

namespace game {

class SDKComponent : public engine::MonoBehaviour {
    ENGINE_OBJECT(SDKComponent, engine::MonoBehaviour)
  public:
    // The ad switches changed.
    virtual void FreashData() {}
    // Social-post hooks nothing calls; kept for the components that override them.
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    // Once, on the component that asked for the rewarded video, after the video paid.
    virtual void OnRewardAdCompleted() {}
};

}  // namespace game
