/*
 * Gives the engine's type registry the component classes of the game's core, together with the
 * nested enums and helper classes they use. Enums are registered with a table that pairs a text
 * name with each listed value, while classes are passed by type alone and describe their fields in
 * their own Reflect, as ChangeScene and CheckExitGame do. Nested types are entered ahead of the
 * class that contains them.
 */
#include "game/core/CoreTypes.h"

#include "engine/core/Reflect.h"
#include "game/core/AppVersionAction.h"
#include "game/core/ChangeScene.h"
#include "game/core/ChangeText.h"
#include "game/core/ChangeTips.h"
#include "game/core/CheckExitGame.h"
#include "game/core/Cover.h"
#include "game/core/DelayDistroy.h"
#include "game/core/DestroyMe.h"
#include "game/core/Dontde.h"
#include "game/core/DropDownItem.h"
#include "game/core/DropDownItemElement.h"
#include "game/core/ExitGame.h"
#include "game/core/FadeEffect.h"
#include "game/core/GDEDataExtensions.h"
#include "game/core/HelpCtrl.h"
#include "game/core/Loading.h"
#include "game/core/LoadingAnimate.h"
#include "game/core/LoadingCircle.h"
#include "game/core/Main.h"
#include "game/core/ModeScelectSceneNowPanel.h"
#include "game/core/ModeSelectCanvas.h"
#include "game/core/NotificationCenter.h"
#include "game/core/SceneLoading.h"
#include "game/core/SceneLoadingList.h"
#include "game/core/ScreenSleepManager.h"
#include "game/core/SetScreen.h"
#include "game/core/SplashScreen.h"
#include "game/core/TimeFreezer.h"
#include "game/core/TimeManager.h"
#include "game/core/UITBtnTrigger.h"
#include "game/core/UITween.h"

namespace game {

void RegisterCoreTypes() {
    using P = ModeScelectSceneNowPanel;
    // The text names are separate from the C++ enumerators: renaming P::Shop in code would leave
    // the registered "Shop" as it is. The plus sign in the type name joins the outer class to the
    // nested one, as .NET writes nested types.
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
    // Its nested VersionAction is not registered: it is a plain class without ENGINE_OBJECT, built
    // in code by SetVersionActions.
    engine::Register<AppVersionAction>();
    engine::Register<ScreenSleepManager>();
    engine::Register<DelayDistroy>();
    engine::Register<DestroyMe>();
    engine::Register<Dontde>();
    engine::Register<SplashScreen::SplashImage>();
    engine::Register<SplashScreen>();
    engine::Register<Cover>();
    engine::Register<ModeSelectCanvas>();
    // StartChange looks for this component on the "changer" template and adds one if the template
    // has none.
    engine::Register<ChangeScene>();
    engine::Register<FadeEffect>();
    engine::Register<Loading>();
    engine::Register<LoadingCircle>();
    engine::Register<LoadingAnimate>();
    // ChangeText and ChangeTips each register a method besides their fields, the Change that they
    // schedule by name.
    engine::Register<ChangeText>();
    engine::Register<ChangeTips>();
    // The exit dialog's template is a reflected field that CheckExitGame itself never assigns, so
    // it has to be supplied from outside the class.
    engine::Register<CheckExitGame>();
    engine::Register<ExitGame>();
    engine::Register<HelpCtrl>();
    engine::Register<SetScreen>();
    engine::Register<SceneLoadingList>();
    engine::Register<SceneLoading>();
    engine::RegisterEnum<UITween::UITweenType>("UITween+UITweenType",
                                               {{"uiPosition", UITween::uiPosition},
                                                {"uiScale", UITween::uiScale},
                                                {"uiRotate", UITween::uiRotate},
                                                {"uiRectTransfrom", UITween::uiRectTransfrom},
                                                {"uiColor", UITween::uiColor}});
    engine::Register<UITween>();
    // The enumerators are reached through UITBtnTrigger itself, so another member of that class
    // cannot reuse the names OnClick, OnUp or OnDown.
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
