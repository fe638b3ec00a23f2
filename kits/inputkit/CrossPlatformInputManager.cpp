#include "kits/inputkit/CrossPlatformInputManager.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace kits::inputkit {

namespace {
// The registries live with the engine, so that every new engine (a test, a restart) starts
// with none of the last one's axes.
class InputKitRegistries final : public engine::EngineSystem {
  public:
    AxisRegistry main, control;
};

InputKitRegistries& Registries() {
    return *engine::Engine::Get().GetOrAddSystem<InputKitRegistries>(engine::kOrderInput + 10);
}
}  // namespace

AxisRegistry& CrossPlatformInputManager::Registry() {
    return Registries().main;
}
AxisRegistry& ControlInput::Registry() {
    return Registries().control;
}

}  // namespace kits::inputkit
