#pragma once

namespace game {

// Registers the promotion client's classes with the type registry.
void RegisterPromotionTypes();

}  // namespace game
