#pragma once
// Alpha, interactivity and pointer blocking for a whole subtree. Groups multiply down the
// hierarchy until one ignores its parents.
#include "engine/core/Behaviour.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
    ENGINE_OBJECT(CanvasGroup, Behaviour)
  public:
    float alpha() const { return alpha_; }
    void set_alpha(float a);
    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    // Off: the pointer passes through every graphic of the subtree.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void set_blocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void set_ignoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the groups on the element and above it give.
    static float EffectiveAlpha(const Transform* element);
    static bool AllowsRaycasts(const Transform* element);
    static bool AllowsInteraction(const Transform* element);

    static void Reflect(TypeBuilder<CanvasGroup>& t);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
