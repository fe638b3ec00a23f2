#include "game/GameTypes.h"

#include "game/levels/LevelsTypes.h"

namespace game {

void RegisterGameTypes() {
    RegisterLevelsTypes();
}

}  // namespace game
