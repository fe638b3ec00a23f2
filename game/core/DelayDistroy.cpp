/*
 * Schedules the destruction once, in Start, so a dalaySecond changed after that no longer moves
 * the moment.
 */
#include "game/core/DelayDistroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

void DelayDistroy::Reflect(engine::TypeBuilder<DelayDistroy>& t) {
    t.Field("dalaySecond", &DelayDistroy::dalaySecond);
}

void DelayDistroy::Start() {
    engine::Object::Destroy(gameObject(), dalaySecond);
}

}  // namespace game
