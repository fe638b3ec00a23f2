#pragma once
namespace game {
// Registers the classes of game/economy with the type registry.
void RegisterEconomyTypes();
}  // namespace game
