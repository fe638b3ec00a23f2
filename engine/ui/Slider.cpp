/*
 * Maps a pointer position along an area to a value between two bounds and shows it through the
 * anchors of a fill and a handle. A press and a drag share UpdateDrag, which finds a fraction from
 * 0 to 1; set_normalizedValue scales it to the range, and Set stores it, redraws and notifies.
 * Setters that alter the range run the stored value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& t) {
    RegisterEnum<Direction>(
        "Slider+Direction",
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    t.Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction_)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value loaded through reflection has not been through ClampValue. Assigning it here, not
    // through Set, raises no event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // Sorted because std::clamp requires low <= high, while minValue_ may be the larger to make a
    // slider that counts down.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

void Slider::Set(float v, bool notify) {
    float n = ClampValue(v);
    // Stops repeated events: with whole numbers, dragging from 3.1 to 3.2 gives 3 both times and
    // ends here.
    if (n == value_) return;
    value_ = n;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::set_minValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    // Needed even though Set redraws, since Set returns early when the value is unchanged. A value
    // of 5 sits at 0.5 of 0..10 but at 0.25 once the maximum is 20.
    UpdateVisuals();
}
void Slider::set_wholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::set_fillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::set_handleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below.
    if (minValue_ == maxValue_) return 0;
    // Also holds for swapped bounds: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) {
    set_value(minValue_ + (maxValue_ - minValue_) * v);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the handle sits at 0.3 or
        // 0.7.
        lo[a] = reversed() ? 1 - n : 0;
        hi[a] = reversed() ? 1 : n;
        fill->set_anchorMin(lo);
        fill->set_anchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        // Equal anchors pin the handle to a point, so it does not stretch with its parent along
        // this axis.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->set_anchorMin(lo);
        handle->set_anchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The area the value spans: the handle's (or the fill's) parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect_.get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = rectTransform();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, local))
        return;
    Rect r = area->rect();
    const int a = axis();
    const float size = r.size()[a];
    if (size <= 0) return;
    // In an area from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Points past the ends stick to them.
    float n = std::clamp((local[a] - r.min()[a]) / size, 0.0f, 1.0f);
    set_normalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    // The press has already moved the value, so waiting for a drag threshold would make the handle
    // pause and then jump.
    e.useDragThreshold = false;
}

}  // namespace engine
