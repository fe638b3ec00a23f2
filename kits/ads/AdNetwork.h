#pragma once
// The ad-mediation network as the game uses it: start with an app key and ad units, load and
// show interstitials, show rewarded videos, load, show and hide a banner, and answer whether
// an ad is ready. What the network has to say comes back as AdEvents through the listener.
//
// Events never arrive inside the call that caused them: a network posts them, and they wait
// for the next frame, when the ads system hands them out (Pump).
#include <functional>
#include <string>
#include <vector>

#include "kits/ads/AdEvent.h"

namespace kits::ads {

enum class BannerPosition { Top = 1, Bottom = 2 };
enum class BannerSize { Smart, Banner };

class AdNetwork {
  public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~AdNetwork() = default;

    // One listener: a later one replaces the earlier.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetAdaptersDebug(bool on) { (void)on; }
    virtual void ValidateIntegration() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // Hands out the events posted before `frame`, in the order posted. Events that the
    // listener's reactions post wait for a later frame.
    void Pump(int frame);
    int pendingEvents() const { return static_cast<int>(queue_.size()); }

  protected:
    // Queues an event for the next frame.
    void Post(AdEvent event);

  private:
    struct Queued {
        int frame;
        AdEvent event;
    };
    Listener listener_;
    std::vector<Queued> queue_;
};

}  // namespace kits::ads
