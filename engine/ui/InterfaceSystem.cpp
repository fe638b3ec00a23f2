/*
 * Holds the registered canvases and runs the layout pass over the root ones. Each pass starts from
 * a fresh list of the canvases active at that moment, and a canvas that is not a root is not laid
 * out separately.
 */
#include "engine/ui/InterfaceSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

InterfaceSystem* InterfaceSystem::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetSystem<InterfaceSystem>() : nullptr;
}

void InterfaceSystem::AddCanvas(Canvas* c) {
    for (auto& r : canvases_)
        if (r.get() == c) return;
    canvases_.emplace_back(c);
}

void InterfaceSystem::RemoveCanvas(Canvas* c) {
    // Entries whose canvas no longer exists are dropped in the same sweep.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& r) { return !r || r.get() == c; }),
                    canvases_.end());
}

std::vector<Canvas*> InterfaceSystem::canvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void InterfaceSystem::AfterLateUpdate() {
    UpdateAll();
}

void InterfaceSystem::UpdateAll() {
    InterfaceSystem* self = Current();
    if (!self) return;
    // References rather than raw pointers, since laying out one canvas runs component code that
    // could destroy a later one; that root is then skipped.
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : self->canvases())
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (auto& r : roots) {
        Canvas* c = r.get();
        if (!c) continue;
        // The root's size has to be settled first, because the layout below divides it up.
        c->UpdateRootRect();
        if (RectTransform* rt = c->rectTransform()) {
            rt->ForceUpdateRectTransforms();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
    }
}

}  // namespace engine
