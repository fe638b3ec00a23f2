/*
 * Switches a behaviour on or off and delivers the matching OnEnable or OnDisable if it has awoken
 * and its object is active.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/SafeCall.h"

namespace engine {

void Behaviour::Reflect(TypeBuilder<Behaviour>& t) { t.Field("enabled", &Behaviour::enabled_); }

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* go = gameObject();
    // Only the flag changes in this case; Engine::Wake reads it through IsEnabledSelf once the
    // object is activated.
    if (!go || !go->activeInHierarchy() || !hasAwoken()) return;
    if (value && !enableDelivered_) {
        // Set before the callback, so a nested call cannot deliver OnEnable twice.
        enableDelivered_ = true;
        SafeCall(this, "OnEnable", [&] { OnEnable(); });
        if (auto* b = dynamic_cast<MonoBehaviour*>(this)) {
            if (Engine* e = Engine::Current()) e->QueueStart(b);
        }
    } else if (!value && enableDelivered_) {
        enableDelivered_ = false;
        SafeCall(this, "OnDisable", [&] { OnDisable(); });
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
