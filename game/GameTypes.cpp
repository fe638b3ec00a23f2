#include "game/GameTypes.h"

#include "game/core/CoreTypes.h"
#include "game/economy/EconomyTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterEconomyTypes();
}

}  // namespace game
