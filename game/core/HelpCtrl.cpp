/*
 * Plays the "Help" tween whenever the component is enabled and hands both button moves to
 * ChangeScene; the handlers are registered by name in Reflect.
 */
#include "game/core/HelpCtrl.h"

#include "engine/core/Reflect.h"
#include "game/core/ChangeScene.h"
#include "game/core/UITween.h"

namespace game {

void HelpCtrl::Reflect(engine::TypeBuilder<HelpCtrl>& t) {
    t.Method("OnBack", &HelpCtrl::OnBack).Method("OnPlay", &HelpCtrl::OnPlay);
}

void HelpCtrl::OnEnable() {
    UITween::ShowTween("Help");
}

void HelpCtrl::OnBack() {
    ChangeScene::StartChange("Cover", 2.0f);
}

void HelpCtrl::OnPlay() {
    ChangeScene::StartChange("LevelSelect", 2.0f);
}

}  // namespace game
