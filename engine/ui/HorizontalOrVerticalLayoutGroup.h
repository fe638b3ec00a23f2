/*
 * Puts the settings and arithmetic of both directions in one base; the row and column classes only
 * choose the isVertical flag and the axis they pass to it. For each axis the calculate override
 * comes first and the set override second, because placement uses the totals the calculation
 * stored. The setters here only store a value, so a change has no effect until layout runs again.
 */
#pragma once
// Children in one row or one column with spacing. Across the line each child takes the line's
// size (or its own, aligned); along it the children share the space by their minimum,
// preferred and flexible sizes.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
  public:
    float spacing() const { return spacing_; }
    void set_spacing(float s) { spacing_ = s; }
    // Forces a flexible weight of at least 1 on each child's width, so spare room goes to the
    // children instead of the block being aligned.
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void set_childForceExpandWidth(bool on) { childForceExpandWidth_ = on; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void set_childForceExpandHeight(bool on) { childForceExpandHeight_ = on; }
    // Whether the group sets its children's sizes (else it only places them).
    bool childControlWidth() const { return childControlWidth_; }
    void set_childControlWidth(bool on) { childControlWidth_ = on; }
    bool childControlHeight() const { return childControlHeight_; }
    void set_childControlHeight(bool on) { childControlHeight_ = on; }
    // Places the last child first; sizes and totals stay the same.
    bool reverseArrangement() const { return reverseArrangement_; }
    void set_reverseArrangement(bool on) { reverseArrangement_ = on; }

    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

  protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // axis is 0 for width and 1 for height; isVertical names the direction of the line, not the
    // axis being worked on.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float spacing_ = 0;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;

  private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                       float& min, float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
    // The settings are registered by the base's Reflect; this class adds no fields.
    static void Reflect(TypeBuilder<HorizontalLayoutGroup>&) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
  public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
    static void Reflect(TypeBuilder<VerticalLayoutGroup>&) {}
};

}  // namespace engine
