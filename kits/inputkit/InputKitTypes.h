#pragma once
namespace kits::inputkit {
// Registers the input kit's classes with the type registry.
void RegisterInputKitTypes();
}  // namespace kits::inputkit
