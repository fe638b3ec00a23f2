#pragma once
// One wheel of a car and what it does: steer, take the engine's torque, hold the hand brake.
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/WheelCollider.h"

namespace kits::carphysics {

struct CarWheel {
    ENGINE_RECORD(CarWheel)
    engine::Ref<engine::WheelCollider> collider;
    bool steer = false;
    bool power = false;
    bool handbrake = false;
    static void Reflect(engine::TypeBuilder<CarWheel>& t);
};

}  // namespace kits::carphysics
