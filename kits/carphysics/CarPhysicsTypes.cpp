/*
 * Hands CarController and TruckTrailer to engine::Register in one call, while CarWheel, a plain
 * record, is not registered here.
 */
#include "kits/carphysics/CarPhysicsTypes.h"

#include "engine/core/Reflect.h"
#include "kits/carphysics/CarController.h"
#include "kits/carphysics/TruckTrailer.h"

namespace kits::carphysics {

void RegisterCarPhysicsTypes() {
    engine::Register<CarController>();
    engine::Register<TruckTrailer>();
}

}  // namespace kits::carphysics
