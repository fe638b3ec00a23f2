/*
 * Fit does the work for both axes: it asks LayoutUtility for the size that the axis's mode names
 * and applies it to the rectangle.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Reflect.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    RegisterEnum<FitMode>("ContentSizeFitter+FitMode",
                          {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit_)
        .Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    FitMode m = axis == 0 ? horizontalFit_ : verticalFit_;
    if (m == FitMode::Unconstrained) return;
    float size = m == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                       : LayoutUtility::GetPreferredSize(rt, axis);
    auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // Resizing only on a difference leaves a settled rectangle alone: at a width of 100, a
    // preferred 140 resizes it once, and the next pass with 140 does nothing.
    if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine
