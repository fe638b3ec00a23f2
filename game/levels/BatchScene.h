#pragma once
// Sits on a static scene root: before the first frame it merges the meshes below the root into
// a few combined meshes, one per layer and square of ground, with one sub-mesh per material,
// so a whole district draws in a handful of calls and the squares out of view are still
// culled. The original renderers are switched off; their objects (and colliders) stay. The
// combined meshes hang under the root, so switching the root off hides them too. It can also
// keep the root across scene changes.
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace game {

class BatchScene : public engine::MonoBehaviour {
    ENGINE_OBJECT(BatchScene, engine::MonoBehaviour)
  public:
    bool dontDestoy = false;

    // Side of the squares that are merged together, in metres.
    static constexpr float kCellSize = 160.0f;

    // Merges the static meshes below `root` (see above). Safe to call twice: renderers that
    // were merged are off and are not merged again.
    static std::vector<engine::Ref<engine::Mesh>> Combine(engine::GameObject* root);

    // Design-time clean-up of the template-variant editing tool's components. That tool is not
    // part of this build, so a built scene holds none of them and there is nothing to strip.
    void ClearPre() {}

    static void Reflect(engine::TypeBuilder<BatchScene>& t);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<engine::Ref<engine::Mesh>> combined_;
};

}  // namespace game
