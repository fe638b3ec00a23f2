/*
 * Declares a selectable control whose value writes all meet in one private Set, with a flag that
 * decides whether listeners hear of them. The four directions are reduced to an axis index and a
 * reversed flag, so the geometry code needs no case for each direction.
 */
#pragma once
// A bar with a handle: `value` 0..1 places the handle, `size` 0..1 is the handle's share of the
// bar. A scroll view binds one to each axis.
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ENGINE_OBJECT(Scrollbar, Selectable)
  public:
    // The numbers must match the names registered in Reflect.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() = default;

    float value() const;
    void set_value(float v) { Set(v, true); }
    // Lets code that listens to onValueChanged move the handle without being called back.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void set_size(float s);
    // 0 or 1 for a continuous value; more snaps it to that many steps.
    int numberOfSteps() const { return numberOfSteps_; }
    void set_numberOfSteps(int n);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void set_handleRect(RectTransform* r);

    UnityEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Scrollbar>& t);

  protected:
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    RectTransform* container() const;
    // Index into a Vector2: 0 is x, 1 is y.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // True where value 0 sits at the high end of the axis, as with TopToBottom, whose start is at
    // the top.
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    // The value before snapping; read it through value() to get the step.
    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    // Distance along the axis from the handle's centre to the point where it was grabbed.
    float dragOffset_ = 0;
};

}  // namespace engine
