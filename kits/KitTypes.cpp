#include "kits/KitTypes.h"

#include "kits/tween/TweenTypes.h"

namespace kits {

void RegisterKitTypes() {
    tween::RegisterTweenTypes();
}

}  // namespace kits
