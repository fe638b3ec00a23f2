#pragma once
// Installs one precomputed lightmap for the scene. Our renderer lights everything at run time
// and has no baked lightmaps, so the texture is only kept: the component is here so that scene
// data naming it loads and keeps its texture.
#include "engine/assets/Texture2D.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace game {

class LoadLightMap : public engine::MonoBehaviour {
    ENGINE_OBJECT(LoadLightMap, engine::MonoBehaviour)
  public:
    engine::Ref<engine::Texture2D> greenLightMap;

    static void Reflect(engine::TypeBuilder<LoadLightMap>& t);
};

}  // namespace game
