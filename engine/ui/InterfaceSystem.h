#pragma once
// The interface pass after LateUpdate: every screen canvas follows the screen, the rectangles
// take the values that files or code wrote, and the layout groups and fitters run.
#include "engine/core/EngineSystem.h"

namespace engine {

class InterfaceSystem : public EngineSystem {
  public:
    void AfterLateUpdate() override;
    // The same pass, on demand.
    static void UpdateAll();
};

}  // namespace engine
