#pragma once
// Destroys its own object when an animation or interface event calls ItsDestroyTime.
#include "engine/core/MonoBehaviour.h"

namespace game {

class DestroyMe : public engine::MonoBehaviour {
    ENGINE_OBJECT(DestroyMe, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<DestroyMe>& t);

    // Without delay; the object goes at the end of the frame, as the event that calls this is
    // still running on it.
    void ItsDestroyTime();
};

}  // namespace game
