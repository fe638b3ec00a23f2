/*
 * Registers the mask's one setting under the name showMaskGraphic.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Reflect.h"

namespace engine {

void Mask::Reflect(TypeBuilder<Mask>& t) {
    t.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

}  // namespace engine
