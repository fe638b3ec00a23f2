/*
 * Carries the player from a loading scene to the scene named in the static loadName, which
 * LoadScene sets before the move because the Loading that reads it lives in the next scene. Start
 * checks the name, then either schedules StartLoadScene, whose coroutine loads in the background,
 * or leaves Update to count keepTime down and fade over. A target that fails goes to GiveUp, which
 * only notes a way back in backTo_; Update makes that move.
 */
#include "game/core/Loading.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ChangeScene.h"
#include "game/core/FadeEffect.h"
#include "game/core/TimeManager.h"

namespace game {

namespace {
constexpr const char* kFallbackScene = "Cover";
}

void Loading::Reflect(engine::TypeBuilder<Loading>& t) {
    t.Field("progress", &Loading::progress)
        .Field("value", &Loading::value)
        .Field("keepTime", &Loading::keepTime)
        .Field("isAsync", &Loading::isAsync)
        .Field("totleTime", &Loading::totleTime)
        .Field("isStart", &Loading::isStart)
        .Field("LoadingText", &Loading::LoadingText)
        .Field("LoadingImage", &Loading::LoadingImage)
        .Method("StartLoadScene", &Loading::StartLoadScene);
}

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    loadName = sceneName;
    ChangeScene::StartChange(loadingScene, 2.0f);
}

void Loading::Start() {
    TimeManager::set_scale(1.0f);
    // Keeps the full duration, since Update counts keepTime itself down and needs the total for
    // the fraction.
    totleTime = keepTime;
    if (loadName.empty()) {
        engine::Debug::LogError(std::string("Loading: no scene to load; going to ") +
                                kFallbackScene);
        loadName = kFallbackScene;
    }
    if (!ChangeScene::CanLoadScene(loadName)) {
        GiveUp("Loading: the scene '" + loadName + "' is not in the build");
        return;
    }
    if (isAsync) Invoke("StartLoadScene", 1.0f);
}

void Loading::StartLoadScene() {
    if (givenUp_) return;
    isStart = true;
    StartCoroutine(LoadRoutine());
}

engine::Routine Loading::LoadRoutine() {
    co_await engine::WaitForEndOfFrame{};
    async = engine::SceneManager::LoadSceneAsync(loadName);
    co_await async;
    if (async->failed()) GiveUp("Loading: the scene '" + loadName + "' could not be loaded");
}

void Loading::GiveUp(const std::string& why) {
    if (givenUp_) return;
    givenUp_ = true;
    std::string back = ChangeScene::lastSceneName;
    // A way back is of no use if it is unknown, is the target that failed, cannot be loaded, or is
    // this scene itself; each case falls back to "Cover".
    if (back.empty() || back == loadName || !ChangeScene::CanLoadScene(back) ||
        back == engine::SceneManager::GetActiveScene()->name())
        back = kFallbackScene;
    engine::Debug::LogError(why + "; back to " + back);
    backTo_ = back;
}

void Loading::ShowProgress(float loadProgress) {
    progress = static_cast<int>(loadProgress * 100.0f);
    value = loadProgress;
    if (LoadingText) LoadingText->set_text(std::to_string(progress) + "%");
    if (LoadingImage) LoadingImage->set_fillAmount(loadProgress);
}

void Loading::Update() {
    if (givenUp_) {
        // The changer that brought the player here may still be uncovering; a move started
        // now would be ignored.
        if (!backTo_.empty() && !engine::GameObject::Find("changer")) {
            ChangeScene::StartChange(backTo_, 2.0f);
            backTo_.clear();
        }
        return;
    }
    if (isAsync) {
        // async stays null until the coroutine has passed its first wait, although isStart is
        // already true.
        if (isStart && async) ShowProgress(async->progress());
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (keepTime > 0) {
        // With 2 seconds in total, 1.5 left and a frame of 0.5, value is 1 - 1.0 / 2 = 0.5.
        value = totleTime > 0 ? 1.0f - (keepTime - dt) / totleTime : 1.0f;
        keepTime -= dt;
    } else {
        // Runs again on further frames; DoChangeScene ignores the repeats while its fade is alive.
        FadeEffect::DoChangeScene(loadName, 0.5f, 0.2f);
    }
}

}  // namespace game
