/*
 * Writes one log line when the object awakes; it reflects no fields.
 */
#include "game/core/SetScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"

namespace game {

void SetScreen::Reflect(engine::TypeBuilder<SetScreen>&) {}

void SetScreen::Awake() {
    engine::Debug::Log("SetScreen");
}

}  // namespace game
