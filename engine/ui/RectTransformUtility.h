#pragma once
// Screen points and interface rectangles. Overlay canvases use screen pixels as world units,
// so screen and world points coincide there.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
  public:
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    // The point in the rectangle's local space; false when there is no rectangle.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   Vector3& world);
    // The screen point of a world point on an overlay canvas.
    static Vector2 WorldToScreenPoint(Vector3 world) { return Vector2(world.x, world.y); }
};

}  // namespace engine
