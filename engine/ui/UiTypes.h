#pragma once
namespace engine {
// Registers the interface classes with the type registry.
void RegisterUiTypes();
}  // namespace engine
