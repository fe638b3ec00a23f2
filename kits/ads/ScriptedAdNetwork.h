#pragma once
// An ad network for tests: the test says what is ready and when a video pays, and reads back
// every call the game made. Shows of a ready ad post the events a real network sends.
#include <string>
#include <vector>

#include "kits/ads/AdNetwork.h"

namespace kits::ads {

class ScriptedAdNetwork final : public AdNetwork {
  public:
    bool interstitialReady = false;
    bool rewardedVideoAvailable = false;
    bool bannerLoaded = false;
    // Every call, by name ("Init", "LoadInterstitial", "ShowInterstitial", ...).
    std::vector<std::string> calls;
    std::string appKey;

    int Count(const std::string& call) const;

    // Scripted news from the network (they arrive on the next frame).
    void FillInterstitial();
    void FailInterstitialLoad(int code, std::string description);
    void SetRewardedVideoAvailable(bool available);
    // The shown video pays: rewarded, ended, closed.
    void CompleteRewardedVideo(std::string rewardName = "Coins", int amount = 1);
    void FillBanner();

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetAdaptersDebug(bool on) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool paused) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    // A ready interstitial is used up: opened, show succeeded, closed.
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return rewardedVideoAvailable; }
    // An available video opens and starts; CompleteRewardedVideo pays it.
    void ShowRewardedVideo() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    using AdNetwork::Post;
};

}  // namespace kits::ads
