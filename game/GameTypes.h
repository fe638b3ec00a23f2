#pragma once
namespace game {
// Registers the classes of every subsystem of the game with the type registry.
void RegisterGameTypes();
}  // namespace game
