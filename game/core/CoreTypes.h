#pragma once
namespace game {
// Registers the classes of game/core with the type registry.
void RegisterCoreTypes();
}  // namespace game
