#pragma once
// Routes the pointer to the interface. Each frame, after the input state is read and before
// Update, every touch (the mouse's left button is finger 0) is hit-tested against the graphics
// that take the pointer, in draw order: canvases by sorting order, each in hierarchy order;
// the topmost graphic wins, even a transparent one. The event goes to the nearest handler at
// or above it: enter and exit, down, up, click (down and up on the same handler with no drag
// between), and begin drag, drag and end drag once the pointer has moved past the drag
// threshold. Canvas groups that do not block raycasts let the pointer through.
#include <map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct Touch;

class EventSystem : public EngineSystem {
  public:
    static constexpr int kOrder = kOrderInput + 50;

    // The running engine's event system (made by the first canvas), or null.
    static EventSystem* current();

    // Pixels the pointer must move from the press before a drag begins.
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void set_pixelDragThreshold(int px) { pixelDragThreshold_ = px < 0 ? 0 : px; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

    // True when a pointer (any when pointerId < 0) is over a graphic that takes the pointer.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of a pointer that is down, or null.
    const PointerEventData* GetPointerData(int pointerId) const;

    // Graphics that take the pointer at a screen point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) const;

    void PollInput() override;

  private:
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& data, GameObject* over);
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void ProcessScroll();

    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
