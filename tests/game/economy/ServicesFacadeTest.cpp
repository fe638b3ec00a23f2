// The services facade: how it comes to be, the break-time interstitial choice with its
// switches and counts, the rewarded road, and the pages it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/platform/File.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppVersionAction.h"
#include "game/economy/FirebaseSington.h"
#include "game/economy/IronSourceAdsManagers.h"
#include "game/economy/SDKManager.h"
#include "game/promotion/MoreGameButton.h"
#include "game/promotion/ZelvarMoreGamesList.h"
#include "game/promotion/ZelvarSystemManagers.h"
#include "kits/ads/AdsSystem.h"
#include "kits/ads/ScriptedAdNetwork.h"
#include "kits/analytics/AnalyticsSystem.h"
#include "kits/analytics/RecordingAnalytics.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace game;
using kits::ads::ScriptedAdNetwork;
using kits::analytics::RecordingAnalytics;

// Counts its reward callbacks, so a test can tell which asker was paid and how often. It derives
// from SDKComponent to be accepted by WatchRewardAd.
class Rewarded : public SDKComponent {
    ENGINE_OBJECT(Rewarded, SDKComponent)
  public:
    int rewards = 0;
    void OnRewardAdCompleted() override { ++rewards; }
};

class ServicesFacadeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Register<Rewarded>();
        net = kits::ads::AdsSystem::Get().Install(std::make_unique<ScriptedAdNetwork>());
        analytics =
            kits::analytics::AnalyticsSystem::Get().Install(std::make_unique<RecordingAnalytics>());
        // Past the start-up hold-back, so that events go out when raised.
        env.RunRealSeconds(10.0);
    }

    // As a member it is constructed before SetUp runs, so the engine is there when the recorders
    // are installed.
    testsupport::TestEngine env;
    // Both pointers are only borrowed; the ads and analytics systems take ownership in Install.
    ScriptedAdNetwork* net = nullptr;
    RecordingAnalytics* analytics = nullptr;
};

// The page ready to show: the promotion client has its game list.
void MakePageReady() {
    // The flag is raised by hand in place of loading a list, and before the check, so that the
    // check finds the list already there.
    ZelvarSystemManagers::Instance()->hasLoadZelvarGameList = true;
    ZelvarMoreGamesList::Instance()->CheckGameListReadyToShow();
}

int Count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST_F(ServicesFacadeTest, MadeFromItsTemplateWithTheServicesItNeedsAndKeptAcrossScenes) {
    // Stored before the first Instance() call, because the facade takes its switch from the
    // preferences while it is made. A 0 here gives isAdmobInterstitialOpen false, while the banner
    // switch, with nothing stored, stays on.
    engine::PlayerPrefs::SetInt("IsInterstitialOpen", 0);
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name(), "SDKManager");
    ASSERT_TRUE(sdk->publisherInfos);
    EXPECT_EQ(sdk->publisherInfos->AndroidPublisherName, "QuorvanGames");
    EXPECT_FALSE(sdk->isAdmobInterstitialOpen);
    EXPECT_TRUE(sdk->isAdmobBannerOpen);
    EXPECT_NE(engine::GameObject::Find("FirebaseSington"), nullptr);
    EXPECT_NE(engine::GameObject::Find("IronSourceAdsManagers"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ZelvarSystemManagers"), nullptr);
    EXPECT_NE(engine::FindObjectOfType<AppVersionAction>(), nullptr);
    // No frame has run since the facade was made, so the ad network is started and the first
    // interstitial requested within Instance() itself.
    EXPECT_EQ(net->Count("Init"), 1);
    EXPECT_EQ(net->Count("LoadInterstitial"), 1);

    // The reference turns false once its object is destroyed, so it can tell a kept facade from
    // one made anew after the scene change. Init still counted once below means the network was
    // not started a second time.
    const engine::Ref<SDKManager> kept(sdk);
    engine::SceneManager::LoadScene("Loading");
    env.Frames(2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SDKManager::Instance(), kept.get());
    EXPECT_EQ(engine::FindObjectsOfType<SDKManager>().size(), 1u);
    EXPECT_EQ(net->Count("Init"), 1);
}

TEST_F(ServicesFacadeTest, OneInTheSceneIsFoundAndASecondDestroysItself) {
    auto* placed = engine::GameObject::Create("PlacedFacade");
    // A facade already in the scene is taken as the instance, and no second one is made from the
    // template.
    placed->AddComponent<SDKManager>();
    EXPECT_EQ(SDKManager::Instance()->gameObject(), placed);

    // Held through a reference because the object is gone after the next frame, when a plain
    // pointer could no longer be tested.
    const engine::Ref<engine::GameObject> second(engine::GameObject::Create("SecondFacade"));
    second->AddComponent<SDKManager>();
    env.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SDKManager::Instance()->gameObject(), placed);
    // The duplicate left no second ads manager behind.
    EXPECT_EQ(engine::FindObjectsOfType<IronSourceAdsManagers>().size(), 1u);

    // Made once a run: gone for good once destroyed.
    engine::Object::Destroy(placed);
    env.Frames(1);
    // Instance() can return null, so a caller that may run after the facade's destruction has to
    // check the result.
    EXPECT_EQ(SDKManager::Instance(), nullptr);
}

TEST_F(ServicesFacadeTest, WithoutItsTemplateItIsANewObjectWithNoPagesToOpen) {
    // Points the asset root at the fixtures, where the facade finds no template. It then falls
    // back to a bare object, and publisherInfos, which the template would fill, stays empty.
    testsupport::AssetRootScope fixtures;
    engine::RecordingUrlOpener urls;
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name(), "SDKManager");
    EXPECT_FALSE(sdk->publisherInfos);
    sdk->OpenTwitter();
    // Without publisher infos both calls return quietly: no page is opened and no error is logged.
    sdk->OpenMoreGames(true, MoreGameDialogType::SplashMoreGameList, "");
    EXPECT_TRUE(urls.opened().empty());
    EXPECT_EQ(env.log().Errors(), 0);
}

TEST_F(ServicesFacadeTest, ATemplateWithoutItsComponentIsLoggedAndAPlainObjectServesInstead) {
    // Declared before the scope that points at it, so it is destroyed after that scope and the
    // asset root never names a directory already gone.
    testsupport::TempDir assets;
    std::filesystem::copy_file(testsupport::FixtureAssetsDir() / "ProjectSettings.json",
                               assets.path() / "ProjectSettings.json");
    std::filesystem::create_directories(assets.path() / "Resources");
    // Both templates load properly but hold one object with no components, which is a different
    // case from a template that cannot be found.
    for (const char* name : {"IronSourceAdsManagers", "ZelvarSystemManagers"})
        ASSERT_TRUE(engine::File::WriteAllText(
            assets.path() / "Resources" / (std::string(name) + ".prefab.json"),
            R"({"objects": [{"id": 1, "name": "Empty", "components": []}]})"));
    testsupport::AssetRootScope scope(assets.path());

    IronSourceAdsManagers* ads = IronSourceAdsManagers::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->gameObject()->name(), "IronSourceAdsManagers");
    // The plain object is remembered as the instance; a second call does not go through the failed
    // template again.
    EXPECT_EQ(IronSourceAdsManagers::Instance(), ads);
    ZelvarSystemManagers* promotion = ZelvarSystemManagers::Instance();
    ASSERT_NE(promotion, nullptr);
    EXPECT_EQ(promotion->gameObject()->name(), "ZelvarSystemManagers");
    // The copy made from the template must not stay in the scene once the plain object replaces
    // it.
    EXPECT_EQ(engine::GameObject::Find("Empty"), nullptr);
    EXPECT_TRUE(
        env.log().Contains("The template IronSourceAdsManagers has no IronSourceAdsManagers"));
    // One error for each of the two templates, and none for the repeated Instance() call.
    EXPECT_EQ(env.log().Errors(), 2);
}

// One row of the choice table: the state before the call, its arguments, then the expected
// outcome. Rows are filled by position, so a field added or moved here must be moved in each row
// as well; with so many bools side by side the compiler would not notice a swap.
struct Choice {
    const char* what;
    bool networkReady, pageReady, rewardReady;
    // switchOn is the facade's interstitial switch; the other two are passed to the call as
    // arguments.
    bool switchOn, ignoreMoreGameList, allowReward;
    const char* menu;
    // The analytics event sent ("" for none) and what is shown.
    const char* event;
    bool interstitialShown, pageShown, rewardShown;
};

TEST(ServicesFacadeChoice, TheBreakTimeInterstitialIsTheFirstReadyKindInOrder) {
    // The order is network, page, reward. In "page next" the network is not ready while page and
    // reward both are, and the page wins. "page ignored: reward" differs from it in
    // ignoreMoreGameList, which passes over the ready page and lets the reward through. The switch
    // holds back the network ad and the reward but not the page. With the switch off a ready
    // network ad is still counted, whereas a refused reward is not.
    const Choice table[] = {
        {"network first", true, true, true, true, false, true, "Splash",
         "Splash_interstitial_popup_times_1", true, false, false},
        {"switch off: counted, not shown", true, false, false, false, false, true, "Splash",
         "Splash_interstitial_popup_times_1", false, false, false},
        {"page next", false, true, true, true, false, true, "Pause",
         "Pause_house-ad_page_popup_times_1", false, true, false},
        {"page whatever the switch", false, true, false, false, false, true, "Pause",
         "Pause_house-ad_page_popup_times_1", false, true, false},
        {"page ignored: reward", false, true, true, true, true, true, "Win",
         "Win_reward_interstitial_popup_times_1", false, false, true},
        {"reward needs the switch", false, false, true, false, false, true, "Win", "", false, false,
         false},
        {"reward needs to be allowed", false, false, true, true, false, false, "Win", "", false,
         false, false},
        {"nothing ready", false, false, false, true, false, true, "Win", "", false, false, false},
        {"no menu name: shown, not counted", true, false, false, true, false, true, "", "", true,
         false, false},
    };
    for (const Choice& c : table) {
        SCOPED_TRACE(c.what);
        // Each row gets an engine of its own, so counters start over: "Splash" is counted in two
        // rows and both expect the number 1.
        testsupport::TestEngine run;
        auto* network = kits::ads::AdsSystem::Get().Install(std::make_unique<ScriptedAdNetwork>());
        auto* events =
            kits::analytics::AnalyticsSystem::Get().Install(std::make_unique<RecordingAnalytics>());
        run.RunRealSeconds(10.0);
        SDKManager* sdk = SDKManager::Instance();
        // Just the off case needs a call, since a new facade starts with the switch on.
        if (!c.switchOn) sdk->CloseAdMobeInterstitialAllTheTime();
        network->interstitialReady = c.networkReady;
        network->rewardedVideoAvailable = c.rewardReady;
        if (c.pageReady) MakePageReady();
        // Drops whatever was recorded while the services were being made, so that the comparison
        // below sees the events of this one call.
        events->events.clear();

        SDKManager::ShowInterstitialAdByCheckAllAdTypes(c.ignoreMoreGameList, c.menu,
                                                        c.allowReward);
        run.Frames(2);

        // An empty event text stands for an empty list, not for a list holding one empty name.
        EXPECT_EQ(events->names(),
                  *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        EXPECT_EQ(network->Count("ShowInterstitial"), c.interstitialShown ? 1 : 0);
        // Each of the three kinds is checked in each row, so a second one shown beside the
        // expected one fails too.
        EXPECT_EQ(ZelvarMoreGamesList::Instance()->InShowingZelvarMoregameList(), c.pageShown);
        EXPECT_EQ(network->Count("ShowRewardedVideo"), c.rewardShown ? 1 : 0);
    }
}

TEST_F(ServicesFacadeTest, CountsGrowUnderTheMenuNameAndTheEventText) {
    net->interstitialReady = true;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "Splash", true);
    // Made ready again, so that the second popup does not depend on whether the first used up the
    // loaded ad.
    net->interstitialReady = true;
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "Splash", true);
    // The counter's key is the menu name, an underscore and the event text with its placeholder
    // unfilled. Both calls therefore share one counter, now 2, while the names sent carry 1 and
    // then 2.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Splash_interstitial popup times {0}"), 2);
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"Splash_interstitial_popup_times_1",
                                                            "Splash_interstitial_popup_times_2"}));
}

TEST_F(ServicesFacadeTest, ARewardedVideoPaysTheLatestAskerOnceOnALaterFrame) {
    SDKManager* sdk = SDKManager::Instance();
    auto* first = engine::GameObject::Create("First")->AddComponent<Rewarded>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Rewarded>();
    net->rewardedVideoAvailable = true;
    sdk->WatchRewardAd(first);
    // The later request replaces the earlier one, so one finished video pays the second asker and
    // the first gets nothing.
    sdk->WatchRewardAd(second);
    net->CompleteRewardedVideo();
    // Still zero: the reward is not paid inside the network's callback but on a frame after it, so
    // callers must not expect it when the video reports its end.
    EXPECT_EQ(second->rewards, 0);
    env.Frames(1);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->rewards, 1);
    // Paying clears the asker, so another completion without a new request adds nothing.
    net->CompleteRewardedVideo();
    env.Frames(1);
    EXPECT_EQ(second->rewards, 1);

    // A rewarded video in place of an interstitial pays nobody.
    net->interstitialReady = false;
    // With no interstitial ready and the page ignored, the choice falls to the rewarded video.
    // This road names no asker, so its completion ends in the log line checked below instead of a
    // payment.
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "", true);
    net->CompleteRewardedVideo();
    env.Frames(1);
    EXPECT_EQ(second->rewards, 1);
    EXPECT_TRUE(env.log().Contains("Null Error rewardResultMessTarget"));
}

TEST_F(ServicesFacadeTest, WithNoGameListTheMoreGamesButtonOpensThePublisherPage) {
    engine::RecordingUrlOpener urls;
    SDKManager::Instance();
    MoreGameButton::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "Cover");
    // The empty menu name still opens the page but counts nothing, which leaves the single event
    // from the "Cover" tap.
    MoreGameButton::OpenMoreGames(true, MoreGameDialogType::TapSperatorMoreGame, "");
    EXPECT_EQ(urls.opened(), (std::vector<std::string>{"market://search?q=pub:QuorvanGames",
                                                       "market://search?q=pub:QuorvanGames"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Cover tap times {0}"), 1);
    EXPECT_EQ(analytics->names(), std::vector<std::string>{"Cover_tap_times_1"});

    SDKManager::Instance()->OpenTwitter();
    SDKManager::Instance()->OpenFacebook();
    EXPECT_EQ(urls.opened().back(), "https://www.facebook.com/QuorvanGames");
    // The two publisher pages take places 0 and 1, so the Twitter page is at 2 and the Facebook
    // page comes last.
    EXPECT_EQ(urls.opened()[2], "https://twitter.com/QuorvanGames");
    // Counted by name because the list already holds the event of the "Cover" tap.
    EXPECT_EQ(Count(analytics->names(), "OpenTwitterWebsite"), 1);
    EXPECT_EQ(Count(analytics->names(), "OpenFacebookWebsite"), 1);
}

TEST_F(ServicesFacadeTest, TheAppKeyComesFromTheSettingsAndStaysOutOfTheLog) {
    // The file has to be there before the facade is made, since making it starts the ad network,
    // which is given the key at that point.
    ASSERT_TRUE(engine::File::WriteAllText(env.dataDir() / "services.json",
                                           R"({"adsAppKey": "a1b2c3d4"})"));
    SDKManager::Instance();
    EXPECT_EQ(net->appKey, "a1b2c3d4");
    // Keeps the key from turning up in log output; a new log line about the ads start that
    // includes it would fail here.
    EXPECT_FALSE(env.log().Contains("a1b2c3d4"));
}

}  // namespace
