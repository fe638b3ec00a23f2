/*
 * Chooses which of the two registries a control writes to.
 */
#include "kits/inputkit/OnScreenControl.h"

#include "engine/core/Reflect.h"
#include "kits/inputkit/CrossPlatformInputManager.h"

namespace kits::inputkit {

void OnScreenControl::Reflect(engine::TypeBuilder<OnScreenControl>& t) {
    t.Field("registry", &OnScreenControl::registry);
}

// Resolved on every call, so `registry` must not change between a control's registering and
// unregistering.
AxisRegistry& OnScreenControl::Target() const {
    return registry == InputRegistry::Control ? ControlInput::Registry()
                                              : CrossPlatformInputManager::Registry();
}

}  // namespace kits::inputkit
