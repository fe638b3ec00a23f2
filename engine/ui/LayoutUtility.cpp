/*
 * Reduces the answers of several components on one object to a single size, or to a single yes or
 * no. The size getters each pass a small function that picks one property, and all share the
 * search in GetLayoutProperty.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}
}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       float (*property)(const ILayoutElement&), float fallback) {
    // Without a rectangle the answer is 0, whatever the fallback.
    if (!rect) return 0;
    float result = fallback;
    int best = INT_MIN;
    for (auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !Live(c.get())) continue;
        int priority = e->layoutPriority();
        // Only lower priorities are rejected; equal ones go on to the comparison of sizes below.
        if (priority < best) continue;
        float v = property(*e);
        // Tested before best is raised, so an element without an opinion does not hide those below
        // it: if priority 1 says -1 and two elements of priority 0 say 120 and 80, the result is
        // 120.
        if (v < 0) continue;
        // A higher priority replaces the result even with a smaller value.
        if (priority > best) {
            result = v;
            best = priority;
        } else if (v > result) {
            result = v;
        }
    }
    return result;
}

float LayoutUtility::GetMinSize(const RectTransform* r, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           r, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : GetLayoutProperty(
                           r, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
    // The preferred size is never below the minimum, and the two may come from different
    // components: a minimum of 100 and a preferred 60 give 100.
    if (axis == 0)
        return std::max(GetMinSize(r, 0),
                        GetLayoutProperty(
                            r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
    return std::max(GetMinSize(r, 1),
                    GetLayoutProperty(
                        r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    // Null counts as left out, so a caller can skip it without a test of its own.
    if (!rect) return true;
    for (auto& c : rect->gameObject()->components()) {
        auto* i = dynamic_cast<ILayoutIgnorer*>(c.get());
        // One live component that asks is enough. A disabled one has no say, so switching off a
        // LayoutElement brings the object back into the layout.
        if (i && Live(c.get()) && i->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
