#pragma once
namespace kits::tween {
// Makes the tween kit's enumerations readable by name in scene data.
void RegisterTweenTypes();
}  // namespace kits::tween
