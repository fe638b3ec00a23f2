/*
 * Turns presses and drags on a bar into a value from 0 to 1 and shows that value through the
 * handle's anchors. New values go through Set, which clamps, redraws and then notifies; changes of
 * size, direction or handle only redraw. Drags are measured in the handle's parent, the same space
 * its anchors refer to. OnBeginDrag comes before OnDrag, because it records the grab offset that
 * each drag step subtracts.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
    RegisterEnum<Direction>(
        "Scrollbar+Direction",
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    t.Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps_)
        .Field("direction", &Scrollbar::direction_)
        .Field("handleRect", &Scrollbar::handleRect_)
        .Field("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Scrollbar::value() const {
    // Reflection binds straight to value_ and so bypasses Set, which is why the range is enforced
    // again on reading.
    float v = std::clamp(value_, 0.0f, 1.0f);
    // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: 0.6 becomes round(2.4) / 4 = 0.5.
    // value_ itself keeps the unsnapped number.
    if (numberOfSteps_ > 1) v = std::round(v * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    if (std::isnan(v)) return;
    // Compares snapped values, so moving from 0.5 to 0.6 with 5 steps raises no event. Listeners
    // run last and already see the new value and handle.
    const float before = value();
    value_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
    if (notify && value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::set_size(float s) {
    size_ = std::isnan(s) ? 0 : std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}
void Scrollbar::set_numberOfSteps(int n) {
    numberOfSteps_ = std::max(0, n);
    Set(value_, true);
}
void Scrollbar::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Scrollbar::set_handleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

RectTransform* Scrollbar::container() const {
    RectTransform* h = handleRect_.get();
    // Null without a handle, or when its parent is not a RectTransform; dragging then does
    // nothing.
    return h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect_.get();
    if (!h) return;
    const int a = axis();
    // The handle can travel only the part it does not cover. Size 0.2 and value 0.25 give a
    // movement of 0.2, so the anchors run from 0.2 to 0.4, or from 0.6 to 0.8 when reversed.
    const float movement = (1 - size_) * value();
    Vector2 lo = h->anchorMin(), hi = h->anchorMax();
    lo[a] = reversed() ? 1 - movement - size_ : movement;
    hi[a] = reversed() ? 1 - movement : movement + size_;
    h->set_anchorMin(lo);
    h->set_anchorMax(hi);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    RectTransform* h = handleRect_.get();
    if (!IsActive() || !IsInteractable() || !h) return;
    // A press beside the handle moves the value a page toward the pointer.
    if (RectTransformUtility::RectangleContainsScreenPoint(h, e.position)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.position, local)) return;
    float towardsEnd = local[axis()] > 0 ? 1.0f : -1.0f;
    // On a reversed bar a point further along the axis means a smaller value.
    if (reversed()) towardsEnd = -towardsEnd;
    // A handle of size 0 would give a page of 0 and never move, hence the 0.1. Set clamps any
    // overshoot.
    set_value(value() + towardsEnd * (size_ > 0 ? size_ : 0.1f));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Cleared first, so that a press outside the handle does not reuse the offset of an earlier
    // drag; the handle then centres on the pointer.
    dragOffset_ = 0;
    RectTransform* h = handleRect_.get();
    RectTransform* c = container();
    if (!h || !c) return;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(h, e.pressPosition) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.pressPosition, local))
        dragOffset_ = local[axis()] - h->rect().center()[axis()];
}

void Scrollbar::OnDrag(PointerEventData& e) {
    RectTransform* c = container();
    if (!IsActive() || !IsInteractable() || !c) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(c, e.position, local)) return;
    const int a = axis();
    const Rect r = c->rect();
    const float length = r.size()[a];
    const float handle = length * size_;
    const float free = length - handle;
    // A handle that fills the bar has nowhere to go, and the division below would be by zero.
    if (free <= 0) return;
    float centre = local[a] - dragOffset_ - r.min()[a];
    // On a bar 200 long with size 0.2 the handle is 40 and the free length 160, so a centre at 100
    // gives (100 - 20) / 160 = 0.5.
    float v = (centre - handle / 2) / free;
    set_value(reversed() ? 1 - v : v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

}  // namespace engine
