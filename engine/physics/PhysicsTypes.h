#pragma once
namespace engine {
// Registers the classes of engine/physics with the type registry.
void RegisterPhysicsTypes();
}  // namespace engine
