#pragma once
// Base of the on-screen controls: a pointer press, drag and release on the control drive its
// axes. The interface's pointer events call OnPointerDown / OnDrag / OnPointerUp (screen
// pixels); scripts and tests may call them directly. Each control writes into one of the two
// registries (see CrossPlatformInputManager.h).
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "kits/inputkit/AxisRegistry.h"

namespace kits::inputkit {

enum class InputRegistry { Main, Control };

class OnScreenControl : public engine::MonoBehaviour {
    ENGINE_OBJECT(OnScreenControl, engine::MonoBehaviour)
  public:
    InputRegistry registry = InputRegistry::Main;

    virtual void OnPointerDown(engine::Vector2 screen) { (void)screen; }
    virtual void OnDrag(engine::Vector2 screen) { (void)screen; }
    virtual void OnPointerUp() {}
    bool isPressed() const { return pressed_; }

    static void Reflect(engine::TypeBuilder<OnScreenControl>& t);

  protected:
    AxisRegistry& Target() const;
    bool pressed_ = false;
};

}  // namespace kits::inputkit
