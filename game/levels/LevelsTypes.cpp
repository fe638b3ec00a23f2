/*
 * Hands the six component classes of the levels folder to the type registry in one call; another
 * component needs its header included here and its own line below.
 */
#include "game/levels/LevelsTypes.h"

#include "engine/core/Reflect.h"
#include "game/levels/BatchScene.h"
#include "game/levels/CityRenderSettings.h"
#include "game/levels/CityScene.h"
#include "game/levels/LoadLightMap.h"
#include "game/levels/MultiScene.h"
#include "game/levels/TwoCityScene.h"

namespace game {

void RegisterLevelsTypes() {
    engine::Register<CityScene>();
    engine::Register<TwoCityScene>();
    engine::Register<MultiScene>();
    engine::Register<BatchScene>();
    engine::Register<LoadLightMap>();
    engine::Register<CityRenderSettings>();
}

}  // namespace game
