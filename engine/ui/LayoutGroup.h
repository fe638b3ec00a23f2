#pragma once
// Base of the layout groups: it collects the active children that take part, remembers the
// sizes it reports for itself, and places a child along an axis from the top-left edges.
#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
    ENGINE_OBJECT(LayoutGroup, UIBehaviour)
  public:
    const RectOffset& padding() const { return padding_; }
    void set_padding(const RectOffset& p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor a) { childAlignment_ = a; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    static void Reflect(TypeBuilder<LayoutGroup>& t);

  protected:
    LayoutGroup() = default;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Start of content that needs `requiredSpaceWithoutPadding`, by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    float RectSize(int axis) const;
    // Padding at both ends of an axis, and at its start (left, top).
    float PaddingAlong(int axis) const {
        return static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    }
    float PaddingStart(int axis) const {
        return static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

  private:
    std::vector<RectTransform*> rectChildren_;  // for the current pass only
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
