#include "game/core/CoreTypes.h"

#include "engine/core/Reflect.h"
#include "game/core/AppVersionAction.h"
#include "game/core/DelayDistroy.h"
#include "game/core/DestroyMe.h"
#include "game/core/Dontde.h"
#include "game/core/DropDownItem.h"
#include "game/core/DropDownItemElement.h"
#include "game/core/GDEDataExtensions.h"
#include "game/core/Main.h"
#include "game/core/ModeScelectSceneNowPanel.h"
#include "game/core/NotificationCenter.h"
#include "game/core/ScreenSleepManager.h"
#include "game/core/TimeFreezer.h"
#include "game/core/TimeManager.h"
#include "game/core/UITBtnTrigger.h"
#include "game/core/UITween.h"

namespace game {

void RegisterCoreTypes() {
    using P = ModeScelectSceneNowPanel;
    engine::RegisterEnum<P::NowPanel>("ModeScelectSceneNowPanel+NowPanel",
                                      {{"ModeScelect", P::ModeScelect},
                                       {"CareerMode", P::CareerMode},
                                       {"SmallCarMode", P::SmallCarMode},
                                       {"TruckMode", P::TruckMode},
                                       {"ForkLiftMode", P::ForkLiftMode},
                                       {"Plane", P::Plane},
                                       {"CraneMode", P::CraneMode},
                                       {"Shop", P::Shop}});
    engine::Register<P::ModePanelPair>();
    engine::Register<P>();
    engine::Register<Main>();
    engine::Register<GDEDataExtensions>();
    engine::Register<NotificationCenter>();
    engine::Register<TimeManager>();
    engine::Register<TimeFreezer>();
    engine::Register<AppVersionAction>();
    engine::Register<ScreenSleepManager>();
    engine::Register<DelayDistroy>();
    engine::Register<DestroyMe>();
    engine::Register<Dontde>();
    engine::RegisterEnum<UITween::UITweenType>("UITween+UITweenType",
                                               {{"uiPosition", UITween::uiPosition},
                                                {"uiScale", UITween::uiScale},
                                                {"uiRotate", UITween::uiRotate},
                                                {"uiRectTransfrom", UITween::uiRectTransfrom},
                                                {"uiColor", UITween::uiColor}});
    engine::Register<UITween>();
    engine::RegisterEnum<UITBtnTrigger::UITweenButtonEventType>(
        "UITBtnTrigger+UITweenButtonEventType", {{"OnClick", UITBtnTrigger::OnClick},
                                                 {"OnUp", UITBtnTrigger::OnUp},
                                                 {"OnDown", UITBtnTrigger::OnDown}});
    engine::Register<UITBtnTrigger>();
    engine::RegisterEnum<DropDownItem::DropDownDirction>("DropDownItem+DropDownDirction",
                                                         {{"Up", DropDownItem::Up},
                                                          {"Down", DropDownItem::Down},
                                                          {"Left", DropDownItem::Left},
                                                          {"Right", DropDownItem::Right}});
    engine::Register<DropDownItemElement>();
    engine::Register<DropDownItem>();
}

}  // namespace game
