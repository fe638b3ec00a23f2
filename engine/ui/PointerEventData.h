#pragma once
// What the event system tells a handler about one pointer (a finger, or the mouse as finger 0).
// Positions are screen pixels, origin bottom left.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int depth = -1;  // place in the overall draw order; higher is on top
    bool isValid() const { return gameObject.get() != nullptr; }
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // Movement since the last frame's event.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential drag may turn it off to drag from the first pixel.
    bool useDragThreshold = true;

    // The object under the pointer, the one that took the press (its press or click handler),
    // the object hit on press, the previous press, and the one being dragged.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Every object that has been told the pointer entered and not yet that it left.
    std::vector<Ref<GameObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
