/*
 * Runs the registration functions of the four subsystems in turn: levels, core, economy, then
 * promotion.
 */
#include "game/GameTypes.h"

#include "game/levels/LevelsTypes.h"
#include "game/core/CoreTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/promotion/PromotionTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterLevelsTypes();
    RegisterCoreTypes();
    RegisterEconomyTypes();
    RegisterPromotionTypes();
}

}  // namespace game
