#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/promotion/PromotionTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterEconomyTypes();
    RegisterPromotionTypes();
}

}  // namespace game
