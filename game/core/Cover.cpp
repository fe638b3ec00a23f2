/*
 * Runs the title screen by turning its button handlers into panel tweens and scene loads;
 * isSettingOpen links the two settings handlers.
 */
#include "game/core/Cover.h"

#include "engine/core/Reflect.h"
#include "game/core/ChangeScene.h"
#include "game/core/Loading.h"
#include "game/core/Main.h"
#include "game/core/ModeScelectSceneNowPanel.h"
#include "game/core/UITween.h"
#include "game/levels/CityScene.h"

namespace game {

void Cover::Reflect(engine::TypeBuilder<Cover>& t) {
    t.Field("isSettingOpen", &Cover::isSettingOpen)
        .Method("OnSetting", &Cover::OnSetting)
        .Method("OnCloseSetting", &Cover::OnCloseSetting)
        .Method("OnHelp", &Cover::OnHelp)
        .Method("OnPlay", &Cover::OnPlay);
}

void Cover::Start() {
    CityScene::CheckCityScene();
    UITween::ShowTween("Cover");
    Main::Sington();
    ModeScelectSceneNowPanel::GetSington()->nowPanel = ModeScelectSceneNowPanel::ModeScelect;
}

// One button opens and closes the panel: the first call sets the flag and shows it, the second
// clears the flag and hides it.
void Cover::OnSetting() {
    if (isSettingOpen) {
        isSettingOpen = false;
        UITween::HideTween("Setting");
    } else {
        isSettingOpen = true;
        UITween::ShowTween("Setting");
    }
}

// Hides without testing the flag, then clears it, so the next OnSetting opens the panel again.
void Cover::OnCloseSetting() {
    UITween::HideTween("Setting");
    isSettingOpen = false;
}

void Cover::OnHelp() {
    ChangeScene::StartChange("Help", 2.0f);
}

void Cover::OnPlay() {
    Loading::LoadScene("ModeSelect", "Loading");
}

}  // namespace game
