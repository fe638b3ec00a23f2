#include "kits/ads/AdsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "kits/ads/DemoAdNetwork.h"

namespace kits::ads {

namespace {
// After input, before the frame's updates: events posted last frame are handed out here.
constexpr int kOrderAds = engine::kOrderInput + 50;
}  // namespace

AdsSystem::AdsSystem() : network_(std::make_unique<DemoAdNetwork>()) {}

AdsSystem& AdsSystem::Get() {
    return *engine::Engine::Get().GetOrAddSystem<AdsSystem>(kOrderAds);
}

void AdsSystem::PollInput() {
    network_->Pump(engine::Time::frameCount());
}

}  // namespace kits::ads
