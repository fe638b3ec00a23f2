#include "game/core/SceneFlowServices.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "kits/tween/Tweens.h"

namespace game::sceneflow {

void StartServices() {}

void ShowInterstitial(bool, const std::string&, bool) {}

void LogEventCount(const std::string& eventText) {
    if (eventText.empty()) return;
    engine::PlayerPrefs::SetInt(eventText, engine::PlayerPrefs::GetInt(eventText) + 1);
}

void PrepareMoreGamesPage() {}

void ShowMoreGamesPage(std::function<void()> shown, std::function<void()> failed) {
    (void)shown;
    kits::tween::DelayedCall(kMoreGamesTimeout, std::move(failed), true);
}

bool MoreGamesPageShowing() {
    return false;
}

bool MoreGamesWindowShowing() {
    return false;
}

void OpenMoreGames(bool, int, const std::string&) {}

void ShowTween(const std::string&) {}

void HideTween(const std::string&) {}

void CheckCityScene() {}

std::string CoverSceneName() {
    return "Cover";
}

}  // namespace game::sceneflow
