#pragma once
// The two registries of the input kit, each an AxisRegistry (see there for how sources of one
// name combine):
//  - CrossPlatformInputManager, the main one: adapters and on-screen controls register their
//    virtual axes here; d-pad axes and levers write here; the swipe gesture writes "TX"/"TY".
//  - ControlInput, the second one: the on-screen joysticks and buttons write here, and the
//    game sets axes to +1, -1 or 0 and reads buttons held ("Jump").
// Both belong to the running engine and start empty with each new one.
#include "kits/inputkit/AxisRegistry.h"

namespace kits::inputkit {

class CrossPlatformInputManager {
  public:
    static AxisRegistry& Registry();

    static void RegisterVirtualAxis(std::shared_ptr<VirtualAxis> a) {
        Registry().RegisterVirtualAxis(std::move(a));
    }
    static void UnRegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& a) {
        Registry().UnRegisterVirtualAxis(a);
    }
    static void UnRegisterVirtualAxis(std::string_view name) {
        Registry().UnRegisterVirtualAxis(name);
    }
    static bool AxisExists(std::string_view name) { return Registry().AxisExists(name); }
    static std::shared_ptr<VirtualAxis> VirtualAxisReference(std::string_view name) {
        return Registry().VirtualAxisReference(name);
    }
    static float GetAxis(std::string_view name) { return Registry().GetAxis(name, false); }
    static float GetAxisRaw(std::string_view name) { return Registry().GetAxis(name, true); }
    static void SetAxis(std::string_view name, float v) { Registry().SetAxis(name, v); }
    static void SetAxisPositive(std::string_view name) { Registry().SetAxisPositive(name); }
    static void SetAxisNegative(std::string_view name) { Registry().SetAxisNegative(name); }
    static void SetAxisZero(std::string_view name) { Registry().SetAxisZero(name); }
    static void RegisterVirtualButton(std::shared_ptr<VirtualButton> b) {
        Registry().RegisterVirtualButton(std::move(b));
    }
    static void UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& b) {
        Registry().UnRegisterVirtualButton(b);
    }
    static bool GetButton(std::string_view name) { return Registry().GetButton(name); }
    static bool GetButtonDown(std::string_view name) { return Registry().GetButtonDown(name); }
    static bool GetButtonUp(std::string_view name) { return Registry().GetButtonUp(name); }
    static void SetButtonDown(std::string_view name) { Registry().SetButtonDown(name); }
    static void SetButtonUp(std::string_view name) { Registry().SetButtonUp(name); }
};

class ControlInput {
  public:
    static AxisRegistry& Registry();

    static float GetAxis(std::string_view name) { return Registry().GetAxis(name, false); }
    static float GetAxisRaw(std::string_view name) { return Registry().GetAxis(name, true); }
    static void SetAxis(std::string_view name, float v) { Registry().SetAxis(name, v); }
    static void SetAxisPositive(std::string_view name) { Registry().SetAxisPositive(name); }
    static void SetAxisNegative(std::string_view name) { Registry().SetAxisNegative(name); }
    static void SetAxisZero(std::string_view name) { Registry().SetAxisZero(name); }
    static bool GetButton(std::string_view name) { return Registry().GetButton(name); }
    static bool GetButtonDown(std::string_view name) { return Registry().GetButtonDown(name); }
    static bool GetButtonUp(std::string_view name) { return Registry().GetButtonUp(name); }
    static void SetButtonDown(std::string_view name) { Registry().SetButtonDown(name); }
    static void SetButtonUp(std::string_view name) { Registry().SetButtonUp(name); }
};

}  // namespace kits::inputkit
