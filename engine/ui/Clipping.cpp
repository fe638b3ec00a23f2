/*
 * Walks up from an element and narrows a rectangle by each active mask it meets, so nested masks
 * leave only their common area.
 */
#include "engine/ui/Clipping.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect Clipping::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet give an empty one, not a negative size: spans 0 to 10 and 20 to
    // 30 give 20 to 20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

bool Clipping::FindClipRect(const Transform* element, Rect& clip) {
    bool any = false;
    for (const Transform* t = element ? element->parent() : nullptr; t; t = t->parent()) {
        auto* rt = dynamic_cast<const RectTransform*>(t);
        if (!rt) continue;
        GameObject* go = t->gameObject();
        auto* m = go->GetComponent<Mask>();
        auto* m2 = go->GetComponent<RectMask2D>();
        bool clips = (m && m->IsActive()) || (m2 && m2->IsActive());
        if (!clips) continue;
        Rect r = rt->worldRect();
        // The first mask replaces whatever the caller passed in; with no mask, clip stays
        // untouched.
        clip = any ? Intersect(clip, r) : r;
        any = true;
    }
    return any;
}

}  // namespace engine
