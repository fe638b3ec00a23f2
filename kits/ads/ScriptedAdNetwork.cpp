/*
 * Stands in for a real network in tests by writing game calls to `calls` and turning the test's
 * script into posted events. The Fill, Fail and Set methods change a public flag at once and post
 * the matching event, so a ready query sees the new state before the event is handed out. The two
 * Show methods read those flags to choose between the events of a shown ad and a single failure
 * event.
 */
#include "kits/ads/ScriptedAdNetwork.h"

#include <algorithm>

namespace kits::ads {

// Compares the whole entry, arguments included: after LoadBanner(Banner,Top) is recorded,
// Count("LoadBanner") gives 0 and Count("LoadBanner(Banner,Top)") gives 1.
int ScriptedAdNetwork::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void ScriptedAdNetwork::FillInterstitial() {
    interstitialReady = true;
    Post({AdEventKind::InterstitialReady});
}

void ScriptedAdNetwork::FailInterstitialLoad(int code, std::string description) {
    interstitialReady = false;
    AdEvent e{AdEventKind::InterstitialLoadFailed};
    e.code = code;
    e.description = std::move(description);
    Post(std::move(e));
}

void ScriptedAdNetwork::SetRewardedVideoAvailable(bool available) {
    rewardedVideoAvailable = available;
    AdEvent e{AdEventKind::RewardedVideoAvailabilityChanged};
    e.available = available;
    Post(std::move(e));
}

// Posts the reward before the end and close events, so a listener that acts on the close has
// already had its reward. It doesn't look at whether a video was shown.
void ScriptedAdNetwork::CompleteRewardedVideo(std::string rewardName, int amount) {
    AdEvent e{AdEventKind::RewardedVideoRewarded};
    e.rewardName = std::move(rewardName);
    e.rewardAmount = amount;
    Post(std::move(e));
    Post({AdEventKind::RewardedVideoEnded});
    Post({AdEventKind::RewardedVideoClosed});
}

void ScriptedAdNetwork::FillBanner() {
    bannerLoaded = true;
    Post({AdEventKind::BannerLoaded});
}

void ScriptedAdNetwork::Init(const std::string& key, const std::vector<std::string>& adUnits) {
    (void)adUnits;
    appKey = key;
    calls.push_back("Init");
}

void ScriptedAdNetwork::SetAdaptersDebug(bool on) {
    calls.push_back(on ? "SetAdaptersDebug(true)" : "SetAdaptersDebug(false)");
}

void ScriptedAdNetwork::ValidateIntegration() {
    calls.push_back("ValidateIntegration");
}

void ScriptedAdNetwork::OnApplicationPause(bool paused) {
    calls.push_back(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
}

void ScriptedAdNetwork::LoadInterstitial() {
    calls.push_back("LoadInterstitial");
}

void ScriptedAdNetwork::ShowInterstitial() {
    calls.push_back("ShowInterstitial");
    if (!interstitialReady) {
        AdEvent e{AdEventKind::InterstitialShowFailed};
        e.code = 509;
        e.description = "No ads to show";
        Post(std::move(e));
        return;
    }
    // Cleared before the events are posted: a second show without a new FillInterstitial takes the
    // failure path above.
    interstitialReady = false;
    Post({AdEventKind::InterstitialOpened});
    Post({AdEventKind::InterstitialShowSucceeded});
    Post({AdEventKind::InterstitialClosed});
}

// Unlike an interstitial, a shown video stays available until the test calls
// SetRewardedVideoAvailable(false), and nothing is paid or closed here.
void ScriptedAdNetwork::ShowRewardedVideo() {
    calls.push_back("ShowRewardedVideo");
    if (!rewardedVideoAvailable) {
        AdEvent e{AdEventKind::RewardedVideoShowFailed};
        e.code = 509;
        e.description = "No ads to show";
        Post(std::move(e));
        return;
    }
    Post({AdEventKind::RewardedVideoOpened});
    Post({AdEventKind::RewardedVideoStarted});
}

void ScriptedAdNetwork::LoadBanner(BannerSize size, BannerPosition position) {
    // A size other than Banner is written as Smart and a position other than Top as Bottom, for
    // example "LoadBanner(Smart,Bottom)".
    calls.push_back(std::string("LoadBanner(") + (size == BannerSize::Banner ? "Banner" : "Smart") +
                    (position == BannerPosition::Top ? ",Top)" : ",Bottom)"));
}

void ScriptedAdNetwork::DisplayBanner() {
    calls.push_back("DisplayBanner");
}

void ScriptedAdNetwork::HideBanner() {
    calls.push_back("HideBanner");
}

void ScriptedAdNetwork::DestroyBanner() {
    calls.push_back("DestroyBanner");
    // Hiding leaves the banner loaded; only destroying it clears the flag.
    bannerLoaded = false;
}

}  // namespace kits::ads
