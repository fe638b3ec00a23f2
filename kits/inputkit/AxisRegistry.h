#pragma once
// A registry of named virtual axes and buttons.
//
// How sources of one name combine: every axis registered under the name counts, and so do the
// engine's keys, gamepad and scripted axes of that name (engine::Input) unless the first axis
// of the name was made with matchWithInputManager off. The value read is the one farthest from
// 0 (the first registered wins a tie), so a held key, a dragged joystick and a tilt adapter of
// one name never cancel each other out. A name with no source reads 0; a button reads held
// while any of its sources is held. Names need no table: an axis registered at run time is read
// like any other.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kits/inputkit/VirtualAxis.h"

namespace kits::inputkit {

class AxisRegistry {
  public:
    void RegisterVirtualAxis(std::shared_ptr<VirtualAxis> axis);
    void UnRegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
    // Every axis of the name.
    void UnRegisterVirtualAxis(std::string_view name);
    bool AxisExists(std::string_view name) const;
    // The first axis registered under the name, or null.
    std::shared_ptr<VirtualAxis> VirtualAxisReference(std::string_view name) const;

    float GetAxis(std::string_view name, bool raw = false) const;
    // Sets the first axis of the name; with none registered, the registry makes one for the
    // name and keeps it.
    void SetAxis(std::string_view name, float value);
    void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
    void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
    void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }

    void RegisterVirtualButton(std::shared_ptr<VirtualButton> button);
    void UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& button);
    bool ButtonExists(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    // Press or release the first button of the name (made and kept when there is none).
    void SetButtonDown(std::string_view name);
    void SetButtonUp(std::string_view name);

    void Clear();

  private:
    std::shared_ptr<VirtualButton> ButtonFor(std::string_view name);
    std::vector<std::shared_ptr<VirtualAxis>> axes_;
    std::vector<std::shared_ptr<VirtualButton>> buttons_;
};

}  // namespace kits::inputkit
