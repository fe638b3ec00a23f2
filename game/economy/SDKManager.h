#pragma once
// The services facade: the one door through which the game asks for advertisements, the
// more-games page and the publisher's pages. It keeps no ad machinery of its own: the
// ad-mediation manager, the promotion manager with its more-games page and the analytics
// counters do the work. It owns the two persistent ad switches ("IsBannerOpen",
// "IsInterstitialOpen") and makes sure the services it needs exist. One facade per run, kept
// across scene changes; a second one destroys itself.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/PublisherInfos.h"
#include "game/economy/SDKComponent.h"
#include "game/promotion/MoreGameDialogType.h"

namespace game {

class SDKManager : public engine::MonoBehaviour {
    ENGINE_OBJECT(SDKManager, engine::MonoBehaviour)
  public:
    static void Reflect(engine::TypeBuilder<SDKManager>& t);

    enum class InterstitialAdsType {
        InterstitialHouseAd = 0,            // the promotion client's house interstitial
        InterstitialAd = 1,                 // the ad network's interstitial
        FullScreenInterstitialHouseAd = 2,  // the promotion client's full-screen one
    };

    // What the one-argument ShowInterstitialAds passes on as its re-targeting flag.
    bool showHouseAdWhileNoInterstitialAds = false;
    // Banner switch, loaded from "IsBannerOpen" when the facade is made.
    bool isAdmobBannerOpen = true;
    // Interstitial switch, loaded from "IsInterstitialOpen".
    bool isAdmobInterstitialOpen = true;
    engine::Ref<PublisherInfos> publisherInfos;
    // Rewarded when the current rewarded video pays; replaced by each request.
    engine::Ref<SDKComponent> rewardResultMessTarget;

    // The facade: found in the loaded scenes, else made once from the packaged template
    // "SDKManager", else as a new object "SDKManager". Null only once the facade made in
    // this run has been destroyed.
    static SDKManager* Instance();

    bool IsInterstitialAdReady() const;
    bool IsInterstitialHouseAdReady() const;
    bool IsFullScreenInterstitialHouseAdReady() const;
    bool IsRewardAdReady() const;

    void CloseAdMobeBannerAllTheTime();
    void OpenAdMobeBannerAllTheTime();
    void CloseAdMobeInterstitialAllTheTime();
    void OpenAdMobeInterstitialAllTheTime();
    // FreashData on every active SDKComponent of the loaded scenes.
    void FreashSDKComponents();

    // The break-time interstitial: the first ready of the network interstitial, the
    // more-games page (unless ignored), the house interstitial, the full-screen house
    // interstitial and (with the switch on and when allowed) a rewarded video that pays
    // nobody. Each choice is counted under `menuAnalyticsName`; nothing ready, nothing shown.
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList,
                                                    const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    void ShowInterstitialAds(InterstitialAdsType adType) {
        ShowInterstitialAds(adType, showHouseAdWhileNoInterstitialAds);
    }
    void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType) const;

    void WatchRewardAd(SDKComponent* target);
    void WatchRewardAdComplete();

    static bool CheckMoreGameHadLoadZelvar(MoreGameDialogType dialogType);
    // Counts the keyword's taps, then opens the publisher page or the more-games page.
    void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                       const std::string& keyWrod);
    void OpenTwitter();
    void OpenFacebook();

    static const char* ToString(InterstitialAdsType type);

  protected:
    void Awake() override;

  private:
    static engine::Ref<SDKManager> instance;
    void OpenPublisherPage();
    void OpenGameList(MoreGameDialogType dialogType);
};

}  // namespace game
