#pragma once
// Where a car's controls come from. The default reads the input kit's main registry: the axis
// "Vertical" for the pedal (already signed by the gear pad: +1 forward, -1 reverse),
// "Horizontal" for steering and "Jump" (axis or button) for the brake. Tests and other
// controls put their own source in.
#include <algorithm>
#include <cmath>

#include "kits/inputkit/CrossPlatformInputManager.h"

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
    float Throttle() override { return inputkit::CrossPlatformInputManager::GetAxis("Vertical"); }
    float Steering() override { return inputkit::CrossPlatformInputManager::GetAxis("Horizontal"); }
    float Brake() override {
        const float axis = std::abs(inputkit::CrossPlatformInputManager::GetAxis("Jump"));
        return inputkit::CrossPlatformInputManager::GetButton("Jump") ? 1.0f : std::min(axis, 1.0f);
    }
};

}  // namespace kits::carphysics
