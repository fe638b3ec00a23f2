#include "kits/KitTypes.h"

#include "kits/carphysics/CarPhysicsTypes.h"

namespace kits {

void RegisterKitTypes() {
    carphysics::RegisterCarPhysicsTypes();
}

}  // namespace kits
