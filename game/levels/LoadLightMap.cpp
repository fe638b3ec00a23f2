/*
 * Exposes the lightmap texture to reflection under its field name, without applying it.
 */
#include "game/levels/LoadLightMap.h"

namespace game {

void LoadLightMap::Reflect(engine::TypeBuilder<LoadLightMap>& t) {
    t.Field("greenLightMap", &LoadLightMap::greenLightMap);
}

}  // namespace game
