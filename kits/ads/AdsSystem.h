#pragma once
// Holds the running engine's ad network and hands out its events once a frame, before the
// frame's updates. The network is the local demo one unless a test or the program installs
// another; a new engine starts with a new demo network.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "kits/ads/AdNetwork.h"

namespace kits::ads {

class AdsSystem final : public engine::EngineSystem {
  public:
    AdsSystem();

    // The running engine's ads system, added when missing.
    static AdsSystem& Get();
    static AdNetwork& Network() { return Get().network(); }

    AdNetwork& network() { return *network_; }
    // Replaces the network; gives back the installed one.
    template <class T>
    T* Install(std::unique_ptr<T> network) {
        T* raw = network.get();
        network_ = std::move(network);
        return raw;
    }

    void PollInput() override;

  private:
    std::unique_ptr<AdNetwork> network_;
};

}  // namespace kits::ads
