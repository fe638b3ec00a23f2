/*
 * Computes and applies the layout of a row or a column with the same code. CalcAlongAxis combines
 * the children's minimum, preferred and flexible sizes and stores the totals through
 * SetLayoutInputForAxis; SetChildrenAlongAxis reads those totals back to share out the actual size
 * along the line, so the calculation for an axis has to run before its placement. Both get
 * per-child sizes from GetChildSizes, which keeps the two stages in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth_)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight_)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth_)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight_)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement_);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
    if (!controlSize) {
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows, though the child keeps its own size
    // inside it.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = PaddingAlong(axis);
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis crosses the line: axis 1 for a row, axis 0 for a column. Across, the
    // largest child decides; along, sizes add up. Children of 50 and 70 with padding 20 and
    // spacing 10 give 90 across and 150 along.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren().empty()) {
        // The loop adds a spacing after each child, so the one behind the last is taken off again.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a preferred size below its minimum; the stored total must not.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = RectSize(axis);
    const bool control = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool expand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    auto childAt = [&](int i) { return children[reverseArrangement_ ? n - 1 - i : i]; };

    if (alongOtherAxis) {
        const float inner = size - PaddingAlong(axis);
        for (int i = 0; i < n; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // With inner 200, minimum 50 and preferred 80, an inflexible child gets 80 and a
            // flexible one 200. An inner size below the minimum still gives the minimum, so the
            // child may overflow.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = PaddingStart(axis);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Spare room either shifts the whole block by the alignment, when no child is flexible, or is
    // dealt out by flexible size: a surplus of 60 over a total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingAlong(axis));
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Between the totals each child gets the same fraction of its own range: minimum 100,
    // preferred 200 and size 150 give 0.5, so a child of 40 to 100 becomes 70. Equal totals skip
    // the division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < n; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize =
            Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children keep their
        // share of the line.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}

}  // namespace engine
