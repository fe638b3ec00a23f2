/*
 * Fills the type registry with the engine's classes, the core ones first and then one call per
 * engine area.
 */
#include "engine/core/CoreTypes.h"

#include "engine/anim/AnimatorTypes.h"
#include "engine/assets/AssetsTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Base classes are registered ahead of the classes derived from them: Object, then Component, then
// Behaviour.
void RegisterCoreTypes() {
    Register<Object>();
    Register<GameObject>();
    Register<Component>();
    Register<Transform>();
    Register<Behaviour>();
    Register<MonoBehaviour>();
}

void RegisterEngineTypes() {
    RegisterCoreTypes();
    RegisterAssetsTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterAnimatorTypes();
    RegisterUiTypes();
}

}  // namespace engine
