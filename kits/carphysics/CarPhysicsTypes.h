#pragma once
namespace kits::carphysics {
// Registers the classes of the car physics kit with the type registry.
void RegisterCarPhysicsTypes();
}  // namespace kits::carphysics
