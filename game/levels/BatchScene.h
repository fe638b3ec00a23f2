#pragma once
// Sits on a static scene root: before the first frame it merges the meshes below the root for
// batched drawing, and it can keep the root across scene changes.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"

namespace game {

class BatchScene : public engine::MonoBehaviour {
    ENGINE_OBJECT(BatchScene, engine::MonoBehaviour)
  public:
    bool dontDestoy = false;

    // Design-time clean-up of the template-variant editing tool's components. That tool is not
    // part of this build, so a built scene holds none of them and there is nothing to strip.
    void ClearPre() {}

    static void Reflect(engine::TypeBuilder<BatchScene>& t);

  protected:
    void Start() override;
};

}  // namespace game
