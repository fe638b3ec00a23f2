/*
 * Makes the on-screen controls and the enum that selects their registry known to the engine's type
 * registry in a single call.
 */
#include "kits/inputkit/InputKitTypes.h"

#include "engine/core/Reflect.h"
#include "kits/inputkit/DPadAxis.h"
#include "kits/inputkit/Joystick.h"
#include "kits/inputkit/OnScreenControl.h"
#include "kits/inputkit/SwipeGesture.h"

namespace kits::inputkit {

void RegisterInputKitTypes() {
    // The numbers follow the enumerator order in InputRegistry, so both must change together.
    engine::RegisterEnum<InputRegistry>("InputRegistry", {{"Main", 0}, {"Control", 1}});
    engine::Register<OnScreenControl>();
    engine::Register<DPadAxis>();
    engine::Register<Joystick>();
    engine::Register<Lever>();
    engine::Register<ControlButton>();
    engine::Register<SwipeGesture>();
}

}  // namespace kits::inputkit
