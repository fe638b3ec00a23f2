#include "game/economy/EconomyTypes.h"

#include "engine/core/Reflect.h"
#include "game/economy/AchievementManager.h"

namespace game {

void RegisterEconomyTypes() {
    engine::Register<AchievementManager>();
}

}  // namespace game
