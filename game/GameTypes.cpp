#include "game/GameTypes.h"

#include "game/levels/LevelsTypes.h"
#include "game/core/CoreTypes.h"
#include "game/economy/EconomyTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterLevelsTypes();
    RegisterCoreTypes();
    RegisterEconomyTypes();
}

}  // namespace game
