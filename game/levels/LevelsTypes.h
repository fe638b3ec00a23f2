#pragma once
namespace game {
// Registers the classes of game/levels with the type registry.
void RegisterLevelsTypes();
}  // namespace game
