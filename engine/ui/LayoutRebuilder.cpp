/*
 * Walks a subtree twice for each axis, first to calculate and then to control. Calculation works
 * up from the leaves, so a parent can use what its children report; control works down, so a child
 * arranges its contents in the size its parent has just given it. An inactive object ends the walk
 * for everything below it.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A component that is not a Behaviour has no enabled state to ask for and counts as live.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class I>
std::vector<I*> Parts(RectTransform* rt) {
    // The matches are collected before any is called, so the layout calls do not run inside the
    // loop over the component list.
    std::vector<I*> out;
    for (auto& c : rt->gameObject()->components())
        if (auto* i = dynamic_cast<I*>(c.get()); i && Live(c.get())) out.push_back(i);
    return out;
}

void CalculateInputs(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    for (Transform* c : rt->children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) CalculateInputs(r, axis);
    for (ILayoutElement* e : Parts<ILayoutElement>(rt)) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    // The element's own size first, then what it does to its children.
    for (ILayoutSelfController* s : Parts<ILayoutSelfController>(rt)) {
        if (axis == 0)
            s->SetLayoutHorizontal();
        else
            s->SetLayoutVertical();
    }
    for (ILayoutController* g : Parts<ILayoutController>(rt)) {
        // Self controllers derive from ILayoutController too, so Parts returns them again here.
        // They ran in the loop above and must not run twice.
        if (dynamic_cast<ILayoutSelfController*>(g)) continue;
        if (axis == 0)
            g->SetLayoutHorizontal();
        else
            g->SetLayoutVertical();
    }
    // Children may be destroyed by nothing here, but a controller may reorder them.
    std::vector<Transform*> kids = rt->children();
    for (Transform* c : kids)
        if (auto* r = dynamic_cast<RectTransform*>(c)) Control(r, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    SafeCall(root, "layout", [&] {
        for (int axis = 0; axis < 2; ++axis) {
            CalculateInputs(root, axis);
            Control(root, axis);
        }
    });
}

}  // namespace engine
