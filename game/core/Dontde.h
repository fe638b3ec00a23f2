#pragma once
// Keeps its own object across scene changes from its first frame on.
#include "engine/core/MonoBehaviour.h"

namespace game {

class Dontde : public engine::MonoBehaviour {
    ENGINE_OBJECT(Dontde, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<Dontde>& t);

    // Destroys every active object named "Tree", one after the other, until none is left.
    void sas();

  protected:
    void Start() override;
};

}  // namespace game
