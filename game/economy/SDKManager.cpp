/*
 * Routes the game's requests for ads, the more-games page and the publisher's pages to the
 * managers that do the work. Instance() finds or makes the single facade, and Awake claims the
 * slot, loads the two saved switches and brings up the other services. ShowInterstitialAds tests
 * the interstitial switch, then may let DetectTargetAdType change the kind. A rewarded video takes
 * two steps: WatchRewardAd stores the component to pay and hands over a callback, and
 * WatchRewardAdComplete pays it.
 */
#include "game/economy/SDKManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/math/TextFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/AppVersionAction.h"
#include "game/core/ServiceObject.h"
#include "game/economy/AnalyticsEvent.h"
#include "game/economy/FirebaseSington.h"
#include "game/economy/IronSourceAdsManagers.h"
#include "game/promotion/ZelvarMoreGamesList.h"
#include "game/promotion/ZelvarSystemManagers.h"

namespace game {

namespace {

// The facade is made at most once a run.
struct SDKManagerRun final : engine::EngineSystem {
    // True until a facade has been found, made or woken. Nothing sets it back, so a destroyed
    // facade is not replaced by a newly made one in the same run.
    bool firstInit = true;
};

bool& FirstInit() {
    return engine::Engine::Get().GetOrAddSystem<SDKManagerRun>(1000)->firstInit;
}

std::string Flag(bool b) {
    return b ? "True" : "False";
}

std::string Now() {
    return engine::ToString(engine::Time::time());
}

// The ad switches persist across runs.
void SaveSwitch(const char* key, bool& field, bool on, const char* method) {
    // The stored value and the live field change together, so the running game and the next start
    // agree. No component is told: refreshing them takes a separate call to FreashSDKComponents.
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    field = on;
    engine::Debug::Log(std::string("SDKManager - ") + method + "() Fired");
}

}  // namespace

engine::Ref<SDKManager> SDKManager::instance;

void SDKManager::Reflect(engine::TypeBuilder<SDKManager>& t) {
    t.Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
        .Field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen)
        .Field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen)
        .Field("publisherInfos", &SDKManager::publisherInfos)
        .Method("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime)
        .Method("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime)
        .Method("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime)
        .Method("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime)
        .Method("OpenTwitter", &SDKManager::OpenTwitter)
        .Method("OpenFacebook", &SDKManager::OpenFacebook);
}

// While the slot is empty each call searches first, so a facade placed in a scene is adopted even
// after an earlier one was destroyed. Making one is allowed only while FirstInit() is still true,
// so callers must be ready for null.
SDKManager* SDKManager::Instance() {
    if (!instance)
        if (SDKManager* found = FindLiveService<SDKManager>()) {
            instance = found;
            FirstInit() = false;
        }
    if (!instance && FirstInit()) {
        // Cleared before the make, so a call to Instance() that arrives while the service is being
        // built cannot start a second one.
        FirstInit() = false;
        instance = MakeService<SDKManager>("SDKManager");
    }
    return instance.get();
}

void SDKManager::Awake() {
    // A second facade removes its whole object and leaves before it reads the switches or touches
    // another service. If Instance() found this object before it woke, the slot already holds
    // this, and the set-up below must still run; hence the comparison.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    FirstInit() = false;
    engine::Object::DontDestroyOnLoad(gameObject());
    // The field's current value is the default, so the template decides until a switch is first
    // saved. With the banner off in the template and nothing stored, the result is 0 and it stays
    // off; a stored 1 turns it on.
    isAdmobBannerOpen = engine::PlayerPrefs::GetInt("IsBannerOpen", isAdmobBannerOpen ? 1 : 0) != 0;
    isAdmobInterstitialOpen =
        engine::PlayerPrefs::GetInt("IsInterstitialOpen", isAdmobInterstitialOpen ? 1 : 0) != 0;
    // These calls are made to bring the services up, and their results are dropped. The slot is
    // already filled, so a service that asks for the facade while waking gets this one.
    FirebaseSington::Sington();
    IronSourceAdsManagers::Instance();
    ZelvarSystemManagers::Instance();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

bool SDKManager::IsInterstitialAdReady() const {
    return IronSourceAdsManagers::IsInterstitialAdReady();
}

bool SDKManager::IsInterstitialHouseAdReady() const {
    return ZelvarSystemManagers::Instance()->IsZelvarInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() const {
    return ZelvarSystemManagers::Instance()->IsZelvarFullScreenInterstitialReady();
}

bool SDKManager::IsRewardAdReady() const {
    return IronSourceAdsManagers::IsRewardAdReady();
}

void SDKManager::CloseAdMobeBannerAllTheTime() {
    SaveSwitch("IsBannerOpen", isAdmobBannerOpen, false, "CloseAdMobeBannerAllTheTime");
}

void SDKManager::OpenAdMobeBannerAllTheTime() {
    SaveSwitch("IsBannerOpen", isAdmobBannerOpen, true, "OpenAdMobeBannerAllTheTime");
}

void SDKManager::CloseAdMobeInterstitialAllTheTime() {
    SaveSwitch("IsInterstitialOpen", isAdmobInterstitialOpen, false,
               "CloseAdMobeInterstitialAllTheTime");
}

void SDKManager::OpenAdMobeInterstitialAllTheTime() {
    SaveSwitch("IsInterstitialOpen", isAdmobInterstitialOpen, true,
               "OpenAdMobeInterstitialAllTheTime");
}

void SDKManager::FreashSDKComponents() {
    // Gathered as Refs first, because a FreashData override may destroy other components in the
    // list; a destroyed one then tests false and is skipped.
    std::vector<engine::Ref<SDKComponent>> components;
    for (SDKComponent* c : engine::FindObjectsOfType<SDKComponent>())
        components.emplace_back(c);
    for (auto& c : components)
        if (c) engine::SafeCall(c.get(), "FreashData", [&] { c->FreashData(); });
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                     const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    SDKManager* sdk = Instance();
    if (!sdk) return;
    using T = InterstitialAdsType;
    if (sdk->IsInterstitialAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "interstitial popup times {0}");
        // The kind has just been tested for readiness, so false keeps ShowInterstitialAds from
        // swapping it. The same holds for both house interstitials below.
        sdk->ShowInterstitialAds(T::InterstitialAd, false);
    } else if (!ignoreMoreGameList && ZelvarMoreGamesList::Instance()->readyToShow()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house-ad page popup times {0}");
        ZelvarMoreGamesList::Instance()->ShowAndCheckRightNow(nullptr, nullptr);
    } else if (sdk->IsInterstitialHouseAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
        sdk->ShowInterstitialAds(T::InterstitialHouseAd, false);
    } else if (sdk->IsFullScreenInterstitialHouseAdReady()) {
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "house interstitial popup times {0}");
        sdk->ShowInterstitialAds(T::FullScreenInterstitialHouseAd, false);
    } else if (sdk->isAdmobInterstitialOpen && allowUseRewardAdForInterstitial &&
               sdk->IsRewardAdReady()) {
        // This branch tests the switch itself, since WatchRewardAd does not pass through
        // ShowInterstitialAds.
        AnalyticsEvent::LogEventCount(menuAnalyticsName, "reward interstitial popup times {0}");
        sdk->WatchRewardAd(nullptr);
    }
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType,
                                     bool autoDetectAdStateAndChangeType) {
    // Logged before the switch is tested, so a refused request leaves a trace too.
    engine::Debug::Log("ShowInterstitialAds : " + Flag(isAdmobInterstitialOpen) +
                       " --> ad type :" + ToString(adType) +
                       ", interstital Ad State: " + Flag(IsInterstitialAdReady()) +
                       ", autoDetectAdStateAndChangeType:" + Flag(autoDetectAdStateAndChangeType) +
                       ", --> Time : " + Now());
    if (!isAdmobInterstitialOpen) return;
    // Without re-targeting, the asked kind is used whether or not it is ready; for the network
    // kind the manager then asks for a load instead of showing one.
    if (autoDetectAdStateAndChangeType) adType = DetectTargetAdType(adType);
    ZelvarSystemManagers* promotion = ZelvarSystemManagers::Instance();
    switch (adType) {
        case InterstitialAdsType::InterstitialAd:
            IronSourceAdsManagers::Instance()->ShowInterstitialAds();
            break;
        case InterstitialAdsType::InterstitialHouseAd:
            if (promotion->enableZelvar) promotion->ShowInterstitialAds();
            break;
        case InterstitialAdsType::FullScreenInterstitialHouseAd:
            if (promotion->enableZelvar) promotion->ShowFullScreenInterstitialAds();
            break;
    }
}

// Each source prefers itself, then the other ready kinds in its own order; the house kinds try
// each other before the network. With nothing ready the source comes back unchanged. For example,
// source InterstitialAd with n false and h and f true first gives InterstitialHouseAd; a draw of
// 30 then turns it into FullScreenInterstitialHouseAd, while a draw of 80 leaves it.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType source) const {
    using T = InterstitialAdsType;
    const bool n = IsInterstitialAdReady();
    const bool h = IsInterstitialHouseAdReady();
    const bool f = IsFullScreenInterstitialHouseAdReady();
    T target = source;
    switch (source) {
        case T::InterstitialAd:
            target = n   ? T::InterstitialAd
                     : h ? T::InterstitialHouseAd
                     : f ? T::FullScreenInterstitialHouseAd
                         : T::InterstitialAd;
            break;
        case T::InterstitialHouseAd:
            target = h   ? T::InterstitialHouseAd
                     : f ? T::FullScreenInterstitialHouseAd
                     : n ? T::InterstitialAd
                         : T::InterstitialHouseAd;
            break;
        case T::FullScreenInterstitialHouseAd:
            target = f   ? T::FullScreenInterstitialHouseAd
                     : h ? T::InterstitialHouseAd
                     : n ? T::InterstitialAd
                         : T::FullScreenInterstitialHouseAd;
            break;
    }
    // A network target takes no draw, since && stops at its first test. The else below matters:
    // with two separate ifs and both house kinds ready, the second would undo the first swap.
    if (target != T::InterstitialAd && engine::Random::Range(0, 100) <= 50) {
        // A house kind may give way to the other house kind when that one is ready too.
        if (target == T::FullScreenInterstitialHouseAd && h)
            target = T::InterstitialHouseAd;
        else if (target == T::InterstitialHouseAd && f)
            target = T::FullScreenInterstitialHouseAd;
    }
    engine::Debug::Log("DetectTargetAdType: Ad State " + Flag(n) + ", " + Flag(h) + ", " + Flag(f) +
                       ", SourceType" + ToString(source) + ", TargetType " + ToString(target) +
                       " -- -> Time : " + Now());
    return target;
}

void SDKManager::WatchRewardAd(SDKComponent* target) {
    // Stored before the request, so the callback finds its target whenever it fires. A newer
    // request replaces both the target and the pending callback, so the latest asker is the one
    // paid.
    rewardResultMessTarget = target;
    // Captured as a Ref instead of a bare this, because the callback may outlive the facade.
    engine::Ref<SDKManager> self(this);
    IronSourceAdsManagers::Instance()->ShowRewardAd([self] {
        if (self) self->WatchRewardAdComplete();
    });
}

void SDKManager::WatchRewardAdComplete() {
    // A null target, or one destroyed while the video ran, gets no hook call; the outcome is only
    // logged.
    if (rewardResultMessTarget)
        rewardResultMessTarget->OnRewardAdCompleted();
    else
        engine::Debug::LogError("Null Error rewardResultMessTarget" + Now());
}

bool SDKManager::CheckMoreGameHadLoadZelvar(MoreGameDialogType dialogType) {
    // The splash list is judged by whether its page can be shown now, other dialog types by
    // whether the game list has loaded.
    if (dialogType == MoreGameDialogType::SplashMoreGameList)
        return ZelvarMoreGamesList::Instance()->readyToShow();
    return ZelvarSystemManagers::Instance()->hasLoadZelvarGameList;
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                               const std::string& keyWrod) {
    if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
    if (publisherPageFlag || !ZelvarSystemManagers::Instance()->hasLoadZelvarGameList)
        OpenPublisherPage();
    else
        OpenGameList(dialogType);
}

void SDKManager::OpenPublisherPage() {
    ZelvarSystemManagers* promotion = ZelvarSystemManagers::Instance();
    // The promotion client's account page needs both an address and enableZelvar; failing either,
    // the template's publisher data is used.
    if (!promotion->flagInfo.account_url.empty() && promotion->enableZelvar)
        promotion->OpenZelvarMoreGames(true);
    else if (publisherInfos)
        publisherInfos->GoToPublisherPage();
    else
        engine::Debug::LogWarning("SDKManager: no publisher page is set", this);
}

void SDKManager::OpenGameList(MoreGameDialogType dialogType) {
    engine::Debug::Log("OpenGameList");
    ZelvarSystemManagers* promotion = ZelvarSystemManagers::Instance();
    if (!promotion->enableZelvar) return;
    if (dialogType == MoreGameDialogType::SplashMoreGameList) {
        // The page is handed a callback that opens the publisher page; the Ref makes it do nothing
        // once the facade is gone.
        engine::Ref<SDKManager> self(this);
        ZelvarMoreGamesList::Instance()->ShowAndCheck(
            nullptr,
            [self] {
                if (self) self->OpenPublisherPage();
            },
            false);
    } else {
        promotion->OpenZelvarMoreGames(false);
    }
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName("OpenTwitterWebsite");
    if (publisherInfos)
        publisherInfos->OpenTwitterWebsite();
    else
        engine::Debug::LogWarning("SDKManager: no social pages are set", this);
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName("OpenFacebookWebsite");
    if (publisherInfos)
        publisherInfos->OpenFacebookWebsite();
    else
        engine::Debug::LogWarning("SDKManager: no social pages are set", this);
}

const char* SDKManager::ToString(InterstitialAdsType type) {
    switch (type) {
        case InterstitialAdsType::InterstitialHouseAd:
            return "InterstitialHouseAd";
        case InterstitialAdsType::InterstitialAd:
            return "InterstitialAd";
        case InterstitialAdsType::FullScreenInterstitialHouseAd:
            return "FullScreenInterstitialHouseAd";
    }
    return "InterstitialAd";
}

}  // namespace game
