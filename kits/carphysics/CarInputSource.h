#pragma once
// Where a car's controls come from. The default reads the engine's axes ("Vertical" for the
// pedal, already signed by the gear pad: +1 forward, -1 reverse; "Horizontal" for steering) and
// the button "Jump" for the brake; tests and the on-screen controls put their own source in.
#include "engine/input/Input.h"

namespace kits::carphysics {

class CarInputSource {
  public:
    virtual ~CarInputSource() = default;
    // -1..1: forward when positive, reverse when negative.
    virtual float Throttle() = 0;
    // -1 (left) .. 1 (right).
    virtual float Steering() = 0;
    // 0..1.
    virtual float Brake() = 0;
    virtual float Handbrake() { return 0.0f; }
};

class AxisCarInput : public CarInputSource {
  public:
    float Throttle() override { return engine::Input::GetAxis("Vertical"); }
    float Steering() override { return engine::Input::GetAxis("Horizontal"); }
    float Brake() override { return engine::Input::GetButton("Jump") ? 1.0f : 0.0f; }
};

}  // namespace kits::carphysics
