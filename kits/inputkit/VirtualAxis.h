#pragma once
// A named value in [-1, 1] that an on-screen control or adapter writes and the registry reads.
// Its owner keeps it (shared) and registers it while it is enabled, so a control switched off
// and on again keeps its last value.
#include <algorithm>
#include <string>

namespace kits::inputkit {

class VirtualAxis {
  public:
    explicit VirtualAxis(std::string name, bool matchWithInputManager = true)
        : name_(std::move(name)), matchWithInputManager_(matchWithInputManager) {}
    const std::string& name() const { return name_; }
    // Whether keys and the gamepad of the same name count too.
    bool matchWithInputManager() const { return matchWithInputManager_; }
    float GetValue() const { return value_; }
    void Update(float value) { value_ = std::clamp(value, -1.0f, 1.0f); }

  private:
    std::string name_;
    bool matchWithInputManager_;
    float value_ = 0.0f;
};

// A named button; edges are counted in frames.
class VirtualButton {
  public:
    explicit VirtualButton(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void Pressed(int frame);
    void Released(int frame);
    bool GetButton() const { return pressed_; }
    bool GetButtonDown(int frame) const { return pressedFrame_ == frame; }
    bool GetButtonUp(int frame) const { return releasedFrame_ == frame; }

  private:
    std::string name_;
    bool pressed_ = false;
    int pressedFrame_ = -100, releasedFrame_ = -100;
};

}  // namespace kits::inputkit
