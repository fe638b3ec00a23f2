#pragma once
// A control that raises onClick when tapped while interactable.
#include "engine/core/UnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT(Button, Selectable)
  public:
    Button() = default;
    UnityEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a tap does, without a pointer.
    void Press();

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
