/*
 * Converts screen points for overlay canvases, where x and y pass unchanged into world space and
 * the depth comes from the rectangle. The containment test builds on the local conversion, so it
 * follows the element's rotation and scale.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              Vector2& local) {
    if (!rect) return false;
    Vector3 l = rect->InverseTransformPoint(Vector3(p.x, p.y, rect->position().z));
    local = Vector2(l.x, l.y);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              Vector3& world) {
    if (!rect) return false;
    world = Vector3(p.x, p.y, rect->position().z);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, p, local)) return false;
    Rect r = rect->rect();
    // All four edges count as inside, so a point on an edge shared by two rectangles hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
