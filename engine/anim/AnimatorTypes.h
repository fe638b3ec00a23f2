#pragma once
namespace engine {
// Registers the animation classes with the type registry.
void RegisterAnimatorTypes();
}  // namespace engine
