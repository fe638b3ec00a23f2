// The ad network stand-ins: events come on a later frame, never inside the call that caused
// them; the scripted network plays what a test asks; the demo network has nothing yet; the
// app key is a setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/File.h"
#include "kits/ads/AdSettings.h"
#include "kits/ads/AdsSystem.h"
#include "kits/ads/DemoAdNetwork.h"
#include "kits/ads/ScriptedAdNetwork.h"
#include "tests/support/TestEngine.h"

namespace {

using kits::ads::AdEvent;
using kits::ads::AdEventKind;
using kits::ads::AdsSystem;
using kits::ads::ScriptedAdNetwork;

// Checks when ad events are delivered and where the app key comes from. SetUp installs a scripted
// network whose listener notes the kind of every event; a test then triggers something, confirms
// that nothing was heard yet, and runs frames to let the events through. Game code can therefore
// rely on no listener being called from within its own call to the network.
class AdNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Install takes over ownership and hands back a plain pointer of the concrete type, which
        // gives the tests access to the scripting calls.
        net = AdsSystem::Get().Install(std::make_unique<ScriptedAdNetwork>());
        net->SetListener([this](const AdEvent& e) { heard.push_back(e.kind); });
    }
    testsupport::TestEngine env;
    ScriptedAdNetwork* net = nullptr;
    std::vector<AdEventKind> heard;
};

TEST_F(AdNetworkTest, EventsArriveOnTheNextFrameInTheOrderPosted) {
    net->interstitialReady = true;
    net->ShowInterstitial();
    EXPECT_TRUE(heard.empty());
    // Showing uses up the loaded ad at once, although the events about it come a frame later.
    EXPECT_FALSE(net->IsInterstitialReady());
    env.Frames(1);
    EXPECT_EQ(heard, (std::vector<AdEventKind>{AdEventKind::InterstitialOpened,
                                               AdEventKind::InterstitialShowSucceeded,
                                               AdEventKind::InterstitialClosed}));
    // Showing with nothing loaded is a failed show, told later as well.
    heard.clear();
    net->ShowInterstitial();
    env.Frames(1);
    EXPECT_EQ(heard, std::vector<AdEventKind>{AdEventKind::InterstitialShowFailed});
}

TEST_F(AdNetworkTest, WhatAListenerCausesWaitsForTheFrameAfter) {
    std::vector<int> frames;
    net->SetListener([&](const AdEvent& e) {
        frames.push_back(engine::Time::frameCount());
        // Causes a new event while one is being delivered. Only the ready event does so, which
        // keeps the failure event from setting off another.
        if (e.kind == AdEventKind::InterstitialReady) net->FailInterstitialLoad(3, "no fill");
    });
    net->FillInterstitial();
    const int posted = engine::Time::frameCount();
    env.Frames(3);
    // With the fill posted in frame 5, the ready event is heard in 6 and the failure it causes in
    // 7. Delivering both in one frame would give 6 twice.
    EXPECT_EQ(frames, (std::vector<int>{posted + 1, posted + 2}));
}

TEST_F(AdNetworkTest, TheDemoNetworkHasNothingToShowAndSaysNothing) {
    auto* demo = AdsSystem::Get().Install(std::make_unique<kits::ads::DemoAdNetwork>());
    demo->SetListener([this](const AdEvent& e) { heard.push_back(e.kind); });
    demo->Init("", {"rewardedvideo", "interstitial", "banner"});
    demo->LoadInterstitial();
    demo->LoadBanner(kits::ads::BannerSize::Smart, kits::ads::BannerPosition::Top);
    // Many more frames than an event needs to arrive, so silence here means that nothing was
    // posted.
    env.Frames(60);
    EXPECT_TRUE(demo->started());
    EXPECT_FALSE(demo->IsInterstitialReady());
    EXPECT_FALSE(demo->IsRewardedVideoAvailable());
    EXPECT_TRUE(heard.empty());
}

TEST_F(AdNetworkTest, TheAppKeyComesFromTheEnvironmentElseTheDataFolder) {
    ::unsetenv("CARGOTOWN_ADS_APP_KEY");
    EXPECT_EQ(kits::ads::AdSettings::AppKey(), "");
    ASSERT_TRUE(engine::File::WriteAllText(env.dataDir() / "services.json",
                                           R"({"adsAppKey": "5ca1ab1e"})"));
    EXPECT_EQ(kits::ads::AdSettings::AppKey(), "5ca1ab1e");
    ::setenv("CARGOTOWN_ADS_APP_KEY", "0ddba11e", 1);
    // The file from the step above is still there, so this shows that the environment variable
    // wins over it.
    EXPECT_EQ(kits::ads::AdSettings::AppKey(), "0ddba11e");
    ::unsetenv("CARGOTOWN_ADS_APP_KEY");
    // Valid JSON, but an array where an object is expected: it counts as having no key and logs no
    // error. The changed answer also shows that the file is read again, not remembered.
    ASSERT_TRUE(engine::File::WriteAllText(env.dataDir() / "services.json", R"(["no"])"));
    EXPECT_EQ(kits::ads::AdSettings::AppKey(), "");
    EXPECT_EQ(env.log().Errors(), 0);
}

}  // namespace
