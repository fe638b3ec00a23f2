#pragma once
// What an ad network tells the game: loads, shows, clicks and rewards, each with the details
// the network gives (an error code and text, a placement's reward, an availability flag).
#include <string>

namespace kits::ads {

enum class AdEventKind {
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialOpened,
    InterstitialClosed,
    InterstitialRewarded,
    RewardedVideoRewarded,
    RewardedVideoShowFailed,
    RewardedVideoClicked,
    RewardedVideoAvailabilityChanged,
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoStarted,
    RewardedVideoEnded,
};

struct AdEvent {
    AdEvent(AdEventKind k = AdEventKind::InterstitialReady) : kind(k) {}

    AdEventKind kind;
    int code = 0;             // failures
    std::string description;  // failures
    bool available = false;   // availability changes
    std::string rewardName;   // rewards and clicks of a placement
    int rewardAmount = 0;
};

}  // namespace kits::ads
