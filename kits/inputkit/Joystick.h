#pragma once
// An on-screen joystick: the thumb's offset from where it went down, over `movementRange`
// pixels, gives two axes; letting go returns both to 0. Written into the second registry by
// default, where the machines read their joystick axes.
#include <memory>
#include <string>

#include "kits/inputkit/OnScreenControl.h"

namespace kits::inputkit {

class Joystick : public OnScreenControl {
    ENGINE_OBJECT(Joystick, OnScreenControl)
  public:
    Joystick() { registry = InputRegistry::Control; }
    std::string horizontalAxisName = "Horizontal";  // empty: no horizontal axis
    std::string verticalAxisName = "Vertical";      // empty: no vertical axis
    float movementRange = 100.0f;

    void Press(engine::Vector2 screen) override;
    void DragTo(engine::Vector2 screen) override;
    void Lift() override;
    engine::Vector2 value() const { return value_; }

    static void Reflect(engine::TypeBuilder<Joystick>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Write(engine::Vector2 v);
    std::shared_ptr<VirtualAxis> h_, v_;
    engine::Vector2 start_, value_;
};

// A lever: one axis from the drag along its direction (vertical unless `horizontal`), which
// stays where it was left unless `returnToCentre`.
class Lever : public OnScreenControl {
    ENGINE_OBJECT(Lever, OnScreenControl)
  public:
    std::string axisName = "ForkLiftLiftMoveVertical";
    bool horizontal = false;
    float movementRange = 100.0f;
    bool returnToCentre = true;

    void Press(engine::Vector2 screen) override;
    void DragTo(engine::Vector2 screen) override;
    void Lift() override;
    float value() const { return axis_ ? axis_->GetValue() : 0.0f; }

    static void Reflect(engine::TypeBuilder<Lever>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<VirtualAxis> axis_;
    engine::Vector2 start_;
    float startValue_ = 0.0f;
};

// An on-screen button of a named button ("Jump" is the brake).
class ControlButton : public OnScreenControl {
    ENGINE_OBJECT(ControlButton, OnScreenControl)
  public:
    ControlButton() { registry = InputRegistry::Control; }
    std::string buttonName = "Jump";

    void Press(engine::Vector2 screen) override;
    void Lift() override;

    static void Reflect(engine::TypeBuilder<ControlButton>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<VirtualButton> button_;
};

}  // namespace kits::inputkit
