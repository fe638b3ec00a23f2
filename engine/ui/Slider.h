#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the control. The
// fill rectangle stretches to the value and the handle sits on it.
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_OBJECT(Slider, Selectable)
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;

    float minValue() const { return minValue_; }
    void set_minValue(float v);
    float maxValue() const { return maxValue_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool on);
    // Clamped to the range (and rounded with wholeNumbers); onValueChanged on a change only.
    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float v);
    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void set_fillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void set_handleRect(RectTransform* r);

    UnityEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Slider>& t);

  protected:
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine
