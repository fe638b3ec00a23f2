#pragma once
namespace kits::audiokit {
// Registers the audio kit's classes with the type registry.
void RegisterAudioKitTypes();
}  // namespace kits::audiokit
