/*
 * Works out what the groups over an element add up to, walking from the element towards the root.
 * Alphas multiply along the way, while for raycasts and interaction one enabled group that refuses
 * settles the answer.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::set_alpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

namespace {
// Calls f on each enabled group from the element up, until one ignores its parents.
template <class F>
void ForEachGroup(const Transform* t, F f) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(*g)) return;
            // The remaining groups on this object still count; only its ancestors are cut off.
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1.0f;
    ForEachGroup(t, [&](CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool ok = true;
    // The assignment's value is also the callback's result, so the first false both ends the walk
    // and is the answer. Without groups, ok stays true.
    ForEachGroup(t, [&](CanvasGroup& g) { return ok = g.blocksRaycasts(); });
    return ok;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](CanvasGroup& g) { return ok = g.interactable(); });
    return ok;
}

}  // namespace engine
