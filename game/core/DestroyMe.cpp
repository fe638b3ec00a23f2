/*
 * Offers one argument-free method by name, which removes the whole object and not just this
 * component.
 */
#include "game/core/DestroyMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace game {

void DestroyMe::Reflect(engine::TypeBuilder<DestroyMe>& t) {
    t.Method("ItsDestroyTime", &DestroyMe::ItsDestroyTime);
}

void DestroyMe::ItsDestroyTime() {
    engine::Object::Destroy(gameObject());
}

}  // namespace game
