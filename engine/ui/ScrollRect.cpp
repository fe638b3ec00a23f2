/*
 * Scrolls a content rectangle inside a view, driven by dragging, the wheel, scrollbars and
 * leftover velocity. UpdateBounds measures both in the view's local space, and CalculateOffset
 * tells from those cached bounds how far the content must move to cover the view again, so the
 * bounds have to be fresh before it is called. LateUpdate applies spring and inertia, then updates
 * the scrollbars and raises onValueChanged when something changed. Scrollbars act in the other
 * direction through SetNormalizedPosition.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    RegisterEnum<MovementType>("ScrollRect+MovementType",
                               {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    t.Field("content", &ScrollRect::content_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Field("movementType", &ScrollRect::movementType_)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::decelerationRate_)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {
// Damps a pull past the edge so that it approaches viewSize without reaching it: 100 over in a
// view of 100 gives (1 - 1 / 1.55) * 100, about 35. The sign follows overStretching.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

void ScrollRect::OnEnable() {
    BindScrollbars();
    // Makes the next LateUpdate report the position unconditionally, and keeps a stale
    // prevPosition_ from producing a velocity.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    UnbindScrollbars();
    dragging_ = false;
    velocity_ = Vector2();
}

void ScrollRect::BindScrollbars() {
    // Removing the old listeners first makes binding repeatable, so a setter called while enabled
    // does not leave a bar bound twice.
    UnbindScrollbars();
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        boundH_ = h;
        // The listener holds a Ref and checks it on each call, rather than capturing a bare this
        // pointer.
        Ref<ScrollRect> self(this);
        listenerH_ = h->onValueChanged.AddListener([self](float v) {
            if (ScrollRect* s = self.get()) s->SetNormalizedPosition(v, 0);
        });
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        boundV_ = v;
        Ref<ScrollRect> self(this);
        listenerV_ = v->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* s = self.get()) s->SetNormalizedPosition(value, 1);
        });
    }
}

void ScrollRect::UnbindScrollbars() {
    // Uses the bar that was actually bound, since a setter may already have replaced
    // horizontalScrollbar_.
    if (Scrollbar* h = boundH_.get()) h->onValueChanged.RemoveListener(listenerH_);
    if (Scrollbar* v = boundV_.get()) v->onValueChanged.RemoveListener(listenerV_);
    boundH_ = nullptr;
    boundV_ = nullptr;
}

void ScrollRect::set_horizontalScrollbar(Scrollbar* s) {
    horizontalScrollbar_ = s;
    if (isActiveAndEnabled()) BindScrollbars();
}

void ScrollRect::set_verticalScrollbar(Scrollbar* s) {
    verticalScrollbar_ = s;
    if (isActiveAndEnabled()) BindScrollbars();
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content_.get();
    viewBounds_ = view ? view->rect() : Rect();
    if (!c || !view) {
        contentBounds_ = Rect();
        return;
    }
    Vector3 corners[4];
    // Going through world corners brings the content's own scale and rotation into the measured
    // box.
    c->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& w : corners) {
        Vector3 l = view->InverseTransformPoint(w);
        x0 = std::min(x0, l.x), x1 = std::max(x1, l.x);
        y0 = std::min(y0, l.y), y1 = std::max(y1, l.y);
    }
    Rect b = Rect::MinMaxRect(x0, y0, x1, y1);
    // A content smaller than the view counts as the view's size, placed by its pivot, so it
    // rests where the pivot puts it instead of anywhere inside.
    const Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = viewBounds_.size()[a] - b.size()[a];
        if (excess <= 0) continue;
        // Grows the box around the content's pivot. With a view 300 high, content 100 high and
        // pivot y 1, the centre drops by 200 * 0.5 = 100 and half the height becomes 150 instead
        // of 50, so the top edge stays where it was.
        float centre = b.center()[a] - excess * (pivot[a] - 0.5f);
        float size = viewBounds_.size()[a];
        if (a == 0)
            b = Rect(centre - size / 2, b.y, size, b.height);
        else
            b = Rect(b.x, centre - size / 2, b.width, size);
    }
    contentBounds_ = b;
}

// Gives the correction needed after the content has moved by delta. With the view and a 500 wide
// content both starting at 0, a delta of 40 opens a gap on the left and returns -40. UpdateBounds
// makes the content at least as large as the view, so a real gap opens on one side at a time; the
// 0.001 margin absorbs rounding.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min(), max = contentBounds_.max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.xMax() - max.x;
        float minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.yMax() - max.y;
        float minOffset = viewBounds_.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // An axis that may not scroll keeps its present value, whatever the caller computed.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position.x != now.x || position.y != now.y) {
        c->set_anchoredPosition(position);
        // Keeps the cached bounds true after the move, for callers that go on using them.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing on gliding content stops it, even if no drag follows.
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                             pointerStartLocalCursor_);
    // OnDrag works from this start position plus the total pointer movement, so corrections at the
    // edges do not add up from event to event.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds are measured at the content's current position, so the delta is taken from there
    // and not from the drag start.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The position now sits exactly at the edge; this lets it go past by the damped amount.
        // Dragged 100 too far right in a 300 wide view, offset is -100 and the content rests about
        // 46 beyond the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can carry the movement on.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel up is positive; moving the content down shows what is above.
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // With one scrolling axis the stronger wheel direction drives it: a delta of (3, -1) on a
        // vertical list scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass the edge here; LateUpdate then pulls it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // A zero delta asks how far the content is out of place right now.
    Vector2 offset = CalculateOffset(Vector2());
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType_ == MovementType::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    // Springs towards the edge; speed carries the velocity from frame to frame, so
                    // a glide that passes the edge turns back smoothly.
                    position[a] = Mathf::SmoothDamp(c->anchoredPosition()[a],
                                                    c->anchoredPosition()[a] + offset[a], speed,
                                                    elasticity_, Mathf::Infinity, dt);
                    // Speeds below 1 unit per second are cut to zero, which lets the movement come
                    // to an end.
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[a] = speed;
                } else if (inertia_) {
                    // Raising the rate to the elapsed time makes the decay independent of the
                    // frame rate: a rate of 0.25 leaves half the velocity after 0.5 seconds, in
                    // however many frames.
                    velocity_[a] *= std::pow(decelerationRate_, dt);
                    if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0;
                }
            }
            // Inertia may have carried the position past an edge, so it is corrected before it is
            // applied.
            if (movementType_ == MovementType::Clamped)
                position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_ && hasPrev_) {
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blending evens out jerky pointer movement: at dt 0.02 each frame takes over 20
            // percent of the newly measured velocity.
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
        }
    }
    // Comparing the bounds as well as the position also catches a resized view or content. When
    // nothing differs, prevPosition_ already equals the current position, so it can serve as last
    // frame's position for the drag velocity.
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        hasPrev_ = true;
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        // The handle shows the visible share and shrinks while the content is pulled past an edge:
        // view 300 and content 1200 give 0.25, and an offset of 60 gives 240 / 1200 = 0.2.
        h->set_size(
            contentBounds_.width > 0
                ? Mathf::Clamp01((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width)
                : 1.0f);
        // Setting the value without notice keeps the bar from calling back into
        // SetNormalizedPosition.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        v->set_size(
            contentBounds_.height > 0
                ? Mathf::Clamp01((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height)
                : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

float ScrollRect::NormalizedPosition(int a) const {
    UpdateBounds();
    const float content = contentBounds_.size()[a], view = viewBounds_.size()[a];
    // Content that fits leaves nothing to divide by, so the result is one end or the other.
    if (content <= view + 0.001f)
        return viewBounds_.min()[a] > contentBounds_.min()[a] ? 1.0f : 0.0f;
    // Left or bottom is 0, right or top is 1: with the view starting at 0, a content 1200 long
    // starting at -450 in a view of 300 gives 450 / 900 = 0.5.
    return (viewBounds_.min()[a] - contentBounds_.min()[a]) / (content - view);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedPosition(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedPosition(1);
}
Vector2 ScrollRect::normalizedPosition() const {
    return Vector2(NormalizedPosition(0), NormalizedPosition(1));
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int a) {
    RectTransform* c = content_.get();
    // A NaN would pass into the content's position and from there into the bounds, so it is
    // dropped.
    if (!c || std::isnan(value)) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[a] - viewBounds_.size()[a];
    // The inverse of NormalizedPosition: value 0.5 with 900 hidden puts the content's start 450
    // before the view's. When the content fits, hidden is 0 and the value has no influence. Values
    // outside 0 to 1 are not limited here.
    const float targetMin = viewBounds_.min()[a] - value * hidden;
    Vector3 local = c->localPosition();
    const float next = local[a] + targetMin - contentBounds_.min()[a];
    // Steps of 0.01 or less are ignored, so rounding does not move the content or stop a glide.
    if (std::fabs(local[a] - next) > 0.01f) {
        local[a] = next;
        c->set_localPosition(local);
        // A position set from outside ends the glide on this axis, which would otherwise carry the
        // content away from it.
        velocity_[a] = 0;
        UpdateBounds();
    }
}

}  // namespace engine
