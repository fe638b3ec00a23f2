/*
 * Declares a view that gets drag and wheel input through the event interfaces it implements and
 * keeps the state of a running scroll between calls. Its members fall into settings, which callers
 * may change at any time, and working state such as velocity, drag start points and cached bounds.
 * Inline setters store the new value and do nothing else, so a setting takes effect when later
 * code reads it. The per-axis position setters share one private routine that takes an axis index.
 */
#pragma once
// A scroll view: dragging moves `content` inside the viewport (or the view's own rectangle).
// Past the edges the content stretches elastically and springs back, stops (clamped), or goes
// on (unrestricted); let go, it glides with inertia. Bound scrollbars follow the position and
// move it.
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_OBJECT(ScrollRect, UIBehaviour)
  public:
    // The numbers are written out so that reordering the names cannot change the value behind each
    // mode.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    ScrollRect() = default;

    // Can be null: no content is set by default, so callers must test the result.
    RectTransform* content() const { return content_.get(); }
    // Changes the reference alone. The velocity and the cached bounds keep what they held for the
    // earlier content.
    void set_content(RectTransform* r) { content_ = r; }
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void set_elasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float r) { decelerationRate_ = r; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void set_scrollSensitivity(float s) { scrollSensitivity_ = s; }
    RectTransform* viewport() const { return viewport_.get(); }
    void set_viewport(RectTransform* r) { viewport_ = r; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void set_horizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void set_verticalScrollbar(Scrollbar* s);
    Vector2 velocity() const { return velocity_; }
    // Stored as given, with no clamp and no check of which axes are enabled.
    void set_velocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    // Axis 0 is horizontal and axis 1 vertical, the same order as the components of a Vector2.
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Resets the velocity only; dragging_ and the content's position stay as they are.
    void StopMovement() { velocity_ = Vector2(); }

    UnityEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<ScrollRect>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    RectTransform* viewRect() const;
    // Const, yet able to store its result, because viewBounds_ and contentBounds_ are mutable.
    // This lets const getters bring the bounds up to date before they use them.
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    // Takes the same axis index as SetNormalizedPosition: 0 for horizontal, 1 for vertical.
    float NormalizedPosition(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    void BindScrollbars();
    void UnbindScrollbars();

    Ref<RectTransform> content_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    // Working values, not settings: a const call may rewrite them, so don't rely on them staying
    // the same across calls.
    mutable Rect viewBounds_;
    mutable Rect contentBounds_;
    // These begin with default values, which look like real ones; hasPrev_ starts false to tell
    // the two cases apart.
    Rect prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    // Kept apart from the configured scrollbars, so the bar that holds a listener can still be
    // reached after the configured one has been replaced.
    Ref<Scrollbar> boundH_, boundV_;
    int listenerH_ = 0, listenerV_ = 0;
};

}  // namespace engine
