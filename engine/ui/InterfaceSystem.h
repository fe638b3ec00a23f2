#pragma once
// The interface pass after LateUpdate: every screen canvas follows the screen, the rectangles
// take the values that files or code wrote, and the layout groups and fitters run. It also
// keeps the list of enabled canvases, so nothing has to search the scenes for them.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;

class InterfaceSystem : public EngineSystem {
  public:
    // The running engine's, or null before the first canvas.
    static InterfaceSystem* Current();

    void AfterLateUpdate() override;
    // The same pass, on demand.
    static void UpdateAll();

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Enabled canvases of active objects, in the order they were enabled.
    std::vector<Canvas*> canvases() const;

  private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace engine
