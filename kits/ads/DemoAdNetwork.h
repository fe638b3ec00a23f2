#pragma once
// The network the game runs on without an ad account: it starts, takes every request and has
// nothing to show yet, so every kind answers "not ready" and no event comes back. The house
// overlays that will fill it come later; until then the game goes on as it does without fill.
#include "kits/ads/AdNetwork.h"

namespace kits::ads {

class DemoAdNetwork final : public AdNetwork {
  public:
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {}
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}

    bool started() const { return started_; }

  private:
    bool started_ = false;
};

}  // namespace kits::ads
