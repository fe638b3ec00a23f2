#pragma once
// Base of the on-screen controls, interface elements whose press, drag and release drive their
// axes. The event system's pointer events come in through the handlers; Press / DragTo / Lift
// (screen pixels) do the work and may be called directly. A control drags from the first
// pixel, without the event system's drag threshold. Each control writes into one of the two
// registries (see CrossPlatformInputManager.h).
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "kits/inputkit/AxisRegistry.h"

namespace kits::inputkit {

enum class InputRegistry { Main, Control };

class OnScreenControl : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IDragHandler {
    ENGINE_OBJECT(OnScreenControl, engine::MonoBehaviour)
  public:
    InputRegistry registry = InputRegistry::Main;

    virtual void Press(engine::Vector2 screen) { (void)screen; }
    virtual void DragTo(engine::Vector2 screen) { (void)screen; }
    virtual void Lift() {}
    bool isPressed() const { return pressed_; }

    void OnPointerDown(engine::PointerEventData& e) override { Press(e.position); }
    void OnPointerUp(engine::PointerEventData&) override { Lift(); }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override {
        e.useDragThreshold = false;
    }
    void OnDrag(engine::PointerEventData& e) override { DragTo(e.position); }

    static void Reflect(engine::TypeBuilder<OnScreenControl>& t);

  protected:
    AxisRegistry& Target() const;
    bool pressed_ = false;
};

}  // namespace kits::inputkit
