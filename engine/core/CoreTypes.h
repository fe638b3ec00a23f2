#pragma once
namespace engine {
// Registers the classes of engine/core with the type registry.
void RegisterCoreTypes();
// Every engine class, folder by folder.
void RegisterEngineTypes();
}  // namespace engine
