/*
 * Sends a pointer click and a direct Press through one check, so onClick fires only while active
 * and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Reflect.h"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

}  // namespace engine
