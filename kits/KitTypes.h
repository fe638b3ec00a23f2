#pragma once
namespace kits {
// Registers the classes of every kit with the type registry.
void RegisterKitTypes();
}  // namespace kits
