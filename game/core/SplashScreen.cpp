/*
 * Runs the splash along two tracks. ShowLogo plays the logo sequence and ends by raising
 * hasFinishLogo, while LoadScene, begun through Invoke, loads the next scene with its activation
 * held back. The tracks meet where LoadScene waits for hasFinishLogo; from there control goes
 * either to the more-games page, whose callbacks release the scene, or straight to CheckShowAd.
 * The held load is shared through async, and the start-up flag in PlayerPrefs decides both the
 * scene and whether the page may appear.
 */
#include "game/core/SplashScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ChangeScene.h"
#include "game/core/TimeManager.h"
#include "game/economy/AnalyticsEvent.h"
#include "game/economy/SDKManager.h"
#include "game/promotion/ZelvarMoreGamesList.h"
#include "kits/tween/Shortcuts.h"
#include "kits/tween/Tweens.h"

namespace game {

void SplashScreen::SplashImage::Reflect(engine::TypeBuilder<SplashImage>& t) {
    t.Field("splashSprite", &SplashImage::splashSprite)
        .Field("initColor", &SplashImage::initColor)
        .Field("showColor", &SplashImage::showColor)
        .Field("showDuration", &SplashImage::showDuration)
        .Field("keepDuration", &SplashImage::keepDuration)
        .Field("hideDuration", &SplashImage::hideDuration)
        .Field("hideColor", &SplashImage::hideColor)
        .Field("useScale", &SplashImage::useScale);
}

// Start hands the string Load_Scene to Invoke, so the name registered here has to match the one
// used there.
void SplashScreen::Reflect(engine::TypeBuilder<SplashScreen>& t) {
    t.Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
        .Field("showZelvarMoreGameList", &SplashScreen::showZelvarMoreGameList)
        .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
        .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
        .Field("preloadScene", &SplashScreen::preloadScene)
        .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
        .Field("splashImage", &SplashScreen::splashImage)
        .Field("splashAnims", &SplashScreen::splashAnims)
        .Field("hasFinishLogo", &SplashScreen::hasFinishLogo)
        .Method("Load_Scene", &SplashScreen::Load_Scene)
        .Method("CheckShowAd", &SplashScreen::CheckShowAd)
        .Method("ChangeScene", &SplashScreen::ChangeScene);
}

// A key that was never written reads as 0 and so counts as a first start; only a stored 1 counts
// as a later one.
bool SplashScreen::hasStartUpBefore() const {
    return engine::PlayerPrefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1;
}

void SplashScreen::set_hasStartUpBefore(bool value) {
    engine::PlayerPrefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0);
}

// Reads the start-up flag before LoadScene, which begins later through Invoke, sets it. On a first
// start it reads false and the more-games page is switched off for this run.
void SplashScreen::Start() {
    ZelvarMoreGamesList::Instance()->InitWithCheckTimeout();
    if (!hasStartUpBefore()) showZelvarMoreGameList = false;
    SDKManager::Instance();
    TimeManager::set_scale(1.0f);
    // The sequence may outlive this object, so its callback holds a Ref and tests it before
    // writing.
    engine::Ref<SplashScreen> self(this);
    ShowLogo([self] {
        if (self) self->hasFinishLogo = true;
    });
    // With 0 or 1 logo the loading begins after 1 second, with 2 or more after 0.1.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

void SplashScreen::ShowLogo(std::function<void()> callBack) {
    // Cleared first because LoadScene waits on it; a true left over from stored data would end
    // that wait at once.
    hasFinishLogo = false;
    kits::tween::Sequence main = kits::tween::NewSequence();
    kits::tween::Sequence scale = kits::tween::NewSequence();
    engine::Image* source = splashImage.get();
    if (!source && !splashAnims.empty())
        engine::Debug::LogError("SplashScreen: no splash image to show the logos on", this);
    // Makes the copies in one go but chains their fades in main, one logo after another. Two logos
    // with the default times take 0.5 + 0.5 + 0.5 and then 0.5 + 0.5 seconds, 2.5 in all, before
    // callBack runs.
    for (size_t i = 0; source && i < splashAnims.size(); ++i) {
        const SplashImage& logo = splashAnims[i];
        engine::GameObject* copy =
            CopyObj(source->gameObject(), source->gameObject()->transform()->parent());
        auto* image = copy->GetComponent<engine::Image>();
        image->set_sprite(logo.splashSprite.get());
        image->set_color(logo.initColor);
        kits::tween::Sequence one = kits::tween::NewSequence();
        one.Append(kits::tween::ColorTo(image, logo.showColor, logo.showDuration));
        one.AppendInterval(logo.keepDuration);
        // The last logo gets no fade-out even with a positive hideDuration, so it stays at
        // showColor while the load goes on.
        const bool last = i + 1 == splashAnims.size();
        if (logo.hideDuration > 0 && !last)
            one.Append(kits::tween::ColorTo(image, logo.hideColor, logo.hideDuration));
        if (logo.useScale) {
            engine::Transform* t = copy->transform();
            scale.Append(
                kits::tween::ScaleLocal(t, t->localScale() * 1.1f,
                                        logo.showDuration + logo.keepDuration + logo.hideDuration));
        }
        main.Append(one);
    }
    main.OnComplete(std::move(callBack));
}

// Switches the copy on in case the template is inactive, and writes the template's local scale and
// position again once the copy has its parent.
engine::GameObject* SplashScreen::CopyObj(engine::GameObject* obj, engine::Transform* parent) {
    engine::GameObject* copy = engine::Object::Instantiate(obj, parent);
    copy->SetActive(true);
    copy->transform()->set_localScale(obj->transform()->localScale());
    copy->transform()->set_localPosition(obj->transform()->localPosition());
    return copy;
}

void SplashScreen::Load_Scene() {
    StartCoroutine(LoadScene());
}

engine::Routine SplashScreen::LoadScene() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");

    // The preload counts as ready from 0.8 and is polled once a second. The extra delay at the end
    // is waited even when the preload failed.
    if (!preloadScene.empty()) {
        auto preload =
            engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive);
        // A preload that cannot load ends the wait instead of holding the splash for good.
        while (preload->progress() < 0.8f && !preload->isDone())
            co_await engine::WaitForSeconds(1.0f);
        if (preload->failed())
            engine::Debug::LogError("SplashScreen: the preload scene '" + preloadScene +
                                    "' could not be loaded");
        co_await engine::WaitForSeconds(additionPreloadSceneDelay);
    }

    // The flag still holds its value from before this run. Later starts, and set-ups without a
    // first scene, load build index 1.
    if (firstStartUpScene.empty() || hasStartUpBefore()) {
        async = engine::SceneManager::LoadSceneAsync(1);
    } else if (!ChangeScene::CanLoadScene(firstStartUpScene)) {
        engine::Debug::LogError("SplashScreen: the first start-up scene '" + firstStartUpScene +
                                "' is not in the build; entering the title scene");
        async = engine::SceneManager::LoadSceneAsync(1);
    } else {
        async = engine::SceneManager::LoadSceneAsync(firstStartUpScene);
        if (showSplashLoadingAd) {
            showSplashLoadingAd = false;
            engine::Debug::Log("diable showSplashLoadingAd while directly enter " +
                               firstStartUpScene);
        }
    }
    // Written after the branch above has read it; set any earlier, it would send a first start to
    // scene 1 as well. A load that fails afterwards still counts as a start.
    set_hasStartUpBefore(true);
    // With activation off the load stops at 0.9 without reporting done, so the wait below tests
    // 0.9; isDone lets a failed load out of it.
    async->set_allowSceneActivation(false);

    while (async->progress() < 0.9f && !async->isDone())
        co_await engine::WaitForEndOfFrame{};
    if (async->failed()) {
        engine::Debug::LogError("SplashScreen: the title scene could not be loaded", this);
        co_return;
    }
    while (!hasFinishLogo)
        co_await engine::WaitForEndOfFrame{};

    if (showZelvarMoreGameList) {
        // The callbacks may run after the splash is gone, so they share ownership of the load and
        // can still release the scene.
        std::shared_ptr<engine::AsyncOperation> op = async;
        std::string popupCounter = menuAnalyticsName + " house-ad page popup times {0}";
        engine::Ref<SplashScreen> self(this);
        ZelvarMoreGamesList::Instance()->ShowAndCheckAfterTimeout(
            [op, popupCounter] {
                op->set_allowSceneActivation(true);
                AnalyticsEvent::LogEventCount(popupCounter);
            },
            [op, self] {
                if (self)
                    self->CheckShowAd(true);
                else
                    op->set_allowSceneActivation(true);
            });
        // Release is now up to the page's callbacks; falling through would let the scene in under
        // the page.
        co_return;
    }
    // The scene comes in at the end of this frame, which ends the splash and this routine, so
    // the interstitial is asked for now; the ad itself shows on a later frame.
    CheckShowAd(false);
}

// The null test covers a call made before LoadScene has started the load, as the method is also
// reflected.
void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    if (async) async->set_allowSceneActivation(true);
    if (showSplashLoadingAd)
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName,
                                                        true);
}

// Loads nothing itself: it ends LoadScene's wait for the logos. LoadScene's CanLoadScene call
// still finds the class of the same name, because a name before :: is not matched with functions.
void SplashScreen::ChangeScene() {
    hasFinishLogo = true;
}

}  // namespace game
