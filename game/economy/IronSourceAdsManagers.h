#pragma once
// The game's layer over the ad-mediation network: it starts the network with the game's app
// key, keeps an interstitial loaded, shows it on request, runs a one-shot callback when a
// rewarded video pays, answers whether ads are ready and logs every step. One manager at a
// time, kept across scene changes; only the services facade talks to it.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "kits/ads/AdEvent.h"

namespace game {

class IronSourceAdsManagers : public engine::MonoBehaviour {
    ENGINE_OBJECT(IronSourceAdsManagers, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<IronSourceAdsManagers>& t);

    // The ad account's app key. Not designer data: it comes from the settings (AdSettings)
    // when the network starts, and is never logged.
    std::string appKey;
    // Load again after a failed interstitial load.
    bool autoRefetchWhileFetchFail = true;
    // Write the manager's log lines; also the network's adapter debugging at start.
    bool showDebugLog = true;
    bool inited = false;
    // The pending one-shot reward callback.
    std::function<void()> rewardVideoCompleteCallBack;
    // Extra listeners of the log lines.
    engine::Action<std::string> additionLogInfo;

    // Found in the loaded scenes, else made from the packaged template
    // "IronSourceAdsManagers", else made as a new object of that name.
    static IronSourceAdsManagers* Instance();

    void FetchIntrstitialAd();
    // Shows a loaded interstitial, or asks for one to be loaded.
    void ShowInterstitialAds();
    static bool IsInterstitialAdReady();
    // Keeps the callback (replacing a pending one) and shows a video when one is available.
    void ShowRewardAd(std::function<void()> rewardCallback);
    static bool IsRewardAdReady();
    void validateIntegration();
    void ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    static engine::Ref<IronSourceAdsManagers> instance;
    void StartSDK();
    void OnAdEvent(const kits::ads::AdEvent& e);
    void Append(const std::string& text);
};

}  // namespace game
