#pragma once
// A d-pad axis button: while pressed, its axis reads `axisValue` x `multiplier`, else 0. The
// gear pad turns the throttle pedal round by setting the multiplier to -1 (reverse) or 1.
#include <memory>
#include <string>

#include "kits/inputkit/OnScreenControl.h"

namespace kits::inputkit {

class DPadAxis : public OnScreenControl {
    ENGINE_OBJECT(DPadAxis, OnScreenControl)
  public:
    std::string axisName = "Vertical";
    float axisValue = 1.0f;   // +1 or -1: the direction of this button
    float multiplier = 1.0f;  // readable and writable from anywhere

    void Press(engine::Vector2 screen) override;
    void Lift() override;
    float value() const { return axis_ ? axis_->GetValue() : 0.0f; }

    static void Reflect(engine::TypeBuilder<DPadAxis>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::shared_ptr<VirtualAxis> axis_;
};

}  // namespace kits::inputkit
