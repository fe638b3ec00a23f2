#pragma once
// Reads the layout sizes an element reports, combining every layout element on the object.
#include "engine/ui/RectTransform.h"

namespace engine {

class ILayoutElement;

class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform* r) { return GetPreferredSize(r, 0); }
    static float GetFlexibleWidth(const RectTransform* r) { return GetFlexibleSize(r, 0); }
    static float GetMinHeight(const RectTransform* r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform* r) { return GetPreferredSize(r, 1); }
    static float GetFlexibleHeight(const RectTransform* r) { return GetFlexibleSize(r, 1); }

    // The value of the highest-priority enabled element that has one (>= 0), the largest
    // among equals; `fallback` when none has.
    static float GetLayoutProperty(const RectTransform* rect,
                                   float (*property)(const ILayoutElement&), float fallback);
    // True when a layout element on the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
