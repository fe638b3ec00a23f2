/*
 * Runs the ad network through one manager kept across scenes. Instance finds or makes it, Awake
 * calls StartSDK, and StartSDK claims the slot, sets the listener and starts the network before
 * the first interstitial is fetched. From then on the network reports to OnAdEvent, which logs the
 * events, loads the next interstitial and runs the reward callback stored by ShowRewardAd. The
 * instance slot and a first-init flag held by the engine decide whether Instance may make a
 * manager.
 */
#include "game/economy/IronSourceAdsManagers.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"
#include "game/core/ServiceObject.h"
#include "kits/ads/AdSettings.h"
#include "kits/ads/AdsSystem.h"

namespace game {

namespace {

// Kept as an engine system and not as a file static, so the flag belongs to the engine it was
// added to.
struct AdsManagerRun final : engine::EngineSystem {
    bool firstInit = true;
};

// Returns a reference, so callers clear the flag by assigning to the call. The system is added on
// first use and needs no set-up.
bool& FirstInit() {
    return engine::Engine::Get().GetOrAddSystem<AdsManagerRun>(1000)->firstInit;
}

kits::ads::AdNetwork& Network() {
    return kits::ads::AdsSystem::Network();
}

std::string Flag(bool b) {
    return b ? "True" : "False";
}

}  // namespace

engine::Ref<IronSourceAdsManagers> IronSourceAdsManagers::instance;

void IronSourceAdsManagers::Reflect(engine::TypeBuilder<IronSourceAdsManagers>& t) {
    t.Field("autoRefetchWhileFetchFail", &IronSourceAdsManagers::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &IronSourceAdsManagers::showDebugLog)
        .Method("FetchIntrstitialAd", &IronSourceAdsManagers::FetchIntrstitialAd)
        .Method("ShowInterstitialAds", &IronSourceAdsManagers::ShowInterstitialAds)
        .Method("validateIntegration", &IronSourceAdsManagers::validateIntegration);
}

// A filled slot is returned as it is. Otherwise a live manager is adopted and renamed, and only
// when none is found and the flag is still set is a new one made. After the flag is cleared, the
// result is null if the manager is gone and no live one turns up, so callers must allow for null.
IronSourceAdsManagers* IronSourceAdsManagers::Instance() {
    if (!instance)
        if (IronSourceAdsManagers* found = FindLiveService<IronSourceAdsManagers>()) {
            instance = found;
            FirstInit() = false;
            found->gameObject()->set_name("IronSourceAdsManagers");
        }
    // The network needs no event-dispatch object here, so a plain object serves as well as a
    // template.
    if (!instance && FirstInit()) {
        // Cleared before the object is made, so a call to Instance from inside MakeService cannot
        // make a second manager.
        FirstInit() = false;
        instance = MakeService<IronSourceAdsManagers>("IronSourceAdsManagers");
    }
    return instance.get();
}

void IronSourceAdsManagers::Awake() {
    StartSDK();
    // StartSDK may have turned this object away as a duplicate; the slot then names another
    // manager, and only that one fetches.
    if (instance.get() != this) return;
    FetchIntrstitialAd();
}

void IronSourceAdsManagers::StartSDK() {
    // StartSDK is meant to run once. A repeated run, or a run while another manager holds the
    // slot, destroys the object it was called on and leaves the network alone.
    if (inited || (instance && instance.get() != this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    inited = true;
    instance = this;
    FirstInit() = false;
    engine::Object::DontDestroyOnLoad(gameObject());
    Append("Engine version " + engine::Application::version() + ", starting the ad network");
    // A key set on the component wins; AdSettings only fills an empty one. With no key at all a
    // warning is logged and Init still runs with the empty text.
    if (appKey.empty()) appKey = kits::ads::AdSettings::AppKey();
    if (appKey.empty())
        engine::Debug::LogWarning(
            "IronSourceAdsManagers: no ad app key set (CARGOTOWN_ADS_APP_KEY or services.json)");
    // The listener is set before Init so that events raised during Init are heard, and its Ref
    // makes events after this object's destruction do nothing.
    engine::Ref<IronSourceAdsManagers> self(this);
    Network().SetListener([self](const kits::ads::AdEvent& e) {
        if (self) self->OnAdEvent(e);
    });
    Network().Init(appKey, {"rewardedvideo", "interstitial", "banner"});
    if (showDebugLog) Network().SetAdaptersDebug(true);
}

void IronSourceAdsManagers::Append(const std::string& text) {
    // With showDebugLog off, the additionLogInfo listeners get nothing either, not just the log.
    if (!showDebugLog) return;
    const std::string line = "IronSourceAdsManagers." + text +
                             " --> Time:" + engine::ToString(engine::Time::realtimeSinceStartup());
    engine::Debug::Log(line);
    additionLogInfo.Invoke(line);
}

void IronSourceAdsManagers::FetchIntrstitialAd() {
    Append("Fetch IntrstitialAd");
    Network().LoadInterstitial();
}

void IronSourceAdsManagers::ShowInterstitialAds() {
    Append("ShowInterstitialAds");
    // When no ad is ready this call only starts a load; nothing is shown until ShowInterstitialAds
    // is called again.
    if (Network().IsInterstitialReady())
        Network().ShowInterstitial();
    else
        FetchIntrstitialAd();
}

bool IronSourceAdsManagers::IsInterstitialAdReady() {
    // The result is not needed: the call is there so that a manager can be brought up before the
    // network is asked.
    Instance();
    return Network().IsInterstitialReady();
}

bool IronSourceAdsManagers::IsRewardAdReady() {
    Instance();
    return Network().IsRewardedVideoAvailable();
}

void IronSourceAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
    Instance();
    // There is one slot, so a new request replaces a callback still waiting. It is filled before
    // the video starts, so the reward event finds it.
    rewardVideoCompleteCallBack = std::move(rewardCallback);
    const bool available = Network().IsRewardedVideoAvailable();
    Append("ShowRewardVideo : " + Flag(available));
    if (available) Network().ShowRewardedVideo();
}

void IronSourceAdsManagers::validateIntegration() {
    Append("validateIntegration");
    Network().ValidateIntegration();
}

void IronSourceAdsManagers::OnApplicationPause(bool paused) {
    Append("OnApplicationPause:" + Flag(paused));
    Network().OnApplicationPause(paused);
}

void IronSourceAdsManagers::OnAdEvent(const kits::ads::AdEvent& e) {
    using K = kits::ads::AdEventKind;
    const std::string failure = std::to_string(e.code) + ", description : " + e.description;
    switch (e.kind) {
        case K::BannerLoaded:
            Append("BannerAdLoadedEvent:");
            break;
        case K::BannerLoadFailed:
            Append("BannerAdLoadFailedEvent, code: " + failure);
            break;
        case K::BannerClicked:
            Append("BannerAdClickedEvent");
            break;
        case K::BannerScreenPresented:
            Append("BannerAdScreenPresentedEvent");
            break;
        case K::BannerScreenDismissed:
            Append("BannerAdScreenDismissedEvent");
            break;
        case K::BannerLeftApplication:
            Append("BannerAdLeftApplicationEvent");
            break;
        case K::InterstitialReady:
            Append("InterstitialAdReadyEvent");
            break;
        case K::InterstitialLoadFailed:
            Append("InterstitialAdLoadFailedEvent, code: " + failure);
            // With the switch off, a failed load rests until something else fetches, such as
            // ShowInterstitialAds finding no ad ready.
            if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
            break;
        case K::InterstitialShowSucceeded:
            Append("InterstitialAdShowSucceededEvent");
            break;
        case K::InterstitialShowFailed:
            Append("InterstitialAdShowFailEvent, code :  " + failure);
            // Unlike a failed load, a failed show fetches again whatever the switch says.
            FetchIntrstitialAd();
            break;
        case K::InterstitialClicked:
            Append("InterstitialAdClickedEvent");
            break;
        case K::InterstitialOpened:
            Append("InterstitialAdOpenedEvent");
            break;
        case K::InterstitialClosed:
            Append("InterstitialAdClosedEvent");
            // The shown ad is used up, so the next one is loaded now to be ready for the next
            // show.
            FetchIntrstitialAd();
            break;
        case K::InterstitialRewarded:
            Append("InterstitialAdRewardedEvent");
            break;
        case K::RewardedVideoRewarded: {
            Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(e.rewardAmount) +
                   " name = " + e.rewardName);
            Append("ShowRewardVideo : Complete  ");
            // The slot is emptied before the callback runs, so one request pays once, and a
            // callback that calls ShowRewardAd again keeps its newly stored one. The explicit
            // nullptr is needed because a moved-from std::function is not sure to be empty.
            auto callback = std::move(rewardVideoCompleteCallBack);
            rewardVideoCompleteCallBack = nullptr;
            if (callback) engine::SafeCall(this, "reward callback", callback);
            break;
        }
        case K::RewardedVideoShowFailed:
            Append("RewardedVideoAdShowFailedEvent, code :  " + failure);
            break;
        case K::RewardedVideoClicked:
            Append("RewardedVideoAdClickedEvent, name = " + e.rewardName);
            break;
        case K::RewardedVideoAvailabilityChanged:
            Append("RewardedVideoAvailabilityChangedEvent, value = " + Flag(e.available));
            break;
        case K::RewardedVideoOpened:
            Append("RewardedVideoAdOpenedEvent");
            break;
        // Closing leaves the stored callback in place, so a reward event that comes after it still
        // pays out.
        case K::RewardedVideoClosed:
            Append("RewardedVideoAdClosedEvent");
            break;
        case K::RewardedVideoStarted:
            Append("RewardedVideoAdStartedEvent");
            break;
        case K::RewardedVideoEnded:
            Append("RewardedVideoAdEndedEvent");
            break;
    }
}

}  // namespace game
