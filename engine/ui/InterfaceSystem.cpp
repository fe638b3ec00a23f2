#include "engine/ui/InterfaceSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void InterfaceSystem::AfterLateUpdate() {
    UpdateAll();
}

void InterfaceSystem::UpdateAll() {
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isRootCanvas()) roots.emplace_back(c);
    for (auto& r : roots) {
        Canvas* c = r.get();
        if (!c) continue;
        c->UpdateRootRect();
        if (RectTransform* rt = c->rectTransform()) {
            rt->ForceUpdateRectTransforms();
            LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        }
    }
}

}  // namespace engine
