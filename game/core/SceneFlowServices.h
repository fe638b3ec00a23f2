#pragma once
// The calls that start-up and the scene flow make into the services facade, the promotion
// client, the named interface tweens and the city loader, kept in one place. Until those parts
// are in the game, each call does the least that keeps the flow going: no more-games page is
// ever ready (so the page's time-out runs out and its failure callback runs), no interstitial
// is ready, counters are only kept in the preferences, tweens and the city do nothing.
#include <functional>
#include <string>

namespace game::sceneflow {

// The services facade (SDKManager.Instance).
void StartServices();
// SDKManager.ShowInterstitialAdByCheckAllAdTypes.
void ShowInterstitial(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                      bool allowUseRewardAdForInterstitial);
// AnalyticsEvent.LogEventCount with one argument.
void LogEventCount(const std::string& eventText);

// ZelvarMoreGamesList.Instance, then InitWithCheckTimeout.
void PrepareMoreGamesPage();
// ZelvarMoreGamesList.ShowAndCheckAfterTimeout: exactly one of the two runs, later.
void ShowMoreGamesPage(std::function<void()> shown, std::function<void()> failed);
// ZelvarMoreGamesList.InShowingZelvarMoregameList.
bool MoreGamesPageShowing();
// ZelvarSystemManagers.InShowingZelvarMoregames.
bool MoreGamesWindowShowing();
// MoreGameButton.OpenMoreGames (dialog type 1: the more-games page).
void OpenMoreGames(bool publisherPageFlag, int dialogType, const std::string& keyword);

// UITween.ShowTween / HideTween.
void ShowTween(const std::string& name);
void HideTween(const std::string& name);

// CityScene.CheckCityScene.
void CheckCityScene();

// The scene name of SRScenes.Cover.
std::string CoverSceneName();

// The page's time-out in seconds of real time.
constexpr float kMoreGamesTimeout = 10.0f;

}  // namespace game::sceneflow
