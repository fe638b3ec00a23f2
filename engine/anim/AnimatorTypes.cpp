/*
 * Registers the enums and records first, then Animator, whose members hold them.
 */
#include "engine/anim/AnimatorTypes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"

namespace engine {

void RegisterAnimatorTypes() {
    RegisterAnimatorRecords();
    Register<Animator>();
}

}  // namespace engine
