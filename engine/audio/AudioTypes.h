#pragma once
namespace engine {
// Registers the sound classes with the type registry.
void RegisterAudioTypes();
}  // namespace engine
