/*
 * Does the bookkeeping and arithmetic that layout groups share. The horizontal input step gathers
 * the children that take part; a derived group can then store its totals per axis, ask for the
 * start offset and place each child. Axis 0 is horizontal and 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RegisterTextAnchor() {
    // The order matters: GetAlignmentOnAxis reads column and row out of these numbers.
    RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", 0},
                                            {"UpperCenter", 1},
                                            {"UpperRight", 2},
                                            {"MiddleLeft", 3},
                                            {"MiddleCenter", 4},
                                            {"MiddleRight", 5},
                                            {"LowerLeft", 6},
                                            {"LowerCenter", 7},
                                            {"LowerRight", 8}});
}

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    RegisterTextAnchor();
    t.Field("padding", &LayoutGroup::padding_)
        .Field("childAlignment", &LayoutGroup::childAlignment_);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Only this step fills the list, and the vertical one relies on it, so an override has to call
    // this first. The entries are raw pointers, hence the rebuild on each pass.
    rectChildren_.clear();
    for (Transform* c : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(c);
        if (!rt || !rt->gameObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(rt))
            continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    // The axis indexes two-element arrays without a check, so it must be 0 or 1.
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::RectSize(int axis) const {
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // Column and row of a three by three grid, halved. MiddleRight is 5: 5 % 3 = 2 gives 1.0
    // across, and 5 / 3 = 1 in whole numbers gives 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // With a width of 200, padding of 10 on each side and content of 100, the surplus is 80, so
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, and centred content then spills over evenly at both ends.
    float surplus = RectSize(axis) - (requiredSpaceWithoutPadding + PaddingAlong(axis));
    return PaddingStart(axis) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // Vertical positions are measured from the top edge, so a larger pos places the child lower.
    child->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
