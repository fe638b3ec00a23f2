#pragma once
#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off.
class Behaviour : public Component {
    ENGINE_OBJECT(Behaviour, Component)
public:
    bool enabled() const { return enabled_; }
    // OnEnable and OnDisable fire on a change only, and only while the object is active.
    void set_enabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsEnabledSelf() const override { return enabled_; }

    static void Reflect(TypeBuilder<Behaviour>& t);

private:
    bool enabled_ = true;
};

}  // namespace engine
