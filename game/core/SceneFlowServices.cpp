/*
 * Gives the scene flow a set of free functions: some count events or time the more-games page, the
 * tween and city calls forward to UITween and CityScene, and others do nothing or return a fixed
 * value. PrepareMoreGamesPage sets the moment from which ShowMoreGamesPage counts its wait, so it
 * has to come first.
 */
#include "game/core/SceneFlowServices.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/UITween.h"
#include "game/levels/CityScene.h"
#include "kits/tween/Tweens.h"

namespace game::sceneflow {

void StartServices() {}

void ShowInterstitial(bool, const std::string&, bool) {}

void LogEventCount(const std::string& eventText) {
    if (eventText.empty()) return;
    engine::PlayerPrefs::SetInt(eventText, engine::PlayerPrefs::GetInt(eventText) + 1);
}

namespace {
// Real time at which the page's time-out was armed.
double armedAt = -1;
}  // namespace

void PrepareMoreGamesPage() {
    armedAt = engine::Time::realtimeSinceStartupAsDouble();
}

void ShowMoreGamesPage(std::function<void()> shown, std::function<void()> failed) {
    (void)shown;
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // Waits only for what is left: armed at 100 and asked at 104, it is 100 + 10 - 104 = 6
    // seconds; asked at 115, it is 0. It is also 0 when the page was never armed.
    const double left = armedAt < 0 ? 0.0 : std::max(0.0, armedAt + kMoreGamesTimeout - now);
    kits::tween::DelayedCall(static_cast<float>(left), std::move(failed), true);
}

bool MoreGamesPageShowing() {
    return false;
}

bool MoreGamesWindowShowing() {
    return false;
}

void OpenMoreGames(bool, int, const std::string&) {}

void ShowTween(const std::string& name) {
    UITween::ShowTween(name);
}

void HideTween(const std::string& name) {
    UITween::HideTween(name);
}

void CheckCityScene() {
    CityScene::CheckCityScene();
}

std::string CoverSceneName() {
    return "Cover";
}

}  // namespace game::sceneflow
